#pragma once

#include <string>

#include "app/glyphkit/glyphkit.h"

namespace sol::testing {

// The hand-written font of testdata/fonts/tiny.fnt: size 20 and a "Z" 16
// high, so at font size 20 (scale 1) every glyph is raised by 4.
inline Glyphkit fixtureGlyphkit() {
  return Glyphkit(Glyphkit::resourceFolder(std::string(SOLITAIRE_SOURCE_DIR) + "/src/app/glyphkit/testdata"));
}

inline constexpr double kRaise = 4;

}  // namespace sol::testing
