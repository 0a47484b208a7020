#pragma once
#include "content/kit/KitNames.hpp"
#include "engine/scene/Component.hpp"

#include <vector>

namespace kav::content {

// A townsperson who walks a round of places on foot, by the walkable mesh, and back again.
class Stroller : public kv::Component {
public:
    std::vector<Vector3> route;
    float arriveWithin = 0.5f;

    void Start() override;
    void Update() override;

private:
    void GoTo(std::size_t index);
    std::size_t next_ = 0;
};

// A person of the given template walking the round of the named spots, placed at the first.
kv::GameObject* AddStroller(kv::GameObject* parent, const std::string& templatePath,
                            const std::vector<std::string_view>& spots);

}  // namespace kav::content
