/*
 * Checks glyph placement, anchoring and alignment against positions worked out by hand from the
 * fixture font. At font size 20 the scale is 1, so expected values are plain sums of the font's
 * own offsets, advances and kerning. The alignment tests first anchor the glyphs and then justify
 * them with the same box width and anchor, as the layout requires.
 */
#include "app/glyphkit/text_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/glyphkit/fixture_font.h"

namespace sol {
namespace {

using testing::kRaise;

class TextLayout : public ::testing::Test {
 protected:
  std::vector<GlyphImage> place(const std::string& text, PlacementStyle style = {.fontSize = 20}) {
    return placeGlyphs(font(), text, style);
  }
  // The kit caches the font, so the reference stays good between calls for as long as the test
  // object lives.
  const BitmapFont& font() { return *kit_.loadFont("tiny").font; }

  static std::vector<double> xs(const std::vector<GlyphImage>& glyphs) {
    std::vector<double> out;
    for (const GlyphImage& g : glyphs) out.push_back(g.x);
    return out;
  }

 private:
  Glyphkit kit_ = testing::fixtureGlyphkit();
};

TEST_F(TextLayout, AdvancesAndOffsetsPlaceEachGlyph) {
  const auto glyphs = place("AB");
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].chr, U'A');
  EXPECT_DOUBLE_EQ(glyphs[0].x, 1);
  EXPECT_DOUBLE_EQ(glyphs[0].y, 2 - kRaise);
  // "A" advances the pen by 11 and "B" has an xoffset of 1.
  EXPECT_DOUBLE_EQ(glyphs[1].x, 11 + 1);
  EXPECT_EQ(glyphs[1].source.x, 10);
  EXPECT_EQ(glyphs[1].source.width, 9);
}

TEST_F(TextLayout, FontSizeScalesPositionsAndSizes) {
  // Half the font size halves everything: x goes from 12 to 6 and y from 2 - 4 to 1 - 2.
  const auto glyphs = place("AB", {.fontSize = 10});
  EXPECT_DOUBLE_EQ(glyphs[1].x, 6);
  EXPECT_DOUBLE_EQ(glyphs[1].y, 1 - kRaise / 2);
  EXPECT_DOUBLE_EQ(glyphs[1].width(), 4.5);
  EXPECT_DOUBLE_EQ(glyphs[1].height(), 8);
}

TEST_F(TextLayout, KerningAppliesBetweenDrawnCharactersAcrossSpaces) {
  EXPECT_DOUBLE_EQ(place("AV")[1].x, 11 - 2);
  EXPECT_DOUBLE_EQ(place("A V")[1].x, 11 + 5 - 2);
  // The reverse pair has no kerning, leaving the advance of "V" plus the xoffset of "A".
  EXPECT_DOUBLE_EQ(place("VA")[1].x, 10 + 1);
}

TEST_F(TextLayout, SpacingAndLineSpacing) {
  const auto glyphs = place("AB\nA", {.fontSize = 20, .spacing = 3, .linespacing = 0.5});
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_DOUBLE_EQ(glyphs[0].x, 1 + 3);
  // Spacing counts once before each drawn glyph, hence twice by the time "B" is placed.
  EXPECT_DOUBLE_EQ(glyphs[1].x, 3 + 11 + 3 + 1);
  EXPECT_DOUBLE_EQ(glyphs[2].x, 1) << "later lines start at pen 0";
  EXPECT_DOUBLE_EQ(glyphs[2].y - glyphs[0].y, 24 * 1.5);
  EXPECT_EQ(glyphs[2].line, 1u);
}

TEST_F(TextLayout, StarIsDrawnBackOverThePrecedingCharacter) {
  const auto glyphs = place("1*");
  ASSERT_EQ(glyphs.size(), 2u);
  // The "1" advances the pen to 8; the star then steps back by its own advance of 7 and the
  // space's 5, landing at -4.
  EXPECT_DOUBLE_EQ(glyphs[1].x, 8 - 7 - 5);
}

TEST_F(TextLayout, PolishAndUpperHalfLatinCharactersAreDrawn) {
  const auto glyphs = place("ąŁÓéB");
  ASSERT_EQ(glyphs.size(), 5u);
  EXPECT_EQ(glyphs[0].chr, U'ą');
  EXPECT_EQ(glyphs[1].chr, U'Ł');
  EXPECT_EQ(glyphs[2].chr, U'Ó');
  EXPECT_EQ(glyphs[3].chr, U'é');
  // The four letters advance 9, 9, 11 and 9, and the xoffset of "B" adds 1, giving 39.
  EXPECT_DOUBLE_EQ(glyphs[4].x, 9 + 9 + 11 + 9 + 1);
}

TEST_F(TextLayout, CharactersTheFontLacksTakeNoRoom) {
  // The first three bytes are a valid euro sign that the font lacks, and \xFF is no valid UTF-8.
  // The literal is split because "B" would otherwise be read as another hex digit.
  const auto glyphs = place("A\xE2\x82\xAC\xFF" "B");
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_DOUBLE_EQ(glyphs[1].x, 12);
}

TEST_F(TextLayout, AnchorCentresOnTheGlyphBoxOrTheGivenBox) {
  auto glyphs = place("AB");  // box: x 1..21, y -2..14
  anchorGlyphs(glyphs, std::nullopt, {});
  // The box is 20 wide and 16 high, so the centre anchor takes off 10 and 8.
  EXPECT_DOUBLE_EQ(glyphs[0].x, 1 - 10);
  EXPECT_DOUBLE_EQ(glyphs[0].y, -2 - 8);
  // The second call starts again from the placed positions, so nothing of the first anchoring
  // remains. Anchor x 0 takes nothing off, whatever the box width.
  anchorGlyphs(glyphs, 100.0, {0, 1});
  EXPECT_DOUBLE_EQ(glyphs[0].x, 1);
  EXPECT_DOUBLE_EQ(glyphs[0].y, -2 - 16);
}

struct AlignCase {
  TextAlign align;
  std::vector<double> expectedXs;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter.
void PrintTo(const AlignCase& c, std::ostream* os) { *os << "align " << static_cast<int>(c.align); }

class TextAlignment : public TextLayout, public ::testing::WithParamInterface<AlignCase> {};

// Box 100 wide around the origin: -50..50. Line 1 "AB" spans 1..21 before
// anchoring, line 2 "A" 1..11.
TEST_P(TextAlignment, LinesAreShiftedInsideTheBox) {
  auto glyphs = place("AB\nA");
  anchorGlyphs(glyphs, 100.0, {});
  justifyGlyphs(glyphs, 100.0, GetParam().align, {});
  EXPECT_EQ(xs(glyphs), GetParam().expectedXs);
}

// Anchoring alone gives -49, -38 and -49. Right: "B" ends at -38 + 9 = -29 and moves by 79 to
// reach 50, while the second line ends at -39 and moves by 89. Centre: the shifts are (50 + 38 -
// 16) / 2 = 36 and (50 + 49 - 16) / 2 = 41.5.
INSTANTIATE_TEST_SUITE_P(Aligns, TextAlignment,
                         ::testing::Values(AlignCase{TextAlign::Left, {-49, -38, -49}},
                                           // each line's last glyph ends on the right edge
                                           AlignCase{TextAlign::Right, {30, 41, 40}},
                                           // span from the box edge to last x + first glyph height
                                           AlignCase{TextAlign::Center, {-13, -2, -7.5}}));

TEST_F(TextLayout, RightAlignedLineEndsInsideItsBoxForAnyAnchor) {
  for (double anchorX : {0.0, 0.5, 1.0}) {
    auto glyphs = place("ABV");
    anchorGlyphs(glyphs, 80.0, {anchorX, 0.5});
    justifyGlyphs(glyphs, 80.0, TextAlign::Right, {anchorX, 0.5});
    const GlyphImage& last = glyphs.back();
    // The right edge of the box stands at 80, 40 and 0 for the three anchors.
    EXPECT_DOUBLE_EQ(last.x + last.width(), 80 * (1 - anchorX)) << anchorX;
  }
}

TEST_F(TextLayout, WithoutABoxAlignmentDoesNothing) {
  auto glyphs = place("AB");
  anchorGlyphs(glyphs, std::nullopt, {});
  const auto before = xs(glyphs);
  justifyGlyphs(glyphs, std::nullopt, TextAlign::Right, {});
  EXPECT_EQ(xs(glyphs), before);
}

}  // namespace
}  // namespace sol
