/*
 * Each font shipped in the resource folder is loaded once per test instance and checked against
 * the characters the game must be able to show. The test first makes sure of the font's general
 * figures and its page image, then looks at every required character in turn. A new font joins by
 * adding its name to the list at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/glyphkit/glyphkit.h"
#include "app/glyphkit/utf8.h"

namespace sol {
namespace {

class BakedFont : public ::testing::TestWithParam<const char*> {};

std::u32string requiredCharacters() {
  std::u32string out;
  // The 95 printable ASCII characters, space to tilde, plus 18 Polish letters make 113.
  for (char32_t c = 32; c <= 126; ++c) out += c;
  out += U"ĄĆĘŁŃÓŚŹŻąćęłńóśźż";
  return out;
}

TEST_P(BakedFont, ParsesAndDrawsEveryRequiredCharacter) {
  const std::filesystem::path res = SOLITAIRE_RESOURCE_DIR;
  Glyphkit kit(Glyphkit::resourceFolder(res));
  const FontLoad& load = kit.loadFont(GetParam());
  ASSERT_TRUE(load.ok()) << load.error;
  const BitmapFont& font = *load.font;
  EXPECT_EQ(font.size, 40);
  EXPECT_GT(font.lineHeight, 30);
  EXPECT_FALSE(font.kernings.empty());
  // Fatal, because the lines below read pages[0].
  ASSERT_EQ(font.pages.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(res / "fonts" / font.pages[0].file)) << font.pages[0].file;
  const int pageWidth = std::stoi(font.info.at("scaleW"));
  const int pageHeight = std::stoi(font.info.at("scaleH"));
  for (char32_t c : requiredCharacters()) {
    const FontChar* ch = font.findChar(c);
    ASSERT_NE(ch, nullptr) << utf8::fromCodePoint(c);
    EXPECT_GT(ch->xadvance, 0) << utf8::fromCodePoint(c);
    // The space must move the pen but have no picture; every other character needs one.
    EXPECT_EQ(ch->hasPicture(), c != U' ') << utf8::fromCodePoint(c);
    EXPECT_LE(ch->rect.x + ch->rect.width, pageWidth);
    EXPECT_LE(ch->rect.y + ch->rect.height, pageHeight);
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, BakedFont, ::testing::Values("font_cow_white_40", "oswald_brown_40", "header_gold"));

}  // namespace
}  // namespace sol
