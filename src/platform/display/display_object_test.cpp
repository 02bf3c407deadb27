/*
 * Exercises the display list through a real Stage and the handles it returns, checking stacking,
 * ownership, sprite frames and bounds by what those handles report. Every test builds its own
 * Stage, whose tree keeps the objects alive while the handles only refer to them. Stacking order
 * is compared as lists of names, bottom first.
 */
#include "platform/display/display_object.h"

#include <gtest/gtest.h>

#include "platform/display/stage.h"

namespace platform {
namespace {

std::vector<std::string> childNames(const DisplayObject& group) {
  std::vector<std::string> names;
  for (int i = 0; i < group.numChildren(); ++i) {
    names.push_back(group.child(i).name());
  }
  return names;
}

DisplayObject named(DisplayObject object, const std::string& name) {
  object.setName(name);
  return object;
}

TEST(DisplayObject, NewLayersStackAboveEveryExistingLayer) {
  Stage stage;
  const DisplayObject first = named(stage.newGroup(), "first");
  const DisplayObject second = named(stage.newGroup(), "second");
  ASSERT_EQ(stage.numLayers(), 2);
  EXPECT_EQ(stage.layer(0), first);
  EXPECT_EQ(stage.layer(1), second);
  // A layer hangs from the stage's root, yet parent() reports no object rather than handing out
  // the root.
  EXPECT_TRUE(first.parent().isNull());
}

TEST(DisplayObject, InsertMovesRestacksAndRefusesCycles) {
  Stage stage;
  DisplayObject group = stage.newGroup();
  DisplayObject other = stage.newGroup();
  const DisplayObject a = named(stage.newRect(group, 0, 0, 1, 1), "a");
  const DisplayObject b = named(stage.newRect(group, 0, 0, 1, 1), "b");
  DisplayObject c = named(stage.newRect(other, 0, 0, 1, 1), "c");
  group.insert(0, c);
  EXPECT_EQ(childNames(group), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(other.numChildren(), 0);
  EXPECT_EQ(c.parent(), group);
  c.toFront();
  EXPECT_EQ(childNames(group), (std::vector<std::string>{"a", "b", "c"}));
  DisplayObject(b).toBack();
  EXPECT_EQ(childNames(group), (std::vector<std::string>{"b", "a", "c"}));
  group.insert(99, a);  // index clamps to the top
  EXPECT_EQ(childNames(group), (std::vector<std::string>{"b", "c", "a"}));
  DisplayObject inner = stage.newGroup(group);
  // group already holds inner, so this insert would close a loop; it is refused and both layers
  // stay in place.
  inner.insert(group);  // a group cannot go inside itself
  EXPECT_EQ(inner.numChildren(), 0);
  EXPECT_EQ(stage.numLayers(), 2);
}

TEST(DisplayObject, RemovalKillsHandlesOfTheWholeSubtree) {
  Stage stage;
  DisplayObject layer = stage.newGroup();
  DisplayObject inner = stage.newGroup(layer);
  DisplayObject rect = stage.newRect(inner, 5, 5, 10, 10);
  const DisplayObject copy = rect;
  layer.removeSelf();
  EXPECT_FALSE(layer.alive());
  EXPECT_FALSE(inner.alive());
  EXPECT_FALSE(copy.alive());
  // Dead and null must stay distinct: a null parent means the top of the stage, while a dead
  // parent creates nothing.
  EXPECT_FALSE(copy.isNull());
  EXPECT_EQ(stage.numLayers(), 0);
  // Everything on a dead handle is a harmless no-op.
  rect.setX(40);
  rect.removeSelf();
  // The new rectangle starts as a top-level layer and stays there because inner is dead; it is the
  // one layer counted below.
  inner.insert(stage.newRect({}, 0, 0, 1, 1));
  EXPECT_EQ(rect.x(), 0);
  EXPECT_FALSE(stage.newRect(inner, 0, 0, 1, 1).alive());
  EXPECT_EQ(stage.numLayers(), 1);
}

TEST(DisplayObject, SpriteSequencesAndFrames) {
  Stage stage;
  auto texture = std::make_shared<Texture>("sheet.png", 64, 64);
  auto sheet = std::make_shared<ImageSheet>(
      texture, std::vector<SheetFrame>{{0, 0, 10, 10}, {10, 0, 10, 10}, {20, 0, 12, 8}});
  // Sequences list 1-based sheet frames, but setFrame() counts within the sequence: frame 1 of
  // "other" is sheet frame 3.
  DisplayObject sprite = stage.newSprite(
      {}, sheet, {{"button", {1, 2}}, {"other", {3}}});
  EXPECT_EQ(sprite.sequence(), "button");
  EXPECT_EQ(sprite.frame(), 1);
  EXPECT_EQ(sprite.width(), 10);
  sprite.setFrame(2);
  EXPECT_EQ(sprite.frame(), 2);
  sprite.setFrame(3);  // beyond the sequence: ignored
  EXPECT_EQ(sprite.frame(), 2);
  sprite.setSequence("other");
  EXPECT_EQ(sprite.sequence(), "other");
  EXPECT_EQ(sprite.frame(), 1);
  sprite.setSequence("missing");
  EXPECT_EQ(sprite.sequence(), "other");
}

TEST(DisplayObject, BoundsFollowAnchorsScaleAndGroups) {
  Stage stage;
  DisplayObject group = stage.newGroup();
  group.setPosition(100, 50);
  DisplayObject rect = stage.newRect(group, 10, 20, 40, 20);
  rect.setAnchor(0, 0);
  rect.setScale(2, 1);
  // Anchor (0, 0) puts the top-left corner at the rectangle's position: x = 100 + 10, y = 50 + 20,
  // and the width is 40 * 2 = 80.
  const Rect bounds = rect.contentBounds();
  EXPECT_DOUBLE_EQ(bounds.x, 110);
  EXPECT_DOUBLE_EQ(bounds.y, 70);
  EXPECT_DOUBLE_EQ(bounds.width, 80);
  EXPECT_DOUBLE_EQ(bounds.height, 20);
  EXPECT_DOUBLE_EQ(rect.contentWidth(), 80);
  EXPECT_DOUBLE_EQ(group.width(), 80);
  // Scale applies before the offsets: 5 * 2 + 10 + 100 = 120 and 5 * 1 + 20 + 50 = 75.
  const Point stagePoint = rect.localToContent({5, 5});
  EXPECT_DOUBLE_EQ(stagePoint.x, 120);
  EXPECT_DOUBLE_EQ(stagePoint.y, 75);
  const Point back = rect.contentToLocal(stagePoint);
  EXPECT_NEAR(back.x, 5, 1e-9);
  EXPECT_NEAR(back.y, 5, 1e-9);
  // The rectangle itself stays visible; a hidden ancestor alone empties its bounds.
  group.setVisible(false);
  EXPECT_TRUE(rect.contentBounds().empty());
}

}  // namespace
}  // namespace platform
