/*
 * The layout is tested without any display: texts in the fixture font are written to and their
 * glyph positions compared with values worked out by hand. The font is drawn at size 20, so
 * fontSize 20 gives scale 1 and positions read directly as font pixels. Each test guards one
 * promise of the setters, such as repeatable alignment or a call to the listener.
 */
#include "app/glyphkit/bitmap_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/glyphkit/fixture_font.h"

namespace sol {
namespace {

class BitmapTextTest : public ::testing::Test {
 protected:
  BitmapText make(TextOptions options) {
    options.font = "tiny";
    return kit_.newText(options);
  }
  static std::vector<double> xs(const BitmapText& text) {
    std::vector<double> out;
    for (const GlyphImage& g : text.glyphs()) out.push_back(g.x);
    return out;
  }

 private:
  Glyphkit kit_ = testing::fixtureGlyphkit();
};

TEST_F(BitmapTextTest, AbsentOrEmptyTextHasNoGlyphs) {
  for (const auto& text : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
    // Width and right alignment are set so that aligning an empty glyph list is exercised too.
    const BitmapText t = make({.text = text, .width = 100.0, .align = TextAlign::Right});
    EXPECT_EQ(t.numChildren(), 0u);
    EXPECT_DOUBLE_EQ(t.width(), 0);
  }
}

TEST_F(BitmapTextTest, DefaultsAndReportedSize) {
  const BitmapText t = make({.text = "AB"});
  EXPECT_DOUBLE_EQ(t.fontSize(), 24);
  EXPECT_EQ(t.align(), TextAlign::Left);
  // Size 24 over 20 gives scale 1.2, so "AB", 20 by 16 font pixels, measures 24 by 19.2 units.
  EXPECT_DOUBLE_EQ(t.width(), 20 * 1.2);
  EXPECT_DOUBLE_EQ(t.height(), 16 * 1.2);
  EXPECT_DOUBLE_EQ(t.glyphs()[0].x, -t.width() / 2 + 1.2) << "centred on its own glyph box";
}

TEST_F(BitmapTextTest, MovingLeavesTheGlyphsWhereTheyStand) {
  BitmapText t = make({.text = "AB", .x = 5, .fontSize = 20});
  const auto before = xs(t);
  t.setX(50);
  t.setY(7);
  EXPECT_DOUBLE_EQ(t.x(), 50);
  EXPECT_DOUBLE_EQ(t.y(), 7);
  EXPECT_EQ(xs(t), before);
}

TEST_F(BitmapTextTest, NewTextKeepsAlignmentAndAnchor) {
  BitmapText t = make({.text = "A", .width = 100.0, .fontSize = 20, .align = TextAlign::Right});
  // With the anchor at the left edge the box runs from 0 to 100, so right-aligned text must end at
  // 100.
  t.setAnchorX(0);
  t.setText("AB");
  ASSERT_EQ(t.numChildren(), 2u);
  const GlyphImage& last = t.glyphs().back();
  EXPECT_DOUBLE_EQ(last.x + last.width(), 100);
}

TEST_F(BitmapTextTest, RepeatedAlignWritesDoNotAddUp) {
  BitmapText t = make({.text = "AB", .width = 100.0, .fontSize = 20});
  t.setAlign(TextAlign::Right);
  const auto once = xs(t);
  t.setAlign(TextAlign::Right);
  EXPECT_EQ(xs(t), once);
  t.setAlign(TextAlign::Left);
  // The centred box starts at -50 and A is drawn one pixel in, at -49; B stands 11 further on. Any
  // shift left over from the right alignment would show here.
  EXPECT_EQ(xs(t), (std::vector<double>{-49, -38}));
}

TEST_F(BitmapTextTest, SizeAndWidthWritesRender) {
  BitmapText t = make({.text = "AB", .fontSize = 20});
  t.setFontSize(10);
  EXPECT_DOUBLE_EQ(t.width(), 10);
  t.setWidth(100.0);
  // At scale 0.5 the one-pixel offset is 0.5, counted from the box's left edge at -50.
  EXPECT_DOUBLE_EQ(t.glyphs()[0].x, 0.5 - 50);
}

TEST_F(BitmapTextTest, EveryWriteTellsTheListener) {
  BitmapText t = make({.text = "AB"});
  int calls = 0;
  t.setChangeListener([&](const BitmapText&) { ++calls; });
  t.setText("B");
  t.setX(3);
  t.setAlign(TextAlign::Center);
  // The listener came after construction, so only the three writes count, including the move that
  // leaves the glyphs alone.
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace sol
