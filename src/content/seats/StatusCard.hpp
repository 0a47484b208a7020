#pragma once
#include "engine/core/Math.hpp"

namespace kv {
class GameObject;
}

namespace kav {
class ComputerSetScript;
}

namespace kav::content {

// The floating card over an incomplete seat: the part kinds it still needs, each icon dim with a
// cross while missing and green with a tick once there. Sets the seat's canvas and icons.
void BuildStatusCard(ComputerSetScript& seat, kv::GameObject* parent, kv::Vector3 at, bool console);

// The seat's number on the front and the back edge of the table top, hidden until it works.
void BuildTableNumberSigns(ComputerSetScript& seat, kv::GameObject* table, kv::Vector3 min, kv::Vector3 max);

}  // namespace kav::content
