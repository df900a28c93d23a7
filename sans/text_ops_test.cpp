// Tests of the text operations the listing layouts are built from.
#include "text_ops.h"

#include <gtest/gtest.h>

namespace sans {
namespace {

// Checks the padding, grouping and two-digit helpers as plain functions of their input, partly
// through tables of input and expected text. The cases sit at the edges: texts already long
// enough, the limit of 40 blanks, the step from three to four digits, the sign and the lowest
// 64-bit value.
TEST(FillTo, AppendsBlanksUpToTheLengthAndNoMoreThanForty) {
  struct Case { const char* text; int length; const char* expected; };
  const Case cases[] = {
      {"ab", 4, "ab  "},
      {"abcd", 4, "abcd"},
      {"abcdef", 4, "abcdef"},
      {"", 0, ""},
      {"", 3, "   "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    dos::Text text = c.text;
    FillTo(text, c.length);
    EXPECT_EQ(text, c.expected);
  }
  // 59 blanks are missing here, but one call adds at most 40: 1 + 40 = 41.
  dos::Text text = "x";
  FillTo(text, 60);
  EXPECT_EQ(text.size(), 41u);
}

TEST(AddBlanks, AppendsTheCountClampedToZeroAndForty) {
  dos::Text text = "x";
  AddBlanks(text, 2);
  EXPECT_EQ(text, "x  ");
  // Without the early return a negative count would become a huge unsigned size.
  AddBlanks(text, 0);
  AddBlanks(text, -5);
  EXPECT_EQ(text, "x  ");
  dos::Text many;
  AddBlanks(many, 100);
  EXPECT_EQ(many, dos::Text(40, ' '));
}

TEST(GroupThousands, PutsDotsBetweenGroupsOfThreeFromTheRight) {
  struct Case { const char* digits; const char* grouped; };
  const Case cases[] = {
      {"", ""},
      {"0", "0"},
      {"999", "999"},
      {"1000", "1.000"},
      {"54645", "54.645"},
      {"123456", "123.456"},
      {"1234567", "1.234.567"},
      {"2147483648", "2.147.483.648"},
      {"18446744073709551615", "18.446.744.073.709.551.615"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.digits);
    EXPECT_EQ(GroupThousands(c.digits), c.grouped);
  }
}

TEST(GroupedNumber, GroupsSixtyFourBitValuesAndKeepsTheSignInFront) {
  EXPECT_EQ(GroupedNumber(0), "0");
  EXPECT_EQ(GroupedNumber(-1), "-1");
  EXPECT_EQ(GroupedNumber(-1234), "-1.234");
  EXPECT_EQ(GroupedNumber(5'000'000'000), "5.000.000.000");
  // Fails if the sign is taken off by negating the number, which overflows for this value.
  EXPECT_EQ(GroupedNumber(INT64_MIN), "-9.223.372.036.854.775.808");
}

TEST(TwoDigits, WritesTheNumberModuloHundredWithTwoDigits) {
  EXPECT_EQ(TwoDigits(0), "00");
  EXPECT_EQ(TwoDigits(5), "05");
  EXPECT_EQ(TwoDigits(59), "59");
  EXPECT_EQ(TwoDigits(1994), "94");
  // 2007 % 100 is 7, so this case needs the modulo and the leading zero.
  EXPECT_EQ(TwoDigits(2007), "07");
}

}  // namespace
}  // namespace sans
