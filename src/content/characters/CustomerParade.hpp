#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <vector>

namespace kv {
class GameObject;
}

namespace kav {
class CustomerNPCScript;
}

namespace kav::content {

// A show of every kind of customer for pictures of their looks: each walks from the kerb to a
// desk of his own and sits; a little later the aliens rage, then all pay, and then they walk out,
// but for one who runs off.
class CustomerParade : public kv::Component {
public:
    enum class Phase { Walking, Seated, Raging, Paying, Leaving };
    std::vector<kv::Ref<CustomerNPCScript>> customers;
    float pause = 4;  // seconds between the steps of the show

    Phase phase() const { return phase_; }
    void Update() override;

private:
    Phase phase_ = Phase::Walking;
    float timer_ = 0;
};

// The desks and the customers of the show, in a row in front of the cafe: seat i stands at
// `first` + i × `step`, turned by `yaw`, its customer coming from `from` metres towards the road.
CustomerParade* AddCustomerParade(kv::GameObject* parent, kv::Vector3 first, kv::Vector3 step, float yaw, float from);

}  // namespace kav::content
