/*
 * Finds kerning by shaping each ordered pair of characters with HarfBuzz and comparing the first
 * glyph's advance with its normal one. One font object, one buffer and one feature list are made
 * up front and reused for all pairs. The cost grows with the square of the character count.
 */
#include "kerning.h"

#include <hb-ft.h>
#include <hb.h>

#include <cmath>
#include <cstdint>
#include <optional>

namespace fontbake {
namespace {

// Ligatures and contextual forms would replace the pair's glyphs; only the
// plain pair adjustment is wanted.
const char* const kFeatures[] = {"-liga", "-clig", "-calt", "-dlig", "-hlig", "-rlig"};

std::vector<hb_feature_t> features() {
  std::vector<hb_feature_t> out;
  for (const char* text : kFeatures) {
    hb_feature_t f;
    // The leading minus in each string turns that feature off.
    if (hb_feature_from_string(text, -1, &f)) out.push_back(f);
  }
  return out;
}

// The adjustment of a pair in 26.6 pixels, or nullopt when shaping changed
// the glyphs.
std::optional<hb_position_t> pairAdjustment(hb_font_t* font, hb_buffer_t* buffer,
                                            const std::vector<hb_feature_t>& feats, char32_t a, char32_t b) {
  hb_codepoint_t ga = 0, gb = 0;
  if (!hb_font_get_nominal_glyph(font, a, &ga) || !hb_font_get_nominal_glyph(font, b, &gb)) return std::nullopt;
  // The reset also clears direction, script and language, so they are set again for each pair.
  hb_buffer_reset(buffer);
  const std::uint32_t text[] = {a, b};
  hb_buffer_add_utf32(buffer, text, 2, 0, 2);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
  hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
  hb_shape(font, buffer, feats.data(), static_cast<unsigned>(feats.size()));
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, nullptr);
  // If shaping merged or swapped glyphs, the first advance no longer tells about this pair.
  if (count != 2 || info[0].codepoint != ga || info[1].codepoint != gb) return std::nullopt;
  return pos[0].x_advance - hb_font_get_glyph_h_advance(font, ga);
}

}  // namespace

std::map<std::pair<char32_t, char32_t>, int> kerningPairs(const Face& face, const std::vector<char32_t>& characters) {
  // The font takes its scale from the face as Face has sized it, and holds its own reference until
  // hb_font_destroy.
  hb_font_t* font = hb_ft_font_create_referenced(face.handle());
  // The same load flags as in Face::shapes, so both work with unhinted advances.
  hb_ft_font_set_load_flags(font, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
  hb_buffer_t* buffer = hb_buffer_create();
  const auto feats = features();
  std::map<std::pair<char32_t, char32_t>, int> out;
  for (char32_t a : characters) {
    for (char32_t b : characters) {
      const auto adjustment = pairAdjustment(font, buffer, feats, a, b);
      if (!adjustment) continue;
      // Rounds 1/64 pixels to whole ones: -70 gives -1, while 20 gives 0 and is left out.
      const auto pixels = static_cast<int>(std::lround(*adjustment / 64.0));
      if (pixels != 0) out[{a, b}] = pixels;
    }
  }
  hb_buffer_destroy(buffer);
  hb_font_destroy(font);
  return out;
}

}  // namespace fontbake
