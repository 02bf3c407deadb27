/*
 * These tests draw texts in a bitmap font through a TextKit onto a real Stage and compare the
 * group's images with the layout behind them. The fixture's make() builds each text at twice the
 * font's size, and expectMirrorsLayout() then walks layout and group by the same index, so it also
 * proves that their order agrees. Later tests write to the text, move it or remove its group, and
 * check which of the two sides follows.
 */
#include "app/display/display_text.h"

#include <gtest/gtest.h>

#include "app/display/test_textures.h"
#include "app/display/text_kit.h"

namespace sol {
namespace {

class DisplayTextTest : public ::testing::Test {
 protected:
  // The kit keeps references to the stage and the textures, so both are declared before it and
  // outlive it.
  platform::Stage stage;
  testing::FixedSizeTextures textures;
  TextKit kit{stage, textures, std::string(SOLITAIRE_SOURCE_DIR) + "/src/app/glyphkit/testdata"};

  DisplayText make(const std::string& text, double x = 100, double y = 50) {
    TextOptions options;
    options.text = text;
    options.font = "tiny";
    options.fontSize = 40;  // scale 2
    options.x = x;
    options.y = y;
    return kit.newText(options);
  }
};

// Each glyph image stands where the layout put it, top-left anchored and scaled.
void expectMirrorsLayout(const DisplayText& text) {
  const auto& glyphs = text.layout()->glyphs();
  // A fatal check, since the loop uses the glyph count to index the group's children.
  ASSERT_EQ(text.numChildren(), static_cast<int>(glyphs.size()));
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const platform::DisplayObject image = text.raw().child(static_cast<int>(i));
    EXPECT_DOUBLE_EQ(image.x(), glyphs[i].x);
    EXPECT_DOUBLE_EQ(image.y(), glyphs[i].y);
    EXPECT_DOUBLE_EQ(image.anchorX(), 0);
    EXPECT_DOUBLE_EQ(image.anchorY(), 0);
    EXPECT_DOUBLE_EQ(image.xScale(), glyphs[i].scale);
    EXPECT_DOUBLE_EQ(image.contentWidth(), glyphs[i].width());
    EXPECT_DOUBLE_EQ(image.contentHeight(), glyphs[i].height());
  }
}

TEST_F(DisplayTextTest, GlyphImagesStandAsTheLayoutPlacesThem) {
  const DisplayText text = make("A BĄ");  // Ą is not in the font; the space draws nothing
  // Four characters give two images: the space and the missing letter take no child, so B is child
  // 1 and not child 2.
  ASSERT_EQ(text.numChildren(), 2);
  EXPECT_EQ(text.raw().child(0).name(), "A");
  EXPECT_EQ(text.raw().child(1).name(), "B");
  expectMirrorsLayout(text);
  // The default anchor centres the glyph block's box on the text's position.
  const platform::Rect box = text.raw().contentBounds();
  const GlyphBounds local = glyphBounds(text.layout()->glyphs());
  EXPECT_DOUBLE_EQ(box.x, 100 + local.left);
  EXPECT_DOUBLE_EQ(box.y, 50 + local.top);
  EXPECT_DOUBLE_EQ(box.width, local.width());
  // The drawn pixels may sit off centre by the first glyph's offset, one font pixel or 2 units at
  // scale 2, hence the tolerance.
  EXPECT_NEAR(box.x + box.width / 2, 100, 2.0);
}

TEST_F(DisplayTextTest, ChangingTheTextLaysItOutAgain) {
  DisplayText text = make("AB");
  text.setText("ZAVA");
  EXPECT_EQ(text.numChildren(), 4);
  EXPECT_EQ(text.raw().child(3).name(), "A");
  expectMirrorsLayout(text);

  text.setWidth(480);
  text.setAlign(TextAlign::Right);
  expectMirrorsLayout(text);
  text.setText(std::nullopt);
  EXPECT_EQ(text.numChildren(), 0);
}

TEST_F(DisplayTextTest, MovingMovesTheGroupAndNotTheGlyphs) {
  DisplayText text = make("AB");
  const double firstX = text.raw().child(0).x();
  text.setPosition(300, 200);
  EXPECT_DOUBLE_EQ(text.raw().x(), 300);
  EXPECT_DOUBLE_EQ(text.raw().y(), 200);
  EXPECT_DOUBLE_EQ(text.x(), 300);
  EXPECT_DOUBLE_EQ(text.raw().child(0).x(), firstX);
}

TEST_F(DisplayTextTest, WritesAfterRemovalAreHarmless) {
  DisplayText text = make("AB");
  platform::DisplayObject group = text.raw();
  // Removal goes through a second handle, yet the text's own handle must turn dead as well.
  group.removeSelf();
  text.setText("BBB");
  text.setX(3);
  EXPECT_FALSE(text.raw().alive());
  EXPECT_EQ(text.text(), "BBB");
  // Neither write may bring the group back as a new layer.
  EXPECT_EQ(stage.numLayers(), 0);
}

TEST_F(DisplayTextTest, AnUnreadableFontDrawsNothing) {
  TextOptions options;
  options.text = "AB";
  options.font = "no_such_font";
  const DisplayText text = kit.newText(options);
  EXPECT_TRUE(text.raw().alive());
  EXPECT_EQ(text.numChildren(), 0);
}

TEST_F(DisplayTextTest, TextsOfOneFontShareItsPages) {
  const DisplayText a = make("A");
  const DisplayText b = make("B");
  // This counts the fonts loaded by name: both texts ask for "tiny", so a second entry would mean
  // a second load.
  EXPECT_EQ(kit.fonts().cache.size(), 1u);
}

}  // namespace
}  // namespace sol
