/*
 * Lookups in a parsed font that answer a missing character or pair with null or 0 instead of
 * failing.
 */
#include "app/glyphkit/bitmap_font.h"

namespace sol {

const FontChar* BitmapFont::findChar(char32_t id) const {
  const auto it = chars.find(id);
  return it == chars.end() ? nullptr : &it->second;
}

int BitmapFont::kerning(char32_t first, char32_t second) const {
  // The pair is ordered: a value for "AV" is not used for "VA".
  const auto it = kernings.find({first, second});
  return it == kernings.end() ? 0 : it->second;
}

int BitmapFont::zHeight() const {
  const FontChar* z = findChar(U'Z');
  return z ? z->rect.height : 0;
}

int BitmapFont::spaceAdvance() const {
  const FontChar* space = findChar(U' ');
  return space ? space->xadvance : 0;
}

}  // namespace sol
