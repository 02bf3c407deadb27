/*
 * Builds the menu in a test app whose hooks write the calls to other modules into hookCalls, then
 * taps, drags and moves the clock and checks cards, saved data and recorded calls. Most tests set
 * the saved state or the shown level first, because showOptions reads them while building. Several
 * clear hookCalls after the build, so that what is counted comes from the gesture alone. The sizes
 * assume a layout 480 wide.
 */
#include "screens/menu/main_menu.h"

#include <gtest/gtest.h>

#include <cmath>

#include "registry/games_catalogue.h"
#include "screens/menu/menu_parts.h"
#include "screens/menu/menu_test_support.h"

namespace sol {
namespace {

// The carousel's width on a screen 480 wide for a number of entries.
double carouselWidth(std::size_t entries) {
  const double columns = std::ceil(static_cast<double>(entries) / 2);
  // For 37 entries: 19 columns, so 24 + 19 * 72 + 18 * 24 + 24 = 1848.
  return 24 + columns * 72 + (columns - 1) * 24 + 24;
}

class Menu : public ::testing::Test {
 protected:
  int openGames() const {
    return static_cast<int>(std::count_if(menu.optionButton.begin(), menu.optionButton.end(), [](const MenuCard& c) {
      // The continue card is unlocked too, but it is no game opened by level, so it is left out.
      return c.isUnlocked && c.funct != "continue";
    }));
  }

  MenuCard& card(const std::string& funct) {
    MenuCard* found = findMenuCard(menu, funct);
    EXPECT_NE(found, nullptr) << funct;
    return *found;
  }

  // A saved, unfinished deal of a game that has run for some seconds.
  void saveDeal(const std::string& game, int seconds) {
    // The game alone is enough to bring up the continue card; the seconds are what gets booked
    // when another game is dealt.
    app.saved.currentTableConfiguration.game = gameFromKey(game);
    app.saved.currentTableConfiguration.currentTime = seconds;
  }

  // Declared first, because the two references below are bound to its parts.
  testing::MenuTestApp t;
  App& app = *t.app;
  MainMenu& menu = t.menu;
};

TEST_F(Menu, FreshInstallOpensThreeGamesAndLocksTheRest) {
  showOptions(menu);

  EXPECT_EQ(app.location, Location::mainMenu);
  ASSERT_EQ(menu.optionButton.size(), gamesOrder.size());
  EXPECT_EQ(menu.optionButtonShadow.size(), gamesOrder.size());
  EXPECT_EQ(openGames(), 3);
  for (std::size_t i = 0; i < menu.optionButton.size(); ++i) {
    const MenuCard& c = menu.optionButton[i];
    EXPECT_EQ(c.funct, gamesOrder[i]);
    // The three open games are the first three of the menu order, so the position decides.
    EXPECT_EQ(c.isUnlocked, i < 3) << c.funct;
    EXPECT_EQ(c.lock.alive(), i >= 3) << c.funct;
    // Positions below the number of rows are games; the coming-soon places follow, with no info
    // button, stars or icon.
    const bool game = i < gameRows.size();
    EXPECT_EQ(c.infoButton.alive(), game) << c.funct;
    EXPECT_FALSE(c.topRibbon.alive());
    EXPECT_EQ(c.stars[0].alive(), game);
    EXPECT_EQ(c.suit.alive(), game);
  }
  // The comparison includes the order, which is not the menu order: there klondike_medium comes
  // first.
  EXPECT_EQ(app.unlockedGames,
            (std::vector<GameId>{GameId::freecell2Suits, GameId::spider1Suit, GameId::klondikeMedium}));
  // The scroll width uses the drawn card width, so a small difference from 72 counts 19 times; 2.5
  // allows about 0.13 a column.
  EXPECT_NEAR(app.menuView.menuScrollView->scrollWidth(), carouselWidth(gamesOrder.size()), 2.5)
      << "a column of two cards 72 wide per two entries, 24 between them and a margin of 24 at each end";
  EXPECT_NEAR(carouselWidth(37), 1848, 1e-9) << "19 columns";
  EXPECT_NE(menu.optionButton[3].name.find("KLONDIKE"), std::string::npos) << "titles come from the text table";
}

TEST_F(Menu, CardsFillColumnsTopRowFirst) {
  showOptions(menu);
  // The cards lie inside the scroll view, so their centres are converted to screen coordinates
  // before they are compared.
  const auto centre = [&](std::size_t i) { return menu.optionButton[i].picture.localToContent({0, 0}); };
  const double cw = menu.optionButton[0].picture.contentWidth();
  EXPECT_NEAR(cw, 72, 0.5) << "a card at scale 0.35 is oneCardWidth wide";
  // Cards 0 and 1 share a column, one above the other, and card 2 starts the next column, one card
  // and one gap further right.
  EXPECT_DOUBLE_EQ(centre(0).x, centre(1).x);
  EXPECT_LT(centre(0).y, centre(1).y);
  EXPECT_NEAR(centre(2).x - centre(0).x, cw + 24, 1e-9);
  EXPECT_NEAR(centre(0).x, 24 + cw / 2, 1e-9);
  // The shadow lies 8 units right of and below its card.
  EXPECT_NEAR(menu.optionButtonShadow[0].localToContent({0, 0}).x - centre(0).x, 8, 1e-9);
  EXPECT_NEAR(menu.optionButtonShadow[0].contentWidth(), cw, 1e-9);
}

TEST_F(Menu, ASavedDealLeadsWithTheContinueCard) {
  saveDeal("yukon", 30);
  showOptions(menu);

  ASSERT_EQ(menu.optionButton.size(), gamesOrder.size() + 1);
  const MenuCard& cont = menu.optionButton[0];
  EXPECT_EQ(cont.funct, "continue");
  EXPECT_TRUE(cont.isUnlocked);
  EXPECT_FALSE(cont.lock.alive());
  EXPECT_FALSE(cont.infoButton.alive());
  ASSERT_TRUE(cont.gameName.raw().alive());
  EXPECT_EQ(cont.gameName.text(), "YUKON");
  // The continue card pushes the games one place on, so the first game of the menu is now at index
  // 1.
  EXPECT_EQ(menu.optionButton[1].funct, "klondike_medium");
  EXPECT_EQ(openGames(), 3);
  // 38 entries still make 19 columns, as the extra card fills the half-empty last one; the width
  // is the same as for 37.
  EXPECT_NEAR(app.menuView.menuScrollView->scrollWidth(), carouselWidth(gamesOrder.size() + 1), 2.5)
      << "the continue card";
}

TEST_F(Menu, OpenGamesFollowTheShownLevel) {
  struct Case {
    int shownLevel;
    int expPoints;
    int open;
  };
  // The second case has 300 points but shows level 1 and still opens three games, so the points
  // alone open nothing.
  for (const Case c : {Case{2, 50, 4}, Case{1, 300, 3}, Case{30, 51750, 32}}) {
    app.menuView.expBar.shownLevel = c.shownLevel;
    app.saved.gatheredData.expPoints = c.expPoints;
    app.menuView.expBar.shownExpPoints = c.expPoints;
    showOptions(menu);
    EXPECT_EQ(openGames(), c.open) << "shown level " << c.shownLevel;
    // Indices 32 to 36 are the coming-soon cards, which stay locked even when the 32 games are
    // open.
    for (std::size_t i = 32; i < 37; ++i) EXPECT_TRUE(menu.optionButton[i].lock.alive());
  }
}

TEST_F(Menu, TheMostPlayedGameWearsTheRibbon) {
  app.saved.gatheredData.games[GameId::yukon].games_played = 1;
  // Just the fourth star is earned, so index 3 must show the full star and index 0 the empty one.
  app.saved.gatheredData.games[GameId::yukon].stars = {false, false, false, true, false};
  showOptions(menu);
  MenuCard& yukon = card("yukon");
  ASSERT_TRUE(yukon.topRibbon.alive());
  // The ribbon takes the place of the info button, and a tap on it opens the rules in the same
  // way.
  EXPECT_FALSE(yukon.infoButton.alive());
  EXPECT_EQ(app.art.commonSheet.info->getFrameIndex("hud_single_star_medium"),
            std::optional<int>(yukon.stars[3].lock()->frameIndex));
  EXPECT_EQ(app.art.commonSheet.info->getFrameIndex("hud_single_star_medium_empty"),
            std::optional<int>(yukon.stars[0].lock()->frameIndex));

  t.tapInCarousel(yukon.topRibbon);
  EXPECT_EQ(t.hookCalls.back(), "showInfoScreen yukon");
  t.tapInCarousel(card("alaska").infoButton);
  EXPECT_EQ(t.hookCalls.back(), "showInfoScreen alaska");
  // A tap that went on to the card below would have left the menu.
  EXPECT_EQ(app.location, Location::mainMenu) << "the info tap goes no further";
}

TEST_F(Menu, LockedAndComingSoonCardsOpenTheLockedPopup) {
  showOptions(menu);
  t.tapInCarousel(card("alaska").picture);
  EXPECT_EQ(t.hookCalls.back(), "showLockedInfoScreen alaska FTYPE");
  // Index 34 is one of the coming-soon places, which pass their own key and code instead of a
  // game's.
  t.tapInCarousel(menu.optionButton[34].picture);
  EXPECT_EQ(t.hookCalls.back(), "showLockedInfoScreen coming_soon CSOON");
  EXPECT_EQ(t.calls("playSound start_game"), 0);
}

TEST_F(Menu, AnOpenCardBooksTheSavedDealThenDealsItsGame) {
  saveDeal("yukon", 30);
  showOptions(menu);
  // Drops the calls made by the build, so the counts below belong to the tap.
  t.hookCalls.clear();
  // A card opened after the build (by the level-up) plays at once.
  card("alaska").isUnlocked = true;
  // The card reads isUnlocked at the tap, not when it was built, so no rebuild is needed after
  // unlocking.
  t.tapInCarousel(card("alaska").picture);

  // The 30 seconds of the abandoned yukon deal go to the overall total and to yukon, not to
  // alaska, whose deal then replaces it.
  EXPECT_EQ(app.saved.gatheredData.allTimePlayed, 30);
  EXPECT_EQ(app.saved.gatheredData.games[GameId::yukon].total_time_played, 30);
  EXPECT_EQ(app.saved.currentTableConfiguration.game, GameId::alaska);
  EXPECT_EQ(t.calls("playSound start_game"), 1);
  EXPECT_EQ(t.calls("faStartGame FTYPE"), 1);
}

TEST_F(Menu, ADragAcrossTheCardsScrollsInsteadOfDealing) {
  showOptions(menu);
  t.hookCalls.clear();
  // Starts on an open game's card, where a plain tap would deal.
  const platform::Point start = card("freecell_2suits").picture.localToContent({0, 0});
  t.run.drag(start.x, start.y, start.x - 150, start.y);
  // Gives a late deal time to show itself before the checks.
  t.run.advanceMs(600);
  // The content position becomes negative as the cards move left.
  EXPECT_LT(app.menuView.menuScrollView->getContentPosition().x, -100);
  EXPECT_EQ(t.calls("playSound start_game"), 0);
  EXPECT_EQ(app.location, Location::mainMenu);
}

TEST_F(Menu, TheContinueCardRedrawsTheSavedDealWithoutBooking) {
  saveDeal("yukon", 30);
  showOptions(menu);
  t.hookCalls.clear();
  t.tapInCarousel(menu.optionButton[0].picture);

  // The deal goes on, so its 30 seconds are not booked yet.
  EXPECT_EQ(app.saved.gatheredData.allTimePlayed, 0);
  EXPECT_EQ(app.saved.currentTableConfiguration.game, GameId::yukon);
  EXPECT_EQ(t.calls("playSound start_game"), 1);
  EXPECT_EQ(t.calls("faStartGame CONTINUE"), 1);
}

TEST_F(Menu, AStarOpensTheStarRatingHelpInsteadOfTheGame) {
  showOptions(menu);
  t.hookCalls.clear();
  // The star lies on an open card, so a tap passed on to the card would start the game.
  t.tapInCarousel(card("klondike_medium").stars[0]);
  ASSERT_TRUE(app.layers.popupsOverlayGroup.alive());
  EXPECT_EQ(app.location, Location::mainMenu);
  EXPECT_EQ(t.calls("playSound start_game"), 0);
  EXPECT_EQ(t.calls("playSound button_press"), 0) << "a star opens its help silently";
}

TEST_F(Menu, TopBarButtonsActOnRelease) {
  showOptions(menu);
  t.hookCalls.clear();
  // Finds a button by its name among the direct children of the menu layer; an empty handle means
  // there is none.
  const auto button = [&](const std::string& name) {
    for (int i = 0; i < app.layers.mainGameGroup.numChildren(); ++i) {
      if (app.layers.mainGameGroup.child(i).name() == name) return app.layers.mainGameGroup.child(i);
    }
    return platform::DisplayObject{};
  };
  for (const auto& [name, call] : std::vector<std::pair<std::string, std::string>>{
           {"settings", "showSettingsScreen"},
           {"stats", "showStatsScreen 1"},
           {"achievements", "showAchievements"},
           {"rate", "showRateUsPopup"}}) {
    t.tapCentre(button(name));
    EXPECT_EQ(t.hookCalls.back(), call) << name;
  }
  // One sound for each of the four buttons.
  EXPECT_EQ(t.calls("playSound button_press"), 4);
  // Settings sits 1.25 widths in from the right edge; rate 0.75 from x = 0.
  EXPECT_NEAR(button("settings").x(), 480 - 1.25 * button("settings").contentWidth(), 1e-9);
  EXPECT_NEAR(button("rate").x(), 0.75 * button("rate").contentWidth(), 1e-9);
}

// Scrolled to its end, the carousel shows as much table after the last card
// as before the first at its start, whatever the card count or window.
TEST(MenuMargins, TheCarouselEndsAsFarPastItsLastCardAsItStartsBeforeItsFirst) {
  for (const int windowWidth : {480, 568, 800}) {
    for (const bool dealSaved : {false, true}) {
      testing::MenuTestApp t(windowWidth);
      if (dealSaved) t.app->saved.currentTableConfiguration.game = GameId::yukon;
      showOptions(t.menu);
      // Start values beyond any card, so the first card replaces both.
      double left = 1e9, right = -1e9;
      for (const MenuCard& card : t.menu.optionButton) {
        const double half = card.picture.contentWidth() / 2;
        left = std::min(left, card.picture.x() - half);
        right = std::max(right, card.picture.x() + half);
      }
      const double scrollWidth = t.app->menuView.menuScrollView->scrollWidth();
      EXPECT_GT(left, 8) << "room for the first card's border, window " << windowWidth;
      // What is left of the scroll width after the last card must equal the space before the
      // first. With a saved deal the last column is full, without one it holds a single card, and
      // both must fit.
      EXPECT_NEAR(scrollWidth - right, left, 1e-9) << "window " << windowWidth << (dealSaved ? ", 38 cards" : "");
    }
  }
}

TEST(MenuOnAWideScreen, TheRightButtonsKeepToTheScreensRightEdge) {
  testing::MenuTestApp t(568);
  showOptions(t.menu);
  ASSERT_DOUBLE_EQ(t.platform().viewport().actualContentWidth, 568);
  platform::DisplayObject group = t.app->layers.mainGameGroup;
  for (int i = 0; i < group.numChildren(); ++i) {
    const platform::DisplayObject b = group.child(i);
    if (b.name() == "settings") {
      // The 480 wide layout is centred on a screen of 568, which leaves 44 on each side, so the
      // right edge is at 480 + 44 = 524.
      EXPECT_NEAR(b.x(), 524 - 1.25 * b.contentWidth(), 1e-9);
    }
    if (b.name() == "rate") {
      EXPECT_NEAR(b.x(), 0.75 * b.contentWidth(), 1e-9);
    }
  }
  // 432 is 0.9 of the layout width of 480, so the margin here is 68.
  EXPECT_DOUBLE_EQ(t.menu.marginSpaceWidth, (568 - 432) / 2.0);
}

TEST_F(Menu, TheBarShowsTheShownLevelAndShare) {
  app.menuView.expBar.shownLevel = 7;
  app.menuView.expBar.shownLevelRatio = 0.5;
  showOptions(menu);
  EXPECT_EQ(menu.expBar.levelNumber.text(), "7");
  const double barWidth = app.menuView.expBar.expBarBack.contentWidth();
  // Half a level fills half the bar, less the 2 percent that the factor 0.98 takes off.
  EXPECT_NEAR(app.menuView.expBar.expBarFill.contentWidth(), 0.98 * 0.5 * barWidth, 1e-9);
  // Half the width is taken off each centre to compare left edges, so the fill must grow to the
  // right from a fixed start.
  EXPECT_NEAR(app.menuView.expBar.expBarFill.x() - app.menuView.expBar.expBarFill.contentWidth() / 2,
              app.menuView.expBar.expBarBack.x() - barWidth / 2, 1e-9)
      << "the fill starts at the bar's left edge";
  EXPECT_DOUBLE_EQ(app.menuView.expBar.expBarFlash.initX, app.menuView.expBar.expBarBack.x() - barWidth / 2);
  EXPECT_EQ(app.menuView.expBar.expBarFlash.time, 120);
}

// Whether a point lies inside a bar's outline: a rectangle with round ends of
// radius 0.45 of its height, as the bar art draws it.
bool insideRoundedBar(const platform::Rect& bar, double x, double y) {
  // Measures the distance to the nearest point of the line between the end centres, after taking
  // off the short straight piece of the side. For a bar 20 high the radius is 9 and that piece 1
  // above and below; the corner of the bounding box is then 9 away both ways, 12.73 in all, and so
  // outside.
  const double r = 0.45 * bar.height;
  const double cy = bar.y + 0.5 * bar.height;
  const double cx = std::clamp(x, bar.x + r, bar.right() - r);
  const double dy = std::max(0.0, std::abs(y - cy) - (0.5 * bar.height - r));
  return std::hypot(x - cx, dy) <= r + 1e-9;
}

TEST_F(Menu, TheBarsFillNeverShowsOutsideItsFrame) {
  // Small shares are the hard cases, since a narrow fill lies wholly within the round end of the
  // frame.
  for (const double share : {0.0, 0.02, 0.1, 0.5, 0.98}) {
    app.menuView.expBar.shownLevelRatio = share;
    showOptions(menu);
    const platform::Rect frame = app.menuView.expBar.expBarFrame.contentBounds();
    // The fill, its end cap and the flash, as far as they show.
    const platform::Rect shown = app.menuView.expBar.expBarFill.parent().contentBounds();
    // Tests the four corners of the visible part; if they lie inside the outline, so does the
    // whole rectangle.
    for (const double x : {shown.x, shown.right()}) {
      for (const double y : {shown.y, shown.y + shown.height}) {
        // With no width nothing is drawn, so there is no corner to check.
        if (shown.width <= 0) continue;
        EXPECT_TRUE(insideRoundedBar(frame, x, y)) << "share " << share << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(Menu, ARebuildDuringAFillStartsTheStepAgain) {
  app.saved.gatheredData.expPoints = 60;  // level 2; the bar shows level 1
  showOptions(menu);
  EXPECT_TRUE(app.menuView.expBar.expBarAnimating) << "the chain's end moves the bar";
  // Stops partway through the fill, so the rebuild below removes a bar that is still moving.
  t.run.advanceMs(300);
  showOptions(menu);
  t.run.advanceMs(2000);
  // Exactly one popup: the step cut off by the rebuild is neither lost nor carried out twice.
  EXPECT_EQ(t.calls("showLevelUpPopup 2"), 1);
  EXPECT_FALSE(app.menuView.expBar.expBarAnimating);
  EXPECT_EQ(app.menuView.expBar.shownLevel, 2);
  EXPECT_EQ(app.menuView.expBar.shownExpPoints, 60);
}

TEST_F(Menu, TheStarHelpNamesTheScoresOfTheScoreStars) {
  struct Case {
    const char* game;
    const char* low;
    const char* high;
  };
  for (const Case c : {Case{"klondike_medium", "2459", "4917"}, Case{"montana", "1716", "3432"},
                       Case{"spider_4suit", "7650", "15300"}, Case{"spider_1suit", "6330", "12660"}}) {
    // The two numbers are 0.3 and 0.6 of the game's top score: for spider_4suit, 25500 gives 7650
    // and 15300.
    const std::string body = starRatingBody(app.locs, *gameFromKey(c.game));
    const std::size_t low = body.find(c.low);
    EXPECT_NE(low, std::string::npos) << c.game;
    // Searching on from behind the lower score also checks that the higher one comes after it.
    EXPECT_NE(body.find(c.high, low + 1), std::string::npos) << c.game;
  }
}

TEST_F(Menu, TheLevelMarkerOpensTheProgressHelpOnlyWhenReleasedOnIt) {
  showOptions(menu);
  const double x = menu.levelCountBk.x(), y = menu.levelCountBk.y();
  t.run.touchDown(x, y);
  // Released 100 units away in both directions, off the marker, so the press counts for nothing.
  t.run.touchUp(x + 100, y + 100);
  EXPECT_FALSE(app.layers.popupsOverlayGroup.alive());
  t.tapCentre(menu.levelCountBk);
  EXPECT_TRUE(app.layers.popupsOverlayGroup.alive());
  // One sound for two presses: the abandoned one was silent.
  EXPECT_EQ(t.calls("playSound button_press"), 1);
}

TEST_F(Menu, TheBuildEndsInTheAwardChainTheIntroAndTheLaunchEventsOnce) {
  showOptions(menu);
  // A copy, because hookCalls is cleared before the second build.
  const std::vector<std::string> first = t.hookCalls;
  const auto at = [&](const std::string& call) { return std::find(first.begin(), first.end(), call) - first.begin(); };
  EXPECT_EQ(first.front(), "playMusic main");
  // updateGCdata is the last step of finishAwardChain, so these two lines place the whole award
  // chain before the intro.
  EXPECT_LT(at("checkForUnlocks"), at("updateGCdata"));
  EXPECT_LT(at("updateGCdata"), at("showIntroScreen"));
  EXPECT_TRUE(app.faPassed);

  t.hookCalls.clear();
  app.saved.gatheredData.expPoints = 2;
  showOptions(menu);
  EXPECT_EQ(t.calls("showIntroScreen"), 0) << "the intro opens only at exactly 1 point";
  // The awards are checked at each build, unlike the intro and the launch events.
  EXPECT_EQ(t.calls("checkForUnlocks"), 1);
}

}  // namespace
}  // namespace sol
