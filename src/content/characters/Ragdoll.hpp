#pragma once

namespace kv {
class GameObject;
class Transform;
}  // namespace kv

namespace kav::content {

// Gives a person of the rig a ragdoll: a body and a collider on the hips, the chest, the head and
// each limb's two bones, joined at the hips, shoulders, elbows, knees and neck. It lies still and
// touches nothing until a HealthController lets it go; its skeleton root (the hips) is returned
// for the controller's `mesh`.
kv::Transform* AddRagdoll(kv::GameObject* person, float mass = 60);

}  // namespace kav::content
