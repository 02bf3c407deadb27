// A text table, each of its texts wrapped and laid out in a real font.
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "app/glyphkit/fnt_parser.h"
#include "app/glyphkit/text_layout.h"
#include "app/text/text_functions.h"
#include "app/texts/localization_loader.h"
#include "fuzz_support.h"
#include "platform/storage/storage.h"

namespace {

// The static loads the font on the first call and later inputs reuse it. An unreadable file
// reaches the parser as an empty text, and the check runs before the font is dereferenced.
const sol::BitmapFont& gameFont() {
  static const sol::FontLoad load = sol::parseFnt(
      platform::readFile(std::string(SOLITAIRE_RESOURCE_DIR) + "/fonts/font_cow_white_40.fnt").value_or(""),
      "font_cow_white_40.fnt");
  sol::fuzz::expect(load.ok(), "the game's font to load");
  return *load.font;
}

// Nothing is compared here: the calls only have to survive whatever text the table yields.
void layOut(const std::string& text) {
  auto glyphs = sol::placeGlyphs(gameFont(), sol::cutString(text, 30), {9, 0, 0.2});
  sol::anchorGlyphs(glyphs, 100.0, {});
  sol::justifyGlyphs(glyphs, 100.0, sol::TextAlign::Right, {});
  sol::glyphBounds(glyphs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = sol::fuzz::textOf(data, size);
  std::ostringstream log;
  const auto table = sol::parseLocalization(text, "fuzz.json", log);
  if (!table) return 0;
  // This second parse throws nothing: malformed text gives a discarded value, which is not an
  // object, so a table accepted from bad JSON stops the run.
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  sol::fuzz::expect(document.is_object(), "a table only from a JSON record");
  for (const auto& [key, value] : document.items()) {
    layOut(table->displayString(key));
  }
  layOut(table->displayString("TXT_INFO_KLONDIKE_HARD"));  // a composite key
  return 0;
}
