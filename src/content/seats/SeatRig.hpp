#pragma once

namespace kv {
class GameObject;
}

namespace kav::content {

// Makes a table a seat: the trigger volume that takes parts in, the seat's anchors, its floating
// status card and its table-number signs. `console` makes it a console seat's table.
void AddComputerSet(kv::GameObject* table, bool console);

}  // namespace kav::content
