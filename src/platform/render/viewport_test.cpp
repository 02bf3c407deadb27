/*
 * Checks how a window's pixel size becomes a content area, a scale and bars, and how points travel
 * between window pixels and the 480 x 320 design space. The tests build a viewport with fit(),
 * which picks the area from the window's shape, or with fitArea(), which is given the area.
 * Expected values are worked out by hand from the scale, the bar sizes and the design space's
 * centred place in the area.
 */
#include "platform/render/viewport.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// One window size with the viewport expected for it. Actual sizes are in design units and the bars
// in window pixels, so a bar is (window - actual * scale) / 2.
struct FitCase {
  int windowWidth;
  int windowHeight;
  double scale;
  double actualWidth;   // the content area the window lays out
  double actualHeight;
  double areaLeft;      // width of the left bar, pixels
  double areaTop;       // height of the top bar, pixels
  const char* suffix;
};

TEST(Viewport, ContentAreaKeepsAnAspectBetweenFourThirdsAndPhoneWidest) {
  const double widest = 320 * 19.5 / 9;  // 693.33
  // In these rows the scale is the smaller of width / 480 and height / 320: 1280 x 720 gives
  // min(2.67, 2.25) = 2.25, and 1280 / 2.25 = 568.89 units across.
  const FitCase cases[] = {
      {480, 320, 1, 480, 320, 0, 0, ""},
      {960, 640, 2, 480, 320, 0, 0, "@2x"},
      {1280, 720, 2.25, 568.888888888889, 320, 0, 0, "@2x"},  // 16:9: wider area, no bars
      {640, 480, 640.0 / 480, 480, 360, 0, 0, ""},            // 4:3: taller area, no bars
      {1950, 900, 900.0 / 320, widest, 320, 0, 0, "@2x"},     // 19.5:9 exactly
      // Wider than 19.5:9: bars left and right.
      {2000, 400, 1.25, widest, 320, (2000 - widest * 1.25) / 2, 0, ""},
      // Taller than 4:3 (a portrait window): bars above and below.
      {480, 800, 1, 480, 360, 0, (800 - 360) / 2.0, ""},
      {800, 800, 800.0 / 480, 480, 360, 0, 100, ""},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.windowWidth << "x" << c.windowHeight);
    const Viewport viewport = Viewport::fit(c.windowWidth, c.windowHeight);
    EXPECT_NEAR(viewport.contentScale, c.scale, 1e-9);
    EXPECT_NEAR(viewport.actualContentWidth, c.actualWidth, 1e-9);
    EXPECT_NEAR(viewport.actualContentHeight, c.actualHeight, 1e-9);
    EXPECT_NEAR(viewport.areaLeft, c.areaLeft, 1e-9);
    EXPECT_NEAR(viewport.areaTop, c.areaTop, 1e-9);
    EXPECT_EQ(viewport.imageSuffix(), c.suffix);
    const Rect area = viewport.areaInWindow();
    // The left edge plus the right edge equals the window width just when both bars are equally
    // wide.
    EXPECT_NEAR(area.x + area.right(), c.windowWidth, 1e-9) << "centred across";
    EXPECT_NEAR(area.y + area.bottom(), c.windowHeight, 1e-9) << "centred down";
  }
}

TEST(Viewport, WindowPointsMapToTheCentredDesignSpace) {
  const Viewport viewport = Viewport::fit(1280, 720);
  const Point topLeft = viewport.windowToStage({0, 0});
  // The area is 88.89 units wider than the design, half of it on either side, so the window's left
  // edge lies at x = -44.44.
  EXPECT_NEAR(topLeft.x, -(568.888888888889 - 480) / 2, 1e-9);
  EXPECT_NEAR(topLeft.y, 0, 1e-9);
  const Point centre = viewport.windowToStage({640, 360});
  EXPECT_NEAR(centre.x, 240, 1e-9);
  EXPECT_NEAR(centre.y, 160, 1e-9);
  const Point back = viewport.stageToWindow(centre);
  EXPECT_NEAR(back.x, 640, 1e-9);
}

TEST(Viewport, BarsLieOutsideTheContentArea) {
  // 480 x 800: the area is 480 x 360 from y = 220 to 580.
  const Viewport tall = Viewport::fit(480, 800);
  // The area is 360 units high for a design of 320, which leaves 20 above it: pixel 220 is the
  // area's top, at -20.
  EXPECT_NEAR(tall.windowToStage({0, 220}).y, -20, 1e-9) << "top of the area";
  EXPECT_NEAR(tall.windowToStage({0, 580}).y, 340, 1e-9) << "bottom of the area";
  EXPECT_NEAR(tall.stageToWindow({240, 160}).y, 400, 1e-9) << "design centre at the window centre";
  const Viewport wide = Viewport::fit(2000, 400);
  // Pixel 1000 is 800 units at scale 1.25; less the bar's 453.33 and the 106.67 left of the
  // design, that is 240.
  const Point centre = wide.windowToStage({1000, 200});
  EXPECT_NEAR(centre.x, 240, 1e-9);
  EXPECT_NEAR(centre.y, 160, 1e-9);
  EXPECT_LT(wide.windowToStage({0, 0}).x, wide.screenOriginX) << "the left bar lies beyond the area";
}

TEST(Viewport, AGivenAreaIsKeptInAnyWindow) {
  // The width limits the scale here: 480 / 568 = 0.845 against 800 / 320 = 2.5. The area is then
  // about 270 pixels high, with bars of about 265 above and below.
  const Viewport kept = Viewport::fitArea(480, 800, 568, 320);
  EXPECT_NEAR(kept.contentScale, 480.0 / 568, 1e-9);
  EXPECT_TRUE(kept.sameArea(Viewport::fit(1136, 640)));
  EXPECT_FALSE(kept.sameArea(Viewport::fit(480, 800)));
  EXPECT_NEAR(kept.stageToWindow({240, 160}).y, 400, 1e-9);
}

}  // namespace
}  // namespace platform
