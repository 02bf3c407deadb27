/*
 * A small hand-made sheet, with no files behind it, checks that frame numbers, trim data and names
 * survive the step from description to platform sheet. Both tests build it through
 * twoButtonSheet(), whose frames and sequences are chosen so that mix-ups show in the sizes.
 */
#include "app/display/sheet_binding.h"

#include <gtest/gtest.h>

namespace sol {
namespace {

BoundSheet twoButtonSheet() {
  SheetData data;
  // The pressed button is trimmed: 96 of its 100 pixels are stored, starting 2 from the left.
  data.frames = {{"b_idle", 0, 0, 100, 40, 0, 0, 100, 40},
                 {"b_pressed", 100, 0, 96, 40, 2, 0, 100, 40},
                 {"dot", 0, 40, 8, 8, 0, 0, 8, 8}};
  data.sheetContentWidth = 256;
  data.sheetContentHeight = 64;
  // The small dot comes first on purpose: a sprite sized by its first sequence would be 8 wide
  // instead of 100.
  auto info = std::make_shared<const SheetInfo>(std::move(data), std::vector<SheetSequence>{
                                                                     {"dot_only", {3}, 0, 0},
                                                                     {"button", {1, 2}, 0, 0},
                                                                 });
  auto atlas = std::make_shared<const platform::Texture>("atlas.png", 256, 64);
  // The first member takes a copy of info, because the second is evaluated after it and still
  // reads *info.
  return {info, newImageSheet(*info, atlas)};
}

TEST(SheetBinding, FramesKeepTheirIndexesAndTrim) {
  const BoundSheet sheet = twoButtonSheet();
  ASSERT_EQ(sheet.sheet->frameCount(), 3);
  const auto pressed = sheet.sheet->frame(2);
  ASSERT_TRUE(pressed.has_value());
  EXPECT_EQ(pressed->x, 100);
  EXPECT_EQ(pressed->width, 96);
  EXPECT_EQ(pressed->sourceX, 2);
  EXPECT_EQ(pressed->fullWidth(), 100);
}

TEST(SheetBinding, ImagesAndSpritesByName) {
  platform::Stage stage;
  const BoundSheet sheet = twoButtonSheet();
  platform::DisplayObject dot = newFrameImage(stage, {}, sheet, "dot", 30, 20);
  EXPECT_DOUBLE_EQ(dot.width(), 30);
  EXPECT_DOUBLE_EQ(dot.height(), 20);

  platform::DisplayObject button = newSequenceSprite(stage, {}, sheet, "button");
  EXPECT_EQ(button.sequence(), "button");
  EXPECT_EQ(button.frame(), 1);
  button.setFrame(2);
  EXPECT_EQ(button.frame(), 2);
  EXPECT_DOUBLE_EQ(button.width(), 100);

  EXPECT_FALSE(newFrameImage(stage, {}, sheet, "c10_D", 10, 10).alive());
  EXPECT_FALSE(newSequenceSprite(stage, {}, sheet, "no_such").alive());
  // Only the dot and the button became layers; the two failed lookups added none.
  EXPECT_EQ(stage.numLayers(), 2);
}

}  // namespace
}  // namespace sol
