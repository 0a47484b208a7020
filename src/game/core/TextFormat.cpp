#include "game/core/TextFormat.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kav::TextFormat {

namespace {

constexpr int kSignificantDigits = 7;

// The whole number nearest to |val| after rounding it to 7 significant digits, as decimal digits.
std::string WholeDigits(float val) {
    // Every float has a finite decimal expansion; enough digits make it exact, so the rounding
    // below sees the true value and not one printf already rounded.
    char buf[160];
    std::snprintf(buf, sizeof buf, "%.120e", std::fabs(double(val)));
    // buf is "d.ddd...e±x".
    std::string mantissa;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') mantissa += *p;
    int exponent = std::atoi(p + 1);

    // 7 significant digits, halves away from zero: the eighth digit decides.
    long long digits = std::atoll(mantissa.substr(0, kSignificantDigits).c_str());
    if (mantissa[kSignificantDigits] >= '5') ++digits;
    if (digits == 10'000'000) {
        digits = 1'000'000;
        ++exponent;
    }
    // The amount is digits × 10^(exponent - 6).
    int scale = exponent - (kSignificantDigits - 1);
    if (scale >= 0) return std::to_string(digits) + std::string(std::size_t(scale), '0');
    if (scale < -kSignificantDigits) return "0";
    long long unit = 1;
    for (int i = 0; i < -scale; ++i) unit *= 10;
    long long whole = digits / unit;
    if (digits % unit * 2 >= unit) ++whole;
    return std::to_string(whole);
}

}  // namespace

std::string CurrencyDigit(float val) {
    if (std::isnan(val)) return "NaN";
    if (std::isinf(val)) return val < 0 ? "-∞" : "∞";
    std::string digits = WholeDigits(val);
    std::string out;
    if (val < 0 && digits != "0") out += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return out;
}

}  // namespace kav::TextFormat
