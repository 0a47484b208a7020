#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <vector>

namespace kav {

class AnimationOpenClose;

// A pop-up made of panels that open together. It is hidden when the first panel's close ends,
// whatever the others still do.
class OpenClosePopUp : public kv::Component {
public:
    std::vector<kv::Ref<AnimationOpenClose>> anims;

    // Shows the pop-up and every panel, and opens them.
    virtual void OpenMenu();
    // Closes every panel; hides the pop-up and the panels once the first one is closed.
    virtual void CloseMenu();
};

}  // namespace kav
