#pragma once
#include <string>

namespace kav::TextFormat {

// The amount format of the whole game, as Indonesian writes numbers: a whole number with "."
// between groups of three and no decimals ("1.234.567"). A float shows only 7 significant digits,
// so larger amounts end in zeros (12345678 → "12.345.680"); halves round away from zero. Callers
// add the unit: "Lp", "Sp", "Wp" or " Gold".
std::string CurrencyDigit(float val);

}  // namespace kav::TextFormat
