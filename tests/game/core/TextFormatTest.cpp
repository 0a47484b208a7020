#include "game/core/TextFormat.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct Amount {
    float value;
    const char* shown;
};

TEST(TextFormatTest, CurrencyDigitGroupsSevenSignificantDigits) {
    const Amount cases[] = {
        {0, "0"},
        {-0.0f, "0"},
        {7, "7"},
        {1000, "1.000"},
        {999.5f, "1.000"},
        {0.5f, "1"},
        {-0.4f, "0"},
        {-0.5f, "-1"},
        {-1234.4f, "-1.234"},
        {1500000, "1.500.000"},
        {1234567, "1.234.567"},
        // Halves away from zero, also where the float holds the half exactly.
        {1234566.5f, "1.234.567"},
        {2.5f, "3"},
        // Eight digits and more: zeros after the seventh (integer balances come in as floats).
        {12345678, "12.345.680"},
        {float(16777217), "16.777.220"},
        {float(99999999), "100.000.000"},
        {float(-987654321), "-987.654.300"},
        {3e10f, "30.000.000.000"},
        // The float's own value decides, not one already rounded for printing.
        {0.49999997f, "1"},
        {1.0e-20f, "0"},
    };
    for (const Amount& c : cases) EXPECT_EQ(kav::TextFormat::CurrencyDigit(c.value), c.shown) << c.value;
}

TEST(TextFormatTest, CurrencyDigitReachesTheLargestFloatAndNamesWhatIsNoNumber) {
    EXPECT_EQ(kav::TextFormat::CurrencyDigit(std::numeric_limits<float>::max()),
              "340.282.300.000.000.000.000.000.000.000.000.000.000");
    EXPECT_EQ(kav::TextFormat::CurrencyDigit(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(kav::TextFormat::CurrencyDigit(-std::numeric_limits<float>::infinity()), "-∞");
}

}  // namespace
