/*
 * Pins how numbers are read and written under a device's decimal and group separators. Two fixed
 * cultures with the separators swapped run through tables of floats, integers and formatted text,
 * and a last test builds a culture from a device profile. Reading gives an empty optional for text
 * that is not wholly a number, so a bad value is never confused with zero. Formatted text must
 * read back under the same culture.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/device/Culture.h"

namespace sp::test {
namespace {

// The decimal separator comes first, then the group separator.
const Culture kDot('.', ',');
const Culture kComma(',', '.');

struct FloatCase {
  const char* name;
  const Culture* culture;
  const char* text;
  // nullopt means that the text must be refused.
  std::optional<float> expected;
};

class CultureParseFloat : public ::testing::TestWithParam<FloatCase> {};

TEST_P(CultureParseFloat, ReadsAsTheDeviceDoes) {
  const auto& c = GetParam();
  EXPECT_EQ(c.culture->ParseFloat(c.text), c.expected) << '"' << c.text << '"';
}

// Group separators are dropped, not checked for position by threes: under kComma "2.5" loses its
// dot and becomes 25. They still have to follow a digit of the whole part, so ",5" and "1.5,0" are
// refused under kDot. "1e39" lies beyond the largest float, about 3.4e38, and is refused instead
// of becoming infinity.
INSTANTIATE_TEST_SUITE_P(
    Table, CultureParseFloat,
    ::testing::Values(FloatCase{"DotDecimal", &kDot, "2.5", 2.5f}, FloatCase{"DotGroupIgnored", &kDot, "1,000.5", 1000.5f},
                      FloatCase{"CommaDecimal", &kComma, "2,5", 2.5f},
                      FloatCase{"CommaCultureDotIsAGroup", &kComma, "2.5", 25.0f},
                      FloatCase{"CommaCultureGroups", &kComma, "1.234.567,25", 1234567.25f},
                      FloatCase{"Blanks", &kDot, " \t30 \n", 30.0f}, FloatCase{"Negative", &kDot, "-0.125", -0.125f},
                      FloatCase{"Plus", &kDot, "+4", 4.0f}, FloatCase{"Exponent", &kDot, "1.5e2", 150.0f},
                      FloatCase{"NegativeExponent", &kComma, "25E-1", 2.5f},
                      FloatCase{"LeadingDecimal", &kDot, ".5", 0.5f}, FloatCase{"TrailingDecimal", &kDot, "5.", 5.0f},
                      FloatCase{"Empty", &kDot, "", std::nullopt}, FloatCase{"OnlyBlanks", &kDot, "   ", std::nullopt},
                      FloatCase{"Word", &kDot, "ten", std::nullopt}, FloatCase{"TrailingJunk", &kDot, "3s", std::nullopt},
                      FloatCase{"GroupFirst", &kDot, ",5", std::nullopt},
                      FloatCase{"GroupInFraction", &kDot, "1.5,0", std::nullopt},
                      FloatCase{"TwoDecimals", &kComma, "1,5,0", std::nullopt},
                      FloatCase{"BareExponent", &kDot, "1e", std::nullopt},
                      FloatCase{"SignOnly", &kDot, "-", std::nullopt},
                      FloatCase{"InnerBlank", &kDot, "1 5", std::nullopt},
                      FloatCase{"PastFloatRange", &kDot, "1e39", std::nullopt},
                      FloatCase{"NotANumberWord", &kDot, "NaN", std::nullopt},
                      FloatCase{"HexIsNotDecimal", &kDot, "0x10", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct IntCase {
  const char* name;
  const char* text;
  std::optional<int32_t> expected;
};

class CultureParseInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(CultureParseInt, ReadsAWholeSigned32BitNumber) {
  const auto& c = GetParam();
  // Both cultures must agree, since integers take neither separator: "1,000" is refused whether
  // the comma groups or marks decimals, and so is "3.5".
  EXPECT_EQ(kComma.ParseInt(c.text), c.expected) << '"' << c.text << '"';
  EXPECT_EQ(kDot.ParseInt(c.text), c.expected) << '"' << c.text << '"';
}

// Blanks are allowed around the number but not after its sign. The limits are exact: 2147483647 is
// read, and one more is refused, not wrapped. The minimum is written as -2147483647 - 1 because
// 2147483648 does not fit a 32-bit int before the minus is applied.
INSTANTIATE_TEST_SUITE_P(Table, CultureParseInt,
                         ::testing::Values(IntCase{"Plain", "3", 3}, IntCase{"Blanks", "  3 ", 3},
                                           IntCase{"Signs", "-12", -12}, IntCase{"Plus", "+7", 7},
                                           IntCase{"LeadingZeros", "007", 7}, IntCase{"Max", "2147483647", 2147483647},
                                           IntCase{"Min", "-2147483648", -2147483647 - 1},
                                           IntCase{"Overflow", "2147483648", std::nullopt},
                                           IntCase{"Fraction", "3.5", std::nullopt},
                                           IntCase{"Grouped", "1,000", std::nullopt},
                                           IntCase{"Word", "ten", std::nullopt}, IntCase{"Empty", "", std::nullopt},
                                           IntCase{"SignOnly", "+", std::nullopt},
                                           IntCase{"SpaceAfterSign", "- 3", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FormatCase {
  const char* name;
  double value;
  // The text expected from kDot; the next field holds the one from kComma.
  const char* dot;
  const char* comma;
};

class CultureFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CultureFormat, WritesTheShortestTextWithTheCulturesSeparator) {
  const auto& c = GetParam();
  EXPECT_EQ(kDot.Format(c.value), c.dot);
  EXPECT_EQ(kComma.Format(c.value), c.comma);
  // What the device writes, it reads back as the same number.
  EXPECT_EQ(kComma.ParseFloat(kComma.Format(c.value)), static_cast<float>(c.value));
}

// Very large and very small values switch to an exponent of at least two digits, while a million
// is still written out. Only the decimal separator changes with the culture: 1.5e20 gives
// "1.5e+20" or "1,5e+20", and 1e-06 is the same in both.
INSTANTIATE_TEST_SUITE_P(Table, CultureFormat,
                         ::testing::Values(FormatCase{"Half", 2.5, "2.5", "2,5"}, FormatCase{"Whole", 30.0, "30", "30"},
                                           FormatCase{"Zero", 0.0, "0", "0"},
                                           FormatCase{"NegativeFraction", -0.125, "-0.125", "-0,125"},
                                           FormatCase{"Tenth", 0.1, "0.1", "0,1"},
                                           FormatCase{"Million", 1e6, "1000000", "1000000"},
                                           FormatCase{"Small", 1e-6, "1e-06", "1e-06"},
                                           FormatCase{"Large", 1.5e20, "1.5e+20", "1,5e+20"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Culture, ComesFromTheDeviceProfile) {
  DeviceProfile profile;
  profile.decimalSeparator = ',';
  profile.groupSeparator = ' ';
  const Culture culture = Culture::Of(profile);
  // A blank inside a number is refused under kDot ("1 5"), but here the blank is the group
  // separator, so "1 000,5" reads as 1000.5.
  EXPECT_EQ(culture.ParseFloat("1 000,5"), 1000.5f);
  // Formatting adds no group separator, even though the profile names one.
  EXPECT_EQ(culture.Format(1000.5), "1000,5");
}

}  // namespace
}  // namespace sp::test
