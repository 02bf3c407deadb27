#include "app/text/text_functions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace sol {
namespace {

struct CutCase {
  const char* name;
  std::string text;
  std::size_t width;
  std::string expected;
};

class CutStringTest : public testing::TestWithParam<CutCase> {};

TEST_P(CutStringTest, WrapsAsExpected) {
  const CutCase& c = GetParam();
  EXPECT_EQ(cutString(c.text, c.width), c.expected);
}

// "ż" and "ł" are two bytes each; "zażółć" is 10 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, CutStringTest,
    testing::Values(
        CutCase{"TwoWords", "abc def", 5, "abc \ndef\n"},
        CutCase{"NoSpaceSplitsByBytes", "abcdefghij", 4, "abcd\nefgh\nij\n"},
        CutCase{"FitsWhole", "short", 10, "short\n"},
        CutCase{"Empty", "", 5, ""},
        CutCase{"LeadingMarkerGivesEmptyLine", "|n|abc", 5, "\nabc\n"},
        CutCase{"TwoMarkersGiveEmptyLine", "ab|n||n|cd", 5, "ab\n\ncd\n"},
        CutCase{"MarkerBeyondWidthWrapsFirst", "aaa bbb|n|cc", 5, "aaa \nbbb\ncc\n"},
        CutCase{"BreaksAfterCommaAndStop", "one,two.three", 9, "one,two.\nthree\n"},
        CutCase{"BreakCharStaysOnLine", "ab. cd", 3, "ab.\n cd\n"},
        CutCase{"PolishWordFitsByBytes", "zażółć gęś", 11, "zażółć \ngęś\n"},
        CutCase{"NoCutInsideTwoByteLetter", "ąąąą", 3, "ą\ną\ną\ną\n"},
        CutCase{"CutBacksOffToLetterStart", "abćde", 3, "ab\nćd\ne\n"},
        CutCase{"LetterWiderThanLineTakenWhole", "ąb", 1, "ą\nb\n"},
        CutCase{"ThreeByteCharacterKeptWhole", "a\xE2\x82\xAC" "b", 2, "a\n\xE2\x82\xAC\nb\n"}),
    [](const testing::TestParamInfo<CutCase>& p) { return p.param.name; });

TEST(CutString, StopsAfter201Lines) {
  const std::string text(1000, 'x');
  const std::string wrapped = cutString(text, 1);
  EXPECT_EQ(std::count(wrapped.begin(), wrapped.end(), '\n'), 201);
  EXPECT_EQ(wrapped.size(), 402U);
}

TEST(CutString, NoLineLongerThanWidthAndNoSplitCharacter) {
  const std::string text =
      "Przenieś wszystkie karty na stosy docelowe, zaczynając od asów. "
      "Źdźbło,ćma.żółw ŁÓDŹ ĘĄŚŃ bardzodługiesłowobezspacjiżółćżółćżółć";
  for (std::size_t width = 2; width <= 30; ++width) {
    const std::string wrapped = cutString(text, width);
    std::size_t start = 0;
    while (start < wrapped.size()) {
      const std::size_t end = wrapped.find('\n', start);
      ASSERT_NE(end, std::string::npos);
      EXPECT_LE(end - start, width) << "width " << width;
      if (end > start) {
        const auto first = static_cast<unsigned char>(wrapped[start]);
        EXPECT_NE(first & 0xC0U, 0x80U) << "line starts inside a letter, width " << width;
      }
      start = end + 1;
    }
  }
}

struct ShortenCase {
  const char* name;
  std::string text;
  std::size_t limit;
  std::string expected;
};

class ShortenStringTest : public testing::TestWithParam<ShortenCase> {};

TEST_P(ShortenStringTest, ShortensAsExpected) {
  const ShortenCase& c = GetParam();
  EXPECT_EQ(shortenString(c.text, c.limit), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortenStringTest,
    testing::Values(
        ShortenCase{"ShorterUnchanged", "123456789", 10, "123456789"},
        ShortenCase{"ExactLimitUnchanged", "1234567890", 10, "1234567890"},
        ShortenCase{"LongerCut", "12345678901234", 10, "1234567890(...)"},
        ShortenCase{"PolishExactLimitUnchanged", "W RZĘDZIE", 10, "W RZĘDZIE"},
        ShortenCase{"PolishCutBeforeLetter", "CZTERNAŚCIE", 8, "CZTERNA(...)"},
        ShortenCase{"PolishCutAfterLetter", "ŚŚŚŚŚŚ", 5, "ŚŚ(...)"}),
    [](const testing::TestParamInfo<ShortenCase>& p) { return p.param.name; });

struct TimeCase {
  long long seconds;
  const char* expected;
};

class FormattedTimeTest : public testing::TestWithParam<TimeCase> {};

TEST_P(FormattedTimeTest, Formats) {
  EXPECT_EQ(returnFormattedTime(GetParam().seconds), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormattedTimeTest,
                         testing::Values(TimeCase{0, "00:00"}, TimeCase{9, "00:09"},
                                         TimeCase{59, "00:59"}, TimeCase{600, "10:00"},
                                         TimeCase{3599, "59:59"}, TimeCase{3600, "1:00:00"},
                                         TimeCase{36061, "10:01:01"},
                                         TimeCase{-5, "00:00"}));

}  // namespace
}  // namespace sol
