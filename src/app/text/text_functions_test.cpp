/*
 * Checks wrapping, shortening and time formatting, mostly through tables of named cases. Each
 * table feeds one parameterised test, so a new case needs only a new row. Two further tests cover
 * what a row shows poorly: the line cap, and rules that must hold at many widths.
 */
#include "app/text/text_functions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace sol {
namespace {

// A text, a byte count (wrap width or limit) and the expected result.
struct TextCase {
  const char* name;
  std::string text;
  std::size_t bytes;
  std::string expected;
};

// Puts the case's name in the test's name in place of an index. googletest accepts only ASCII
// letters, digits and underscores there, and names must be unique within a suite.
std::string caseName(const testing::TestParamInfo<TextCase>& info) { return info.param.name; }

// Both suites share TextCase, but separate classes let each have its own table.
class CutStringTest : public testing::TestWithParam<TextCase> {};
class ShortenStringTest : public testing::TestWithParam<TextCase> {};

TEST_P(CutStringTest, WrapsAsExpected) {
  EXPECT_EQ(cutString(GetParam().text, GetParam().bytes), GetParam().expected);
}

TEST_P(ShortenStringTest, ShortensAsExpected) {
  EXPECT_EQ(shortenString(GetParam().text, GetParam().bytes), GetParam().expected);
}

// "ż" and "ł" are two bytes each; "zażółć" is 10 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, CutStringTest,
    testing::Values(
        TextCase{"TwoWords", "abc def", 5, "abc \ndef\n"},
        TextCase{"NoSpaceSplitsByBytes", "abcdefghij", 4, "abcd\nefgh\nij\n"},
        TextCase{"FitsWhole", "short", 10, "short\n"},
        TextCase{"Empty", "", 5, ""},
        TextCase{"LeadingMarkerGivesEmptyLine", "|n|abc", 5, "\nabc\n"},
        TextCase{"TwoMarkersGiveEmptyLine", "ab|n||n|cd", 5, "ab\n\ncd\n"},
        TextCase{"MarkerBeyondWidthWrapsFirst", "aaa bbb|n|cc", 5, "aaa \nbbb\ncc\n"},
        TextCase{"BreaksAfterCommaAndStop", "one,two.three", 9, "one,two.\nthree\n"},
        TextCase{"BreakCharStaysOnLine", "ab. cd", 3, "ab.\n cd\n"},
        TextCase{"PolishWordFitsByBytes", "zażółć gęś", 11, "zażółć \ngęś\n"},
        TextCase{"NoCutInsideTwoByteLetter", "ąąąą", 3, "ą\ną\ną\ną\n"},
        TextCase{"CutBacksOffToLetterStart", "abćde", 3, "ab\nćd\ne\n"},
        TextCase{"LetterWiderThanLineTakenWhole", "ąb", 1, "ą\nb\n"},
        TextCase{"ThreeByteCharacterKeptWhole", "a\xE2\x82\xAC" "b", 2, "a\n\xE2\x82\xAC\nb\n"}),
    caseName);

// Width 1 would need 1000 lines; the cap keeps 201, each one letter and a line feed, hence 402
// bytes. The other 799 letters are dropped.
TEST(CutString, StopsAfter201Lines) {
  const std::string text(1000, 'x');
  const std::string wrapped = cutString(text, 1);
  EXPECT_EQ(std::count(wrapped.begin(), wrapped.end(), '\n'), 201);
  EXPECT_EQ(wrapped.size(), 402U);
}

// Tests properties instead of exact output, on text that mixes spaces, punctuation, two-byte
// letters and a long run without a break.
TEST(CutString, NoLineLongerThanWidthAndNoSplitCharacter) {
  const std::string text =
      "Przenieś wszystkie karty na stosy docelowe, zaczynając od asów. "
      "Źdźbło,ćma.żółw ŁÓDŹ ĘĄŚŃ bardzodługiesłowobezspacjiżółćżółćżółć";
  // Starts at 2 because the widest letters here have two bytes; at width 1 such a letter is taken
  // whole and exceeds the limit.
  for (std::size_t width = 2; width <= 30; ++width) {
    const std::string wrapped = cutString(text, width);
    std::size_t start = 0;
    while (start < wrapped.size()) {
      const std::size_t end = wrapped.find('\n', start);
      // Must be an ASSERT: with npos, `end + 1` would wrap to 0 and the loop would start over
      // without end.
      ASSERT_NE(end, std::string::npos);
      EXPECT_LE(end - start, width) << "width " << width;
      if (end > start) {
        const auto first = static_cast<unsigned char>(wrapped[start]);
        // A split letter would leave a continuation byte at the start of the next line.
        EXPECT_NE(first & 0xC0U, 0x80U) << "line starts inside a letter, width " << width;
      }
      start = end + 1;
    }
  }
}

// Limits count bytes: "W RZĘDZIE" has 9 characters but 10 bytes, so it just fits. In "CZTERNAŚCIE"
// a cut at 8 falls inside "Ś" and moves back to 7; in "ŚŚŚŚŚŚ" a cut at 5 moves back to 4, leaving
// two letters.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortenStringTest,
    testing::Values(
        TextCase{"ShorterUnchanged", "123456789", 10, "123456789"},
        TextCase{"ExactLimitUnchanged", "1234567890", 10, "1234567890"},
        TextCase{"LongerCut", "12345678901234", 10, "1234567890(...)"},
        TextCase{"PolishExactLimitUnchanged", "W RZĘDZIE", 10, "W RZĘDZIE"},
        TextCase{"PolishCutBeforeLetter", "CZTERNAŚCIE", 8, "CZTERNA(...)"},
        TextCase{"PolishCutAfterLetter", "ŚŚŚŚŚŚ", 5, "ŚŚ(...)"}),
    caseName);

struct TimeCase {
  long long seconds;
  const char* expected;
};

class FormattedTimeTest : public testing::TestWithParam<TimeCase> {};

TEST_P(FormattedTimeTest, Formats) {
  EXPECT_EQ(returnFormattedTime(GetParam().seconds), GetParam().expected);
}

// 3599 and 3600 stand on either side of the change to the hour form, and -5 shows that negative
// times count as zero.
INSTANTIATE_TEST_SUITE_P(Cases, FormattedTimeTest,
                         testing::Values(TimeCase{0, "00:00"}, TimeCase{9, "00:09"},
                                         TimeCase{59, "00:59"}, TimeCase{600, "10:00"},
                                         TimeCase{3599, "59:59"}, TimeCase{3600, "1:00:00"},
                                         TimeCase{36061, "10:01:01"},
                                         TimeCase{-5, "00:00"}));

}  // namespace
}  // namespace sol
