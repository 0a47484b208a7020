#pragma once
#include "engine/scene/Component.hpp"

namespace kv {
class Transform;
}

namespace kav {

// A temporary parent that holds a ghost whose model is not pivoted at its base, so that the base
// sits on the surface.
class PivotHelper final : public kv::Component {
public:
    static constexpr const char* kName = "Temp_Ghost_Pivot_Parent";

    // Lets go of the ghost (to the top level of the scene), goes itself a moment later, and
    // returns the ghost.
    kv::Transform* DeletePivot();
};

}  // namespace kav
