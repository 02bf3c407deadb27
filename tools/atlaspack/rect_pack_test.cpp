/*
 * Checks packRectangles on a crowded page, on the place of the tallest rectangle and on lists that
 * do or do not fit.
 */
#include "atlaspack/rect_pack.h"

#include <gtest/gtest.h>

#include <vector>

namespace sol::atlas {
namespace {

// The comparisons are strict, so rectangles that only share an edge do not count as overlapping.
bool overlap(Spot a, Size as, Spot b, Size bs) {
  return a.x < b.x + bs.width && b.x < a.x + as.width && a.y < b.y + bs.height && b.y < a.y + as.height;
}

// Mixed sizes, in an order that is not the packing order, fill most of the page.
TEST(PackRectangles, EveryRectangleLiesOnThePageApartFromTheOthers) {
  std::vector<Size> sizes;
  // Widths run from 4 to 26 and heights from 3 to 21; i = 4 gives 9 x 9, for example.
  for (int i = 0; i < 60; ++i) sizes.push_back({4 + (i * 7) % 23, 3 + (i * 11) % 19});
  const auto spots = packRectangles(sizes, 128, 128);
  ASSERT_TRUE(spots);
  ASSERT_EQ(spots->size(), sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const Spot a = (*spots)[i];
    EXPECT_GE(a.x, 0);
    EXPECT_GE(a.y, 0);
    EXPECT_LE(a.x + sizes[i].width, 128);
    EXPECT_LE(a.y + sizes[i].height, 128);
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(a, sizes[i], (*spots)[j], sizes[j])) << i << " " << j;
  }
  EXPECT_EQ(packRectangles(sizes, 128, 128)->front().x, spots->front().x);  // the same places again
}

TEST(PackRectangles, TheTallestGoesFirstIntoTheTopLeftCorner) {
  // The tall one is second in the input, so this also shows that spots come back by input index.
  const auto spots = packRectangles({{10, 5}, {10, 30}, {10, 5}}, 64, 64);
  ASSERT_TRUE(spots);
  EXPECT_EQ((*spots)[1].x, 0);
  EXPECT_EQ((*spots)[1].y, 0);
}

TEST(PackRectangles, NoneWhenTheyDoNotAllFit) {
  // Two 40s need 80 px across or down, while two 32s below fill the 64 exactly.
  EXPECT_FALSE(packRectangles({{40, 40}, {40, 40}}, 64, 64));
  EXPECT_FALSE(packRectangles({{65, 1}}, 64, 64));
  EXPECT_TRUE(packRectangles({{32, 64}, {32, 64}}, 64, 64));
  EXPECT_TRUE(packRectangles({}, 64, 64)->empty());
}

}  // namespace
}  // namespace sol::atlas
