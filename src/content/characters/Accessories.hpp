#pragma once

namespace kv {
class GameObject;
}

namespace kav::content {

// What a customer may wear on his head, one drawn when he starts, or none: a cap turned to one
// side, round glasses, or headphones. `headRadius` is the rig's for his size.
void AddHeadAccessories(kv::GameObject* head, float headRadius);

}  // namespace kav::content
