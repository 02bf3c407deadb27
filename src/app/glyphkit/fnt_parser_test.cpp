/*
 * Checks the font parser from single lines up to a whole font, then the caching and error
 * reporting that Glyphkit adds around it. The good font comes from the fixture folder through a
 * real file reader, while the malformed ones are strings built in place. The last two tests pass
 * in their own reader or error sink to count calls.
 */
#include "app/glyphkit/fnt_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/glyphkit/fixture_font.h"

namespace sol {
namespace {

TEST(FntParser, SplitsTagAndPairsWithQuotedValues) {
  const FntLine line = splitFntLine("  info face=\"Tiny Sans\" size=20 padding=0,0,0,0  ");
  EXPECT_EQ(line.tag, "info");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"face", "Tiny Sans"}, {"size", "20"}, {"padding", "0,0,0,0"}};
  EXPECT_EQ(line.pairs, expected);
  // After id=65 the next text starts with "=", which gives an empty key, so x=1 is not reached.
  EXPECT_TRUE(splitFntLine("char id=65 =junk x=1").pairs.size() == 1) << "pairs stop where no key begins";
}

TEST(FntParser, ReadsTheFixtureFont) {
  Glyphkit kit = testing::fixtureGlyphkit();
  const FontLoad& load = kit.loadFont("tiny");
  ASSERT_TRUE(load.ok()) << load.error;
  const BitmapFont& font = *load.font;
  EXPECT_EQ(font.size, 20);
  EXPECT_EQ(font.lineHeight, 24);
  EXPECT_EQ(font.info.at("face"), "Tiny");
  EXPECT_EQ(font.info.at("base"), "18");
  ASSERT_EQ(font.pages.size(), 1u);
  EXPECT_EQ(font.pages[0].file, "tiny_0.png");
  EXPECT_EQ(font.pages[0].frames.size(), 10u) << "the space has no picture";
  EXPECT_FALSE(font.sprites.contains(U' '));
  // Frames are numbered from 0 in the order their characters are read, so "B" holds the second
  // picture of its page.
  EXPECT_EQ(font.sprites.at(U'B').frame, 1u);
  EXPECT_EQ(font.findChar(U'Ł')->letter, "Ł");
  EXPECT_EQ(font.findChar(U'é')->xadvance, 9);
  EXPECT_EQ(font.kerning(U'A', U'V'), -2);
  // Kerning belongs to an ordered pair: the entry for "A" then "V" says nothing about "V" then
  // "A".
  EXPECT_EQ(font.kerning(U'V', U'A'), 0);
}

TEST(FntParser, MalformedFilesGiveAnErrorNamingTheLine) {
  const std::string head =
      "info size=20\ncommon lineHeight=24\npage id=0 file=\"p.png\"\n"
      "char id=32 xadvance=5\n";
  const std::string z = "char id=90 x=0 y=0 width=8 height=16 xadvance=9 page=0\n";
  struct Case {
    std::string content;
    std::string expected;
  };
  // Content that passes line by line fails in finish, where the order of checks decides the
  // message. The size=0 case therefore needs a lineHeight, because both fields are read before
  // either value is judged.
  const Case cases[] = {
      {"", "missing 'size'"},
      {"info size=20\nchar id=90 xadvance=9\nchar id=32 xadvance=5\n", "missing 'lineHeight'"},
      {head + "char id=90 x=0 y=0 width=8 height=16 xadvance=nine\n", "line 5: 'xadvance' is not a whole number"},
      {head + "char id=90 x=0 y=0 width=8 height=16 xadvance=9 page=3\n", "line 5: char refers to page 3"},
      {head + "char id=-4 xadvance=9\n", "line 5: 'id' is not a character code"},
      {head, "defines no \"Z\""},
      {"info size=20\ncommon lineHeight=24\npage id=0 file=\"p.png\"\n" + z, "defines no space"},
      {head + z + "kerning first=65 amount=-1\n", "line 6: missing 'second'"},
      {"info size=0\ncommon lineHeight=24\n", "'size' is 0"},
  };
  for (const Case& c : cases) {
    const FontLoad load = parseFnt(c.content, "fonts/bad.fnt");
    EXPECT_FALSE(load.ok()) << c.content;
    EXPECT_NE(load.error.find("fonts/bad.fnt"), std::string::npos) << load.error;
    EXPECT_NE(load.error.find(c.expected), std::string::npos) << load.error;
  }
}

TEST(Glyphkit, ReadsAFontOnceForAllItsTexts) {
  int reads = 0;
  const auto folder = Glyphkit::resourceFolder(std::string(SOLITAIRE_SOURCE_DIR) + "/src/app/glyphkit/testdata");
  Glyphkit kit([&](const std::string& path) {
    ++reads;
    return folder(path);
  });
  const BitmapText a = kit.newText({.text = "A", .font = "tiny"});
  const BitmapText b = kit.newText({.text = "B", .font = "tiny"});
  EXPECT_EQ(reads, 1);
  // Both texts must share one font object, not merely equal fonts.
  EXPECT_EQ(a.bitmapFont(), b.bitmapFont());
}

TEST(Glyphkit, AMissingFontIsReportedOnceAndItsTextsStayEmpty) {
  std::vector<std::string> messages;
  Glyphkit kit([](const std::string&) { return std::nullopt; },
               [&](const std::string& message) { messages.push_back(message); });
  const BitmapText a = kit.newText({.text = "AB", .font = "gone"});
  BitmapText b = kit.newText({.text = "AB", .font = "gone"});
  // Changing the text of an unusable font must neither draw anything nor report the failure a
  // second time.
  b.setText("BA");
  EXPECT_EQ(a.numChildren(), 0u);
  EXPECT_EQ(b.numChildren(), 0u);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("fonts/gone.fnt"), std::string::npos) << messages[0];
}

}  // namespace
}  // namespace sol
