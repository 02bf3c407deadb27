#include "app/state/app_state.h"

#include <gtest/gtest.h>

namespace sol {
namespace {

TEST(App, StartsWithTheStartValues) {
  platform::SeededRandom random(1);
  App app(random);
  EXPECT_EQ(app.settings, Settings{});
  EXPECT_EQ(app.settings.cardSize, "large");
  EXPECT_EQ(app.settings.cardReversePickedByUser, "rev_default_4");
  EXPECT_EQ(app.settings.pickedBackground, "hud_background_green");
  EXPECT_TRUE(app.settings.music && app.settings.sounds && app.settings.movementanimations &&
              app.settings.hints);
  EXPECT_FALSE(app.settings.didUserRate || app.settings.controlsTut);
  EXPECT_FALSE(app.settings.visibilityTut.has_value());
  EXPECT_TRUE(app.currentTableConfiguration.isEmpty());
  EXPECT_EQ(app.location, "");

  EXPECT_EQ(app.gatheredData.expPoints, 1);
  EXPECT_FALSE(app.gatheredData.tutorial_1_shown);
  ASSERT_EQ(app.gatheredData.games.size(), 32u);
  EXPECT_EQ(app.gatheredData.games.at("montana"), GameStatistics{});
  EXPECT_EQ(GameStatistics{}.stars, (std::array<bool, 5>{false, false, false, false, false}));

  ASSERT_EQ(app.achievData.size(), 17u);
  EXPECT_EQ(app.achievData.at("achievement_1_2"), (AchievementRecord{false, false, 0, 15, 20}));
  EXPECT_EQ(app.achievData.at("achievement_5_1"), (AchievementRecord{false, false, 0, 1, std::nullopt}));
  EXPECT_EQ(app.achievData.begin()->first, "achievement_1_1");
  EXPECT_EQ(app.achievData.rbegin()->first, "achievement_5_1");
}

}  // namespace
}  // namespace sol
