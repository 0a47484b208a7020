#pragma once

namespace kv {
class GameObject;
class Transform;
}  // namespace kv

namespace kav {
class OnTriggerNPCPrisoner;
class PoliceNPCScript;
}  // namespace kav

namespace kav::content {

// The officer who walks up to a caught player and reads out the fine; hidden until an arrest.
PoliceNPCScript* AddArrestingOfficer(kv::GameObject* parent);
// The officer on duty behind the desk: he only stands there, and punching him counts.
kv::GameObject* AddDutyOfficer(kv::GameObject* parent, const kv::Transform& mark);
// A fellow prisoner at his mark, sitting or standing, who offers the way out; isAds asks for a
// watched ad instead of money.
OnTriggerNPCPrisoner* AddPrisoner(kv::GameObject* parent, const kv::Transform& mark, bool sitting, bool isAds);

}  // namespace kav::content
