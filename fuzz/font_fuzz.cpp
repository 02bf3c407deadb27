// A bitmap-font description, and a line of text laid out with what it gives.
#include "app/glyphkit/fnt_parser.h"
#include "app/glyphkit/text_layout.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const sol::FontLoad load = sol::parseFnt(sol::fuzz::textOf(data, size), "fuzz.fnt");
  sol::fuzz::expect(load.ok() != !load.error.empty(), "a font or an error, not both");
  if (load.ok()) {
    auto glyphs = sol::placeGlyphs(*load.font, "Zażółć 10\nAVAST", {});
    sol::justifyGlyphs(glyphs, 200.0, sol::TextAlign::Center, {});
    sol::glyphBounds(glyphs);
  }
  return 0;
}
