#pragma once

namespace kv {
class GameObject;
}

namespace kav {
class CustomerReactionCanvasScript;
}

namespace kav::content {

// The bubble over a customer's head, `height` metres above his feet: the coin of what he paid
// (money, or the alien's special tokens) with the amount, his Wp below it, and an angry mark.
CustomerReactionCanvasScript* AddCustomerBubble(kv::GameObject* person, float height);

// Red puffs of steam over his head while he is angry; inactive until then.
kv::GameObject* AddAngerSteam(kv::GameObject* person, float height);

}  // namespace kav::content
