/*
 * Builds two lists of code points, each from a numeric range and a literal, with no code point in
 * both.
 */
#include "charset.h"

namespace fontbake {

std::vector<char32_t> requiredCharacters() {
  std::vector<char32_t> out;
  for (char32_t c = 32; c <= 126; ++c) out.push_back(c);
  for (char32_t c : U"ĄĆĘŁŃÓŚŹŻąćęłńóśźż") {
    // Looping over a literal also visits its terminating zero, which must be dropped.
    if (c != 0) out.push_back(c);
  }
  return out;
}

std::vector<char32_t> optionalCharacters() {
  std::vector<char32_t> out;
  for (char32_t c = 161; c <= 255; ++c) {
    if (c != 173 && c != 211 && c != 243) out.push_back(c);  // no soft hyphen; Ó, ó are required
  }
  for (char32_t c : U"–—‘’‚“”„…•€™") {
    if (c != 0) out.push_back(c);
  }
  return out;
}

}  // namespace fontbake
