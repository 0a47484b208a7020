#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Ref.hpp"

#include <vector>

namespace kav {

// Street lights that burn at night: switched on at each night start, off at each day start.
class EnvironmentScript : public kv::Component {
public:
    std::vector<kv::Ref<kv::GameObject>> streetLights;

    void SetLights(bool state);
    void Start() override;
};

}  // namespace kav
