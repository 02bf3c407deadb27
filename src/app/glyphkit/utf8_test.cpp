/*
 * Checks decoding, encoding and the handling of malformed bytes, comparing whole sequences of code
 * points so that a lost or extra character shows up.
 */
#include "app/glyphkit/utf8.h"

#include <gtest/gtest.h>

namespace sol {
namespace {

TEST(Utf8, DecodesAllPolishLetters) {
  const std::u32string expected = U"ĄĆĘŁŃÓŚŹŻąćęłńóśźż";
  const auto decoded = utf8::codePoints("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
  EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), expected);
}

TEST(Utf8, EncodesEveryLengthAndRoundTrips) {
  // The values cover encoded lengths of one, two, three and four bytes.
  for (char32_t cp : {U'A', U'é', U'Ł', U'€', U'\U0001F0A1'}) {
    const auto back = utf8::codePoints(utf8::fromCodePoint(cp));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0], cp);
  }
  EXPECT_EQ(utf8::fromCodePoint(U'ó'), "\xC3\xB3");
}

TEST(Utf8, MalformedBytesBecomeReplacementsAndTheWalkGoesOn) {
  struct Case {
    const char* bytes;
    std::u32string expected;
  };
  // A rejected sequence gives up one byte at a time. In the surrogate case ED fails as lead, then
  // A0 and 80 fail because continuation bytes cannot lead, which makes three replacements.
  const Case cases[] = {
      {"A\xFF" "B", U"A\uFFFDB"},          // byte that cannot lead
      {"A\xC5", U"A\uFFFD"},               // truncated at the end
      {"\xC5" "A", U"\uFFFDA"},            // lead without continuation
      {"\xC0\xAF", U"\uFFFD\uFFFD"},       // overlong "/"
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
  };
  for (const Case& c : cases) {
    const auto decoded = utf8::codePoints(c.bytes);
    EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), c.expected) << c.bytes;
  }
}

}  // namespace
}  // namespace sol
