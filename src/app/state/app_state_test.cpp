/*
 * Pins down what a freshly made App holds, how the card size setting selects geometry and card
 * sheet, and which name each location carries in usage events. The App tests and the card size
 * test build their own App from a seeded random source and quiet links, without a platform, so
 * nothing here needs a display.
 */
#include "app/state/app_state.h"

#include "registry/game_list.h"
#include "app/state/card_size.h"
#include "app/state/quiet_hooks.h"

#include <gtest/gtest.h>

namespace sol {
namespace {

TEST(App, StartsWithTheStartValues) {
  // The app keeps references to the random source and the linked objects, so both are declared
  // before it and destroyed after it.
  platform::SeededRandom random(1);
  QuietHooks quiet;
  App app(random, quiet.links());
  // Comparing with a default Settings would not notice a changed default, so the values that
  // matter are also spelled out below.
  EXPECT_EQ(app.saved.settings, Settings{});
  EXPECT_EQ(app.saved.settings.cardSize, "large");
  EXPECT_EQ(app.saved.settings.cardReversePickedByUser, "rev_default_4");
  EXPECT_EQ(app.saved.settings.pickedBackground, "hud_background_green");
  EXPECT_TRUE(app.saved.settings.music && app.saved.settings.sounds && app.saved.settings.movementanimations &&
              app.saved.settings.hints);
  EXPECT_FALSE(app.saved.settings.didUserRate || app.saved.settings.controlsTut);
  // An optional: unset is a state of its own, distinct from false.
  EXPECT_FALSE(app.saved.settings.visibilityTut.has_value());
  EXPECT_TRUE(app.saved.currentTableConfiguration.isEmpty());
  EXPECT_EQ(app.location, Location::loading);

  EXPECT_EQ(app.saved.gatheredData.expPoints, 1);
  EXPECT_FALSE(app.saved.gatheredData.tutorial_1_shown);
  ASSERT_EQ(app.saved.gatheredData.games.size(), gameRows.size()) << "one record per game";
  EXPECT_EQ(app.saved.gatheredData.games.at(GameId::montana), GameStatistics{});
  EXPECT_EQ(GameStatistics{}.stars, (std::array<bool, 5>{false, false, false, false, false}));

  ASSERT_EQ(app.saved.achievData.size(), 17u);
  EXPECT_EQ(app.saved.achievData.at("achievement_1_2"), (AchievementRecord{false, false, 0, 15, 20}));
  EXPECT_EQ(app.saved.achievData.at("achievement_5_1"), (AchievementRecord{false, false, 0, 1, std::nullopt}));
  // The container iterates in key order, so its first and last keys mark the range of names.
  EXPECT_EQ(app.saved.achievData.begin()->first, "achievement_1_1");
  EXPECT_EQ(app.saved.achievData.rbegin()->first, "achievement_5_1");
}

TEST(App, StartsWithTheLayoutValuesAndNoLayers) {
  platform::SeededRandom random(1);
  QuietHooks quiet;
  const App app(random, quiet.links());
  EXPECT_EQ(app.layout.cW, 480);
  EXPECT_EQ(app.layout.cH, 320);
  EXPECT_EQ(app.layout.scor, 1);
  // Compared as an optional because an empty one means something else: it is unset once the scene
  // has been entered.
  EXPECT_EQ(app.initialSequenceFinished, std::optional<bool>(false));
  EXPECT_FALSE(app.faPassed || app.transiting || app.menuView.expBar.expBarAnimating);
  EXPECT_EQ(app.menuView.expBar.shownLevel, 1);
  EXPECT_TRUE(app.layers.mainGameGroup.isNull() && app.layers.popupsOverlayGroup.isNull() &&
              app.layers.cardMoveGroup.isNull());
  EXPECT_EQ((std::array{app.textSizes.smallBodySize, app.textSizes.basicBodySize, app.textSizes.mediumHeaderSize,
                        app.textSizes.menuCardsHeaderSize, app.textSizes.bigBodySize, app.textSizes.basicHeaderSize,
                        app.textSizes.bigHeaderSize}),
            (std::array{8.0, 9.0, 10.0, 10.0, 11.0, 13.0, 14.0}));
}

TEST(ReturnCardSize, FollowsTheCardSizeSetting) {
  platform::SeededRandom random(1);
  QuietHooks quiet;
  App app(random, quiet.links());
  // Two separate empty sheets are enough, because shared pointers compare by address and so tell
  // which sheet was chosen.
  app.art.cardsSheetNormal.info = std::make_shared<const SheetInfo>();
  app.art.cardsSheetSmall.info = std::make_shared<const SheetInfo>();

  app.saved.settings.cardSize = "small";
  returnCardSize(app.saved.settings, app.layout, app.art);
  EXPECT_EQ(app.layout.cardOverlap, 0.25);
  EXPECT_EQ(app.layout.cardHR, 1.225);
  EXPECT_EQ(app.art.cardsSheet.info, app.art.cardsSheetSmall.info);

  // Tried while "small" is in force, whose values all differ from those of "large"; a fallback to
  // the default size would therefore show.
  app.saved.settings.cardSize = "medium";  // unknown: nothing changes
  returnCardSize(app.saved.settings, app.layout, app.art);
  EXPECT_EQ(app.layout.cardHR, 1.225);
  EXPECT_EQ(app.art.cardsSheet.info, app.art.cardsSheetSmall.info);

  app.saved.settings.cardSize = "large";
  returnCardSize(app.saved.settings, app.layout, app.art);
  EXPECT_EQ(app.layout.cardOverlap, 0.2);
  EXPECT_EQ(app.layout.cardHR, 1.325);
  EXPECT_EQ(app.art.cardsSheet.info, app.art.cardsSheetNormal.info);
}

TEST(Location, UsageEventsCarryTheNamesTheyAlwaysHad) {
  // The names do not follow the enumerators: game is "ingame", winAnimation is "endanim", and
  // loading has an empty name. Renaming an enumerator must leave these strings alone.
  const std::pair<Location, std::string_view> names[] = {
      {Location::loading, ""},
      {Location::mainMenu, "main"},
      {Location::game, "ingame"},
      {Location::winAnimation, "endanim"},
      {Location::winningScreen, "winningScreen"},
  };
  for (const auto& [where, name] : names) EXPECT_EQ(locationName(where), name);
}

}  // namespace
}  // namespace sol
