/*
 * Registers the joint with the runtime's physics world on enable and removes it on disable.
 */
#include "engine/physics/CharacterJoint.hpp"

#include "engine/physics/PhysicsWorld.hpp"

namespace kv {

void CharacterJoint::OnEnable() { runtime().Service<PhysicsWorld>().Add(this); }
void CharacterJoint::OnDisable() { runtime().Service<PhysicsWorld>().Remove(this); }

}  // namespace kv
