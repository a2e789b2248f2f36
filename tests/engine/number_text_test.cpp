#include "engine/base/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace {

// The standard library's reading (std::from_chars on the desktop) and the C library's, which the
// phone's build uses, must agree on every text: what each accepts and the value it reads.
template <typename F>
void expectSameReading(std::string_view text) {
  F standard = 7, c = 7;
  const bool standardOk = engine::parseNumber(text, standard);
  const bool cOk = engine::parseNumberWithStrtod(text, c);
  EXPECT_EQ(standardOk, cOk) << '"' << text << '"';
  if (std::isnan(standard))
    EXPECT_TRUE(std::isnan(c)) << '"' << text << '"';
  else
    EXPECT_EQ(standard, c) << '"' << text << '"';
}

TEST(NumberText, TheCLibraryReadsEveryTextAsFromCharsDoes) {
  const std::string_view texts[] = {"0", "-0", "1.5", "-2.25", ".5", "5.", "1e3", "1E-3", "3.4028235e38", "0.1",
                                    "0.30000000000000004", "inf", "-Infinity", "nan", "1e-310",
                                    // Refused by both.
                                    "", "-", "+1", " 1", "1 ", "1e", "0x10", "-0x1p3", "--1", "1,5", "abc", "1e400",
                                    "1e-400"};
  for (std::string_view text : texts) {
    expectSameReading<double>(text);
    expectSameReading<float>(text);
  }
}

TEST(NumberText, ARefusedTextLeavesTheNumberAsItWas) {
  double value = 4;
  EXPECT_FALSE(engine::parseNumber("1e400", value));
  EXPECT_FALSE(engine::parseNumberWithStrtod("1e400", value));
  EXPECT_EQ(value, 4);
  float small = 4;
  EXPECT_TRUE(engine::parseNumberWithStrtod("0.1", small));
  EXPECT_EQ(small, 0.1f) << "a float is rounded once, from the text";
}

}  // namespace
