// Full-precision numbers: 21 significant digits, fixed from 1e-4 to below
// 1e16, the exponent form outside; right-aligned in kFullPrecisionWidth.
#include <gtest/gtest.h>

#include <string>

#include "present/extended_display.h"

namespace {

std::string Trim(const std::string& text) {
  return text.substr(text.find_first_not_of(' '));
}

TEST(FullPrecisionTest, TwentyOneDigitsInTheirForm) {
  const struct {
    long double x;
    const char* text;
  } cases[] = {
      {1, "1.00000000000000000000"},           {0, "0.00000000000000000000"},
      {-0.1L, "-0.100000000000000000001"},  // 0.1 as the extended real holds it
      {1.0L / 3, "0.333333333333333333342"},   {12345.5L, "12345.5000000000000000"},
      {1e-4L, "0.000100000000000000000001"},   {9999999999999999.5L, "9999999999999999.50000"},
      {1e16L, "1.00000000000000000000e+16"},   {-0x1p-22L, "-2.38418579101562500000e-07"},
      {0x1p60L, "1.15292150460684697600e+18"}, {0x1p-13000L, "4.07433156213451532444e-3914"},
  };
  for (const auto& c : cases) {
    std::string text = FullPrecisionText(c.x);
    EXPECT_EQ(Trim(text), c.text);
    EXPECT_GE(text.size(), static_cast<size_t>(kFullPrecisionWidth));
  }
}

}  // namespace
