#pragma once
#include "engine/animation/AnimatorController.hpp"

#include <memory>

namespace kav::content::person {

// The staff's controllers: the person's gait and strike, with the work each does at his post.
// The mother chats (bool "ngobrol") and slaps; the guard's blow raises "HitBomber"; the shamans'
// "HitBocah"; the electrician and the technician work with their hands (bool "fixing").
std::shared_ptr<kv::AnimatorController> MakeMotherController();
std::shared_ptr<kv::AnimatorController> MakeGuardController();
std::shared_ptr<kv::AnimatorController> MakeShamanController();
std::shared_ptr<kv::AnimatorController> MakeWorkerController();

}  // namespace kav::content::person
