#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sol::utf8 {

// Stands in for any byte sequence that is not valid UTF-8; no font draws it.
inline constexpr char32_t kReplacement = U'\uFFFD';

// The UTF-8 bytes of one code point (the replacement character for values
// that are not code points: surrogates and anything above U+10FFFF).
std::string fromCodePoint(char32_t codePoint);

// The code points of a text, in order. A malformed, overlong or truncated
// sequence yields one replacement character per bad byte, so a hand-edited
// text never stops the walk.
std::vector<char32_t> codePoints(std::string_view text);

// Calls visit(codePoint) for each character of the text (see codePoints).
template <typename Visit>
void forEachCharacter(std::string_view text, Visit&& visit) {
  for (char32_t cp : codePoints(text)) visit(cp);
}

}  // namespace sol::utf8
