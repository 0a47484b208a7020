#pragma once

namespace kav {

// The kind of a balance, and the currency of prices and prizes.
enum class MoneyType { Normal = 0, SpecialToken = 1, Gold = 2, WP = 3 };

}  // namespace kav
