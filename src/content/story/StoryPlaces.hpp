#pragma once

namespace kv {
class GameObject;
}

namespace kav::content {

// Chapter 1's places in the street, under "Story1" of the street:
// - "RivalDoor": the rival cafe's door in its four stages, "Door3" whole, "Door2" damaged, "Door1"
//   badly damaged and "Door0" broken, only the whole one shown; the punch finds it by its tag on
//   the interactable layer.
// - "NeighbourDoor": the boards and the for-sale notice over the neighbours' door, which come off
//   while their walls are painted.
// - "MayorArena": the trampled field of the first arena with the mayor's campaign stage, lamps and
//   flags, where the fight is held.
kv::GameObject* BuildStoryPlaces(kv::GameObject* street);

inline constexpr const char* kRivalDoorTag = "PintuMusang";

}  // namespace kav::content
