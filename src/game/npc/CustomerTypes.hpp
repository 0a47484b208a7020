#pragma once

namespace kav {

// What a customer (and the bombers and ghosts that reuse it) is doing.
enum class CustomerState : int { WalkToPC = 0, OnPC = 1, Exit = 2, Berantem = 3 };

enum class CustomerType : int { Normal = 0, Alien = 1 };

}  // namespace kav
