/*
 * Builds small stages out of display objects, flattens them with buildDrawList and checks the
 * resulting commands: their number, order, corners, opacity, clip and keys. The fixture's tests
 * use the plain walk, which starts afresh on each call. The last test keeps one cache through a
 * series of changes and holds its output against that plain walk. Expected positions are worked
 * out by hand in stage units, with rectangles and images centred on their position unless an
 * anchor is set.
 */
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/touch/touch_event.h"

namespace platform {
namespace {

// The tolerance absorbs the rounding that rotation and scaling leave in the corners.
void expectPoint(Point actual, double x, double y) {
  EXPECT_NEAR(actual.x, x, 1e-9);
  EXPECT_NEAR(actual.y, y, 1e-9);
}

class DrawListTest : public ::testing::Test {
 protected:
  // The sheets share the fixture's texture, so a command's texture pointer can be compared with
  // it. An empty list gives a sheet without frames.
  std::shared_ptr<ImageSheet> sheetWith(std::vector<SheetFrame> frames) {
    return std::make_shared<ImageSheet>(texture_, std::move(frames));
  }

  Stage stage_;
  // Made directly with a size, so no image file is needed.
  TexturePtr texture_ = std::make_shared<Texture>("sheet.png", 256, 256);
};

// An anchor, as a fraction of the box, and the top-left corner it should give.
struct AnchorCase {
  double anchorX;
  double anchorY;
  double left;
  double top;
};

TEST_F(DrawListTest, AnchorsPlaceTheBoxAroundThePosition) {
  // The box is 40 x 10 at (100, 50). Anchor (0.5, 0.5) puts its corner at 100 - 20 = 80 and 50 - 5
  // = 45; anchor (1, 1) takes off the whole size and gives (60, 40).
  const AnchorCase cases[] = {{0.5, 0.5, 80, 45}, {0, 0, 100, 50}, {1, 1, 60, 40}, {0, 1, 100, 40}};
  for (const AnchorCase& c : cases) {
    Stage stage;
    DisplayObject rect = stage.newRect({}, 100, 50, 40, 10);
    rect.setAnchor(c.anchorX, c.anchorY);
    const auto commands = buildDrawList(stage);
    // An assertion that ends the test here, because the lines below index into the list.
    ASSERT_EQ(commands.size(), 1u);
    expectPoint(commands[0].quad[0], c.left, c.top);
    expectPoint(commands[0].quad[2], c.left + 40, c.top + 10);
  }
}

TEST_F(DrawListTest, GroupTransformsComposeWithRotationAndScale) {
  DisplayObject group = stage_.newGroup();
  group.setPosition(200, 100);
  group.setRotation(90);  // clockwise: +x turns to +y
  DisplayObject rect = stage_.newRect(group, 10, 0, 4, 2);
  rect.setScale(2, 1);
  const auto commands = buildDrawList(stage_);
  ASSERT_EQ(commands.size(), 1u);
  // In the group: the box spans x 6..14, y -1..1; turned, that is x 199..201, y 106..114.
  expectPoint(commands[0].quad[0], 201, 106);
  // Corners keep their order in the unturned box, so the top-right one, (14, -1) in the group,
  // turns to (1, 14) and lands at (201, 114).
  expectPoint(commands[0].quad[1], 201, 114);
  expectPoint(commands[0].quad[2], 199, 114);
}

TEST_F(DrawListTest, TrimmedFrameIsScaledIntoItsUntrimmedBox) {
  // A 100x50 picture trimmed to the 60x30 rectangle at (10, 5) of it.
  auto sheet = sheetWith({{0, 0, 20, 20}, {30, 40, 60, 30, 10, 5, 100, 50}});
  // Frames count from 1, so 2 picks the trimmed one.
  DisplayObject image = stage_.newImage({}, sheet, 2, 200, 100);
  image.setPosition(100, 50);  // box spans 0..200 x 0..100
  const auto commands = buildDrawList(stage_);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].texture, texture_.get());
  // The source stays in texture pixels, whatever size the image is drawn at.
  EXPECT_DOUBLE_EQ(commands[0].source.x, 30);
  EXPECT_DOUBLE_EQ(commands[0].source.width, 60);
  // The box is twice the untrimmed picture in both directions. The offset (10, 5) becomes (20, 10)
  // and the size 60 x 30 becomes 120 x 60, which ends at (140, 70).
  expectPoint(commands[0].quad[0], 20, 10);
  expectPoint(commands[0].quad[2], 140, 70);
  // The natural size of a trimmed frame is its untrimmed size.
  DisplayObject natural = stage_.newImage({}, sheet, 2);
  EXPECT_DOUBLE_EQ(natural.width(), 100);
  EXPECT_DOUBLE_EQ(natural.height(), 50);
}

TEST_F(DrawListTest, HiddenTransparentAndFramelessObjectsAreSkipped) {
  DisplayObject hiddenGroup = stage_.newGroup();
  stage_.newRect(hiddenGroup, 0, 0, 5, 5);
  hiddenGroup.setVisible(false);
  stage_.newRect({}, 0, 0, 5, 5).setAlpha(0);
  // The sheet has no frames, so there is no source to draw from and the image gives no command.
  stage_.newImage({}, sheetWith({}), 3, 5, 5);
  DisplayObject faded = stage_.newGroup();
  faded.setAlpha(0.5);
  DisplayObject shown = stage_.newRect(faded, 0, 0, 5, 5);
  shown.setFillColor(1, 0, 0, 0.5);
  shown.setName("shown");
  const auto commands = buildDrawList(stage_);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(*commands[0].name, "shown");
  // The group's 0.5 times the fill's 0.5; the rectangle's own alpha is still 1.
  EXPECT_DOUBLE_EQ(commands[0].alpha, 0.25);
  EXPECT_EQ(commands[0].texture, nullptr);
  EXPECT_DOUBLE_EQ(commands[0].colour.green, 0);
}

TEST_F(DrawListTest, MasksClipInStageCoordinatesAndNest) {
  DisplayObject outer = stage_.newGroup();
  outer.setPosition(100, 100);
  outer.setClip({0, 0, 50, 50});
  DisplayObject inner = stage_.newGroup(outer);
  inner.setClip({25, 25, 100, 100});
  stage_.newRect(inner, 30, 30, 4, 4);
  stage_.newRect({}, 0, 0, 4, 4);
  const auto commands = buildDrawList(stage_);
  ASSERT_EQ(commands.size(), 2u);
  ASSERT_TRUE(commands[0].clip.has_value());
  // On the stage the outer clip spans 100 to 150 and the inner one 125 to 225. They overlap from
  // 125 to 150, hence a width of 25.
  EXPECT_DOUBLE_EQ(commands[0].clip->x, 125);
  EXPECT_DOUBLE_EQ(commands[0].clip->width, 25);
  EXPECT_FALSE(commands[1].clip.has_value());
}

TEST_F(DrawListTest, LeavesOutWhatLiesWhollyOutsideItsClip) {
  DisplayObject strip = stage_.newGroup();
  strip.setClip({0, 0, 100, 50});
  stage_.newRect(strip, 50, 25, 10, 10).setName("inside");
  // Spans x 101 to 105. The clip ends at 100 and the margin reaches to 104, so this one stays,
  // while the next starts at 295 and is dropped.
  stage_.newRect(strip, 103, 25, 4, 4).setName("just outside, within the margin");
  stage_.newRect(strip, 300, 25, 10, 10).setName("far outside");
  const auto commands = buildDrawList(stage_);
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(*commands[1].name, "just outside, within the margin");
}

TEST_F(DrawListTest, PaintsInStackingOrder) {
  DisplayObject low = stage_.newGroup();
  DisplayObject high = stage_.newGroup();
  // The upper group is filled first, to show that the order of the groups decides and not the
  // order in which the rectangles were made.
  stage_.newRect(high, 0, 0, 1, 1).setName("high");
  stage_.newRect(low, 0, 0, 1, 1).setName("low");
  const auto commands = buildDrawList(stage_);
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(*commands[0].name, "low");
  EXPECT_EQ(*commands[1].name, "high");
}

// A layer with a card, a second layer with a button; each case changes one
// thing and says whether the frame's picture may differ.
struct ChangeCase {
  const char* what;
  std::function<void(DisplayObject& layer, DisplayObject& card, DisplayObject& button)> change;
  bool changes;
};

TEST_F(DrawListTest, KeysDifferExactlyWhenThePictureMayDiffer) {
  const ChangeCase cases[] = {
      {"nothing", [](auto&, auto&, auto&) {}, false},
      {"the same x again", [](auto&, auto& card, auto&) { card.setX(100); }, false},
      {"a name", [](auto&, auto& card, auto&) { card.setName("renamed"); }, false},
      {"a tap listener", [](auto&, auto& card, auto&) { card.setTapListener([](const TapEvent&) { return true; }); },
       false},
      {"the card's x", [](auto&, auto& card, auto&) { card.setX(101); }, true},
      {"the card's colour", [](auto&, auto& card, auto&) { card.setFillColor(1, 0, 0); }, true},
      {"the layer's alpha", [](auto& layer, auto&, auto&) { layer.setAlpha(0.5); }, true},
      {"the layer's clip", [](auto& layer, auto&, auto&) { layer.setClip({0, 0, 10, 10}); }, true},
      {"the card hidden", [](auto&, auto& card, auto&) { card.setVisible(false); }, true},
      {"the button moved into the card's layer", [](auto& layer, auto&, auto& button) { layer.insert(button); }, true},
      {"the only child to the back", [](auto&, auto&, auto& button) { button.toBack(); }, false},
      {"the button removed", [](auto&, auto&, auto& button) { button.removeSelf(); }, true},
  };
  for (const ChangeCase& c : cases) {
    // A new stage for each case, so that no change carries over into the next.
    Stage stage;
    DisplayObject layer = stage.newGroup();
    DisplayObject card = stage.newRect(layer, 100, 50, 40, 60);
    DisplayObject other = stage.newGroup();
    DisplayObject button = stage.newRect(other, 10, 10, 5, 5);
    // Keys hold plain numbers, so they can be kept across the change; the commands' pointers are
    // only valid until the display list changes.
    const auto before = drawKeys(buildDrawList(stage));
    const auto countBefore = stage.changeCount();
    c.change(layer, card, button);
    const auto after = drawKeys(buildDrawList(stage));
    // Lists of different lengths are unequal too, which covers the cases where an object
    // disappears.
    EXPECT_EQ(before != after, c.changes) << c.what;
    // Checked in one direction only: a change that leaves the picture alone is free to raise the
    // count or not.
    if (c.changes) {
      EXPECT_GT(stage.changeCount(), countBefore) << c.what;
    }
  }
}

TEST_F(DrawListTest, AChangeOfAnAncestorChangesEveryKeyBelowIt) {
  DisplayObject table = stage_.newGroup();
  DisplayObject hud = stage_.newGroup();
  stage_.newRect(table, 0, 0, 1, 1);
  stage_.newRect(table, 5, 5, 1, 1);
  stage_.newRect(hud, 9, 9, 1, 1);
  const auto before = drawKeys(buildDrawList(stage_));
  // Moves the group and touches neither rectangle. Their keys change because a command's stamp is
  // the latest one on its way down from the root; the hud's rectangle is on another branch and
  // keeps its key.
  table.setY(3);
  const auto after = drawKeys(buildDrawList(stage_));
  ASSERT_EQ(after.size(), 3u);
  EXPECT_NE(before[0], after[0]);
  EXPECT_NE(before[1], after[1]);
  EXPECT_EQ(before[2], after[2]);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// What a command draws, for comparing two lists.
bool sameCommand(const DrawCommand& x, const DrawCommand& y) {
  // Compared exactly, without a tolerance: a reused command is a copy, and a rebuilt one goes
  // through the same arithmetic as the fresh walk.
  const bool sameQuad = std::equal(x.quad.begin(), x.quad.end(), y.quad.begin(),
                                   [](Point p, Point q) { return p.x == q.x && p.y == q.y; });
  return x.key == y.key && x.texture == y.texture && sameQuad && x.alpha == y.alpha && x.clip == y.clip &&
         x.source == y.source;
}

// A cached build gives the very list of a fresh walk after every kind of
// change, deep in the tree or above it.
TEST(DrawListCache, BuildsTheListAFreshWalkBuilds) {
  Stage stage;
  DisplayObject outer = stage.newGroup();
  DisplayObject inner = stage.newGroup(outer);
  DisplayObject other = stage.newGroup();
  DisplayObject a = stage.newRect(inner, 10, 10, 5, 5);
  DisplayObject b = stage.newRect(inner, 20, 10, 5, 5);
  DisplayObject c = stage.newRect(other, 30, 30, 5, 5);
  stage.newRect(other, 40, 30, 5, 5);
  // The changes add up on one stage, so their order matters: the inner group has to be hidden
  // before it is shown again, when its old entry must not bring back a stale list. The empty first
  // step fills the cache, and the empty last one builds from it with nothing changed.
  const std::function<void()> changes[] = {
      [] {},
      [&] { a.setX(12); },
      [&] { outer.setPosition(5, 5); },
      [&] { inner.setAlpha(0.5); },
      [&] { other.insert(b); },
      [&] { a.toFront(); },
      [&] { c.toBack(); },
      [&] { outer.setClip({0, 0, 16, 40}); },
      [&] { inner.setVisible(false); },
      [&] { inner.setVisible(true); },
      [&] { stage.newRect(inner, 14, 14, 3, 3); },
      [&] { c.removeSelf(); },
      [&] { other.setRotation(30); },
      [] {},
  };
  // Lives through all the steps; a new cache for each step would have nothing to reuse.
  DrawListCache cache;
  int step = 0;
  for (const auto& change : changes) {
    change();
    const std::vector<DrawCommand> cached = buildDrawList(stage, cache);
    const std::vector<DrawCommand> fresh = buildDrawList(stage);
    // The loop indexes both lists by the fresh one's size, so unequal sizes must stop the test.
    ASSERT_EQ(cached.size(), fresh.size()) << "step " << step;
    for (std::size_t i = 0; i < fresh.size(); ++i) {
      EXPECT_TRUE(sameCommand(cached[i], fresh[i])) << "step " << step << ", command " << i;
    }
    ++step;
  }
  // Equal lists alone would also come from a cache that stored nothing. The few groups here stay
  // far below the 64 entries above which old ones are dropped.
  EXPECT_GT(cache.groups(), 0u);
}

}  // namespace
}  // namespace platform
