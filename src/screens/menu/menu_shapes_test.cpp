// The menu at every window shape it is laid out for, and beyond them: the
// cards keep clear of the top bar and everything stays on screen.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/display/screen_shapes_test_support.h"
#include "screens/menu/main_menu.h"
#include "screens/menu/menu_test_support.h"

namespace sol {
namespace {

using testing::inside;
using testing::kWindowShapes;
using testing::screenBox;
using testing::WindowShape;

// What the top bar shows: its four buttons, the experience bar and its marker.
std::vector<platform::Rect> topBarBoxes(const testing::MenuTestApp& t) {
  std::vector<platform::Rect> boxes{t.app->menuView.expBar.expBarFrame.contentBounds(),
                                    t.menu.levelCountBk.contentBounds()};
  const platform::DisplayObject group = t.app->layers.mainGameGroup;
  for (int i = 0; i < group.numChildren(); ++i) {
    const platform::DisplayObject object = group.child(i);
    for (const char* funct : {"settings", "stats", "achievements", "rate"}) {
      if (object.name() == funct) boxes.push_back(object.contentBounds());
    }
  }
  return boxes;
}

// Builds the menu afresh in every window shape and hands it over with the
// visible screen's box.
void onEveryShape(const std::function<void(testing::MenuTestApp&, const platform::Rect& screen)>& check) {
  for (const WindowShape& shape : kWindowShapes) {
    SCOPED_TRACE(shape.name);
    testing::MenuTestApp t(shape.windowWidth, shape.windowHeight);
    showOptions(t.menu);
    check(t, screenBox(t.platform().viewport()));
  }
}

TEST(MenuShapes, TheCardsKeepClearOfTheTopBarAndOnScreen) {
  onEveryShape([](testing::MenuTestApp& t, const platform::Rect& screen) {
    const std::vector<platform::Rect> bar = topBarBoxes(t);
    ASSERT_EQ(bar.size(), 6u);
    double barBottom = screen.y;
    for (const platform::Rect& box : bar) {
      EXPECT_TRUE(inside(box, screen)) << "a top-bar piece leaves the screen";
      barBottom = std::max(barBottom, box.bottom());
    }
    const platform::DisplayObject carousel = t.app->menuView.menuScrollView->group();
    const double carouselBottom = carousel.y() + 0.8 * screen.height;
    for (const MenuCard& card : t.menu.optionButton) {
      const platform::Rect box = testing::laidOutBox(card.picture);
      EXPECT_GT(box.y, barBottom) << card.funct << " reaches up into the top bar";
      EXPECT_GE(box.y, carousel.y()) << card.funct << " is cut by the carousel's top";
      EXPECT_LE(box.bottom(), std::min(carouselBottom, screen.bottom())) << card.funct << " is cut at the bottom";
      for (const platform::DisplayObject& star : card.stars) {
        if (!star.isNull()) {
          EXPECT_GT(testing::laidOutBox(star).y, barBottom) << card.funct << "'s stars";
        }
      }
    }
  });
}

// The carousel hides only what leaves the screen: a card that lies wholly
// on screen takes a tap right inside either side edge.
TEST(MenuShapes, ACardWhollyOnScreenTakesTapsAtBothEdges) {
  onEveryShape([](testing::MenuTestApp& t, const platform::Rect& screen) {
    int tapped = 0;
    for (const MenuCard& card : t.menu.optionButton) {
      const platform::Rect box = testing::laidOutBox(card.picture);
      if (card.isUnlocked || !inside(box, screen)) continue;  // an open card would deal its game
      for (const double x : {box.x + 2, box.right() - 2}) {
        t.hookCalls.clear();
        t.run.tap(x, box.y + box.height / 2);
        EXPECT_EQ(t.hookCalls.size(), 1u) << card.funct << " at x " << x;
        if (t.hookCalls.size() == 1) {
          EXPECT_EQ(t.hookCalls[0].rfind("showLockedInfoScreen", 0), 0u);
        }
      }
      ++tapped;
    }
    EXPECT_GE(tapped, 4);
  });
}

// The 3:2 layout is the one every other shape adapts: there, the rows stand
// where they stand on a 480 x 320 screen, and they stay at that height on
// the taller and the wider screens.
TEST(MenuShapes, TheRowsStandAtTheHeightTheyHaveAtThreeToTwo) {
  testing::MenuTestApp reference;
  showOptions(reference.menu);
  const double top = testing::laidOutBox(reference.menu.optionButton[0].picture).y;
  const double bottom = testing::laidOutBox(reference.menu.optionButton[1].picture).y;
  onEveryShape([top, bottom](testing::MenuTestApp& t, const platform::Rect&) {
    EXPECT_NEAR(testing::laidOutBox(t.menu.optionButton[0].picture).y, top, 1e-9);
    EXPECT_NEAR(testing::laidOutBox(t.menu.optionButton[1].picture).y, bottom, 1e-9);
  });
}

}  // namespace
}  // namespace sol
