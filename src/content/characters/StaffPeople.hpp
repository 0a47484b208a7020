#pragma once
#include "content/characters/Person.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/scene/Resources.hpp"

namespace kv {
class GameObject;
class Transform;
}  // namespace kv

namespace kav {
class NPCQuestCanvasScript;
}

namespace kav::content {

// A staff member's body as the rules take it at creation: the person, a trigger body that feels
// what is thrown at him, his agent, animator, sound and gait. Inactive.
struct StaffBody {
    kv::GameObject* root = nullptr;
    kv::Transform* rightHand = nullptr;
    kv::Transform* leftHand = nullptr;
    float height = 1.7f;
};
StaffBody BuildStaffBody(const std::string& name, PersonRole role, const PersonLook& look,
                         std::shared_ptr<kv::AnimatorController> controller, float walkSpeed);

// What a staff member holds. Each is a child of the hand, hidden until his rules show it.
enum class HandProp { Sendal, GoldSendal, Pentungan, GoldPentungan, Toolbox, Salt };
kv::GameObject* AddHandProp(kv::Transform* hand, HandProp prop);

// The "pay me" bubble over a staff member's head, `height` metres above his feet. Hidden.
kv::GameObject* AddSalaryBubble(kv::GameObject* person, float height);

// The quest canvas of a giver whose head ends `headTop` metres above his feet: a marker over his
// head while a quest is on offer, then a bubble beside it with the quest's text, icon and count,
// and a tick once it is done.
NPCQuestCanvasScript* AddQuestCanvas(kv::GameObject* person, float headTop);

}  // namespace kav::content

namespace kav::content {
// A puff of stars where a slap or a blow lands; it removes itself.
kv::TemplateRef StaffHitEffect();
}  // namespace kav::content
