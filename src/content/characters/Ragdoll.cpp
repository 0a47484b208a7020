#include "content/characters/Ragdoll.hpp"

#include "content/characters/PersonAnimation.hpp"
#include "engine/physics/CharacterJoint.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <string>

namespace kav::content {

using namespace kv;

namespace {

struct Part {
    const char* bone;
    const char* next;  // the bone it reaches to, which sets its length
    const char* parent;
    float share;   // of the whole mass
    float radius;  // of its capsule, as a share of its length
    float twistLow, twistHigh, swing;
};

// Limbs hang along -y from their bone; the chest and head stand up along +y.
constexpr Part kParts[]{
    {"Hips", nullptr, nullptr, 0.2f, 0, 0, 0, 0},
    {"Chest", "Neck", "Hips", 0.22f, 0, -15, 25, 20},
    {"Head", nullptr, "Chest", 0.08f, 0, -30, 30, 35},
    {"UpperArm.L", "LowerArm.L", "Chest", 0.04f, 0.2f, -60, 60, 80},
    {"UpperArm.R", "LowerArm.R", "Chest", 0.04f, 0.2f, -60, 60, 80},
    {"LowerArm.L", "Hand.L", "UpperArm.L", 0.03f, 0.18f, -90, 0, 10},
    {"LowerArm.R", "Hand.R", "UpperArm.R", 0.03f, 0.18f, -90, 0, 10},
    {"UpperLeg.L", "LowerLeg.L", "Hips", 0.1f, 0.22f, -70, 30, 30},
    {"UpperLeg.R", "LowerLeg.R", "Hips", 0.1f, 0.22f, -70, 30, 30},
    {"LowerLeg.L", "Foot.L", "UpperLeg.L", 0.08f, 0.17f, 0, 110, 10},
    {"LowerLeg.R", "Foot.R", "UpperLeg.R", 0.08f, 0.17f, 0, 110, 10},
};

}  // namespace

Transform* AddRagdoll(GameObject* person, float mass) {
    Transform* hips = person::FindBone(person, "Hips");
    if (!hips) return nullptr;
    for (const Part& p : kParts) {
        Transform* bone = person::FindBone(person, p.bone);
        if (!bone) continue;
        GameObject& go = bone->gameObject();
        if (std::string_view(p.bone) == "Hips") {
            auto* box = go.AddComponent<BoxCollider>();
            box->size = {0.32f, 0.2f, 0.2f};
        } else if (std::string_view(p.bone) == "Head") {
            auto* ball = go.AddComponent<SphereCollider>();
            ball->radius = 0.14f;
            ball->center = {0, 0.14f, 0.01f};
        } else {
            Transform* next = person::FindBone(person, p.next);
            const float length = next ? math::Length(next->localPosition()) : 0.3f;
            const bool up = std::string_view(p.bone) == "Chest";
            auto* capsule = go.AddComponent<CapsuleCollider>();
            capsule->height = length + (up ? 0.05f : 0.06f);
            capsule->radius = up ? 0.15f : std::max(0.035f, length * p.radius);
            capsule->center = {0, up ? length * 0.4f : -length * 0.5f, 0};
        }
        // Held by the animation from the first frame: nothing falls before the health wakes.
        go.GetComponent<Collider>()->SetEnabled(false);
        auto* body = go.AddComponent<Rigidbody>();
        body->mass = mass * p.share;
        body->angularDrag = 0.3f;
        body->isKinematic = true;
        body->detectCollisions = false;
        if (!p.parent) continue;
        auto* joint = go.AddComponent<CharacterJoint>();
        joint->connectedBody = person::FindBone(person, p.parent)->GetComponent<Rigidbody>();
        joint->anchor = {0, 0, 0};
        joint->axis = {1, 0, 0};  // limbs bend forward and back about their x
        joint->lowTwistLimit = p.twistLow;
        joint->highTwistLimit = p.twistHigh;
        joint->swing1Limit = p.swing;
        joint->swing2Limit = p.swing;
    }
    return hips;
}

}  // namespace kav::content
