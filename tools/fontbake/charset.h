#pragma once

#include <vector>

namespace fontbake {

// Characters every font must have: ASCII 32-126 and the Polish letters.
std::vector<char32_t> requiredCharacters();

// Characters baked when the font has them: the rest of Latin-1 and the
// typographic quotes, dashes and ellipsis that Polish and English texts use.
std::vector<char32_t> optionalCharacters();

}  // namespace fontbake
