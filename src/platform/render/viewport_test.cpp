#include "platform/render/viewport.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct FitCase {
  int windowWidth;
  int windowHeight;
  double scale;
  double actualWidth;
  double actualHeight;
  const char* suffix;
};

TEST(Viewport, FitsUniformlyWithLetterbox) {
  const FitCase cases[] = {
      {480, 320, 1, 480, 320, ""},
      {960, 640, 2, 480, 320, "@2x"},
      {1280, 720, 2.25, 568.888888888889, 320, "@2x"},  // wider: bars left and right
      {800, 800, 800.0 / 480, 480, 480, ""},            // taller: bars above and below
  };
  for (const FitCase& c : cases) {
    const Viewport viewport = Viewport::fit(c.windowWidth, c.windowHeight);
    EXPECT_NEAR(viewport.contentScale, c.scale, 1e-9) << c.windowWidth << "x" << c.windowHeight;
    EXPECT_NEAR(viewport.actualContentWidth, c.actualWidth, 1e-9);
    EXPECT_NEAR(viewport.actualContentHeight, c.actualHeight, 1e-9);
    EXPECT_EQ(viewport.imageSuffix(), c.suffix);
  }
}

TEST(Viewport, WindowPointsMapToTheCentredDesignSpace) {
  const Viewport viewport = Viewport::fit(1280, 720);
  const Point topLeft = viewport.windowToStage({0, 0});
  EXPECT_NEAR(topLeft.x, -(568.888888888889 - 480) / 2, 1e-9);
  EXPECT_NEAR(topLeft.y, 0, 1e-9);
  const Point centre = viewport.windowToStage({640, 360});
  EXPECT_NEAR(centre.x, 240, 1e-9);
  EXPECT_NEAR(centre.y, 160, 1e-9);
  const Point back = viewport.stageToWindow(centre);
  EXPECT_NEAR(back.x, 640, 1e-9);
}

}  // namespace
}  // namespace platform
