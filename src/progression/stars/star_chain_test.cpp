/*
 * Runs the award chain in a test app whose clock the tests move by hand, with fakes for the card
 * list, the experience bar and the achievement check. A test sets play counts in the saved
 * statistics and starts the chain; where a card is shown, it then advances through the 500 ms
 * scroll and, if needed, the 2000 ms flight. The outcome is read from star flags, noted calls and
 * positions. Advances run slightly over those lengths, because a step starts only when the one
 * before it has ended.
 */
#include "progression/stars/star_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/boot/test_app_support.h"
#include "app/display/screen_shapes_test_support.h"
#include "app/persistence/save_and_load.h"
#include "progression/stars/award_fakes_test_support.h"

namespace sol {
namespace {

// The menu holds a single card, yukon, so a pending star of another game has no card to fly to.
class StarChainTest : public ::testing::Test {
 protected:
  StarChainTest() {
    app.location = Location::mainMenu;
    platform::ScrollViewOptions options;
    options.scrollWidth = 1824;
    app.menuView.menuScrollView = std::make_unique<platform::ScrollView>(t.stage(), t.platform().tweens(), options);
    const platform::DisplayObject content = app.menuView.menuScrollView->content();
    yukon.funct = "yukon";
    yukon.game = GameId::yukon;
    yukon.card = t.stage().newRect(content, 600, 120, 72, 100);
    for (std::size_t k = 0; k < 5; ++k) {
      // Each star has its own x, from 590 to 610, so that a flight into the wrong place shows.
      yukon.stars[k] = t.stage().newRect(content, 590 + 5.0 * static_cast<double>(k), 80, 11, 10);
    }
    awards.list = [this] { return std::vector<CarouselCard>{yukon}; };
    awards.animateExpBar = t.noting("animateExpBar");
    awards.updateGCdata = t.noting("updateGCdata");
  }

  long calls(const std::string& call) const { return std::count(t.hookCalls.begin(), t.hookCalls.end(), call); }
  bool saved() const { return std::filesystem::exists(app.documentsFolder / kSaveFileName); }

  // Members below refer to ones above them, so the order matters: the chain is built after the app
  // and the fakes, and is destroyed before them.
  testing::ShellTestApp t;
  App& app = *t.app;
  testing::AwardHookFakes awards{t.hookCalls};
  testing::AwardFakeLinks awardLinks{awards};
  StarChain chain{app, awardLinks, awardLinks, awardLinks};
  CarouselCard yukon;
};

TEST_F(StarChainTest, WithNothingPendingItHandsOverToTheBarTheSaveAndTheAchievements) {
  awards.animateExpBar = [this] {
    EXPECT_FALSE(saved());
    t.hookCalls.push_back("animateExpBar");
  };
  awards.updateGCdata = [this] {
    EXPECT_TRUE(saved()) << "saved before the achievement check";
    t.hookCalls.push_back("updateGCdata");
  };
  checkForUnlocks(chain);
  EXPECT_EQ(calls("animateExpBar"), 1);
  EXPECT_EQ(calls("updateGCdata"), 1);
}

TEST_F(StarChainTest, AStarScrollsToItsCardThenFliesIntoItsPlace) {
  app.saved.gatheredData.games[GameId::yukon].games_played = 1;
  checkForUnlocks(chain);
  EXPECT_TRUE(app.saved.gatheredData.games[GameId::yukon].stars[3]) << "flagged while the flight runs";
  // 450 ms is short of the 500 ms scroll; the 70 ms that follow pass its end and barely start the
  // flight.
  t.run.advanceMs(450);
  EXPECT_EQ(calls("playSound star_awarded"), 0) << "the flight waits for the scroll";
  t.run.advanceMs(70);
  // The content moves to minus the card's x plus half the 480 wide screen: -600 + 240 = -360,
  // which shows the card at 240.
  EXPECT_DOUBLE_EQ(app.menuView.menuScrollView->getContentPosition().x, -600 + 240);
  EXPECT_EQ(calls("playSound star_awarded"), 1);
  const platform::DisplayObject content = app.menuView.menuScrollView->content();
  // The chain adds its picture to the content last, so it is the final child.
  const platform::DisplayObject flying = content.child(content.numChildren() - 1);
  EXPECT_NEAR(flying.y(), 0.225 * app.layout.cH, 1) << "starts low on the carousel";
  EXPECT_NEAR(flying.alpha(), 0, 0.05);

  // The flying picture keeps `busy` alive, so this start returns at once; the flight's own end
  // starts the chain again.
  checkForUnlocks(chain);  // e.g. a notice starting the chain meanwhile
  t.run.advanceMs(2050);
  EXPECT_DOUBLE_EQ(flying.x(), yukon.stars[3].x());
  EXPECT_DOUBLE_EQ(flying.y(), yukon.stars[3].y());
  EXPECT_DOUBLE_EQ(flying.width(), 11);
  EXPECT_DOUBLE_EQ(flying.alpha(), 1);
  EXPECT_EQ(calls("playSound star_awarded"), 1) << "a start during a flight awards nothing twice";
  EXPECT_EQ(calls("animateExpBar"), 1) << "the chain ends after the last star";
  EXPECT_DOUBLE_EQ(app.menuView.menuScrollView->scrollWidth(), 1824) << "a flight leaves the menu's scroll width";
}

// The scroll brings the card to the middle of the screen, which is the
// design width's middle, whatever the window's shape.
TEST(StarChainShapes, TheScrollBringsTheCardToTheMiddleOfTheScreen) {
  for (const testing::WindowShape& shape : testing::kWindowShapes) {
    SCOPED_TRACE(shape.name);
    testing::ShellTestApp t;
    t.platform().setViewport(shape.viewport());
    App& app = *t.app;
    app.location = Location::mainMenu;
    platform::ScrollViewOptions options;
    options.width = t.platform().viewport().actualContentWidth;
    options.scrollWidth = 1824;
    app.menuView.menuScrollView = std::make_unique<platform::ScrollView>(t.stage(), t.platform().tweens(), options);
    CarouselCard yukon;
    yukon.funct = "yukon";
    yukon.game = GameId::yukon;
    const platform::DisplayObject content = app.menuView.menuScrollView->content();
    yukon.card = t.stage().newRect(content, 600, 120, 72, 100);
    for (platform::DisplayObject& star : yukon.stars) star = t.stage().newRect(content, 600, 80, 11, 10);
    testing::AwardHookFakes awards{t.hookCalls};
    testing::AwardFakeLinks awardLinks{awards};
    StarChain chain{app, awardLinks, awardLinks, awardLinks};
    awards.list = [&yukon] { return std::vector<CarouselCard>{yukon}; };
    app.saved.gatheredData.games[GameId::yukon].games_played = 1;
    checkForUnlocks(chain);
    t.run.advanceMs(520);
    // The scroll is worked out from actualContentWidth but checked against the design width, so
    // the two middles have to agree in each window shape.
    EXPECT_NEAR(yukon.card.localToContent({0, 0}).x, 0.5 * app.layout.cW, 1e-9);
  }
}

TEST_F(StarChainTest, LeavingTheMenuStopsTheChainAndTheNextBuildResumesIt) {
  app.saved.gatheredData.games[GameId::yukon].games_played = 1;
  app.saved.gatheredData.games[GameId::yukon].games_won = 1;
  checkForUnlocks(chain);
  t.run.advanceMs(600);
  // Star 4 is in mid flight here: its scroll ended at about 500 ms and it lands at about 2500,
  // when the chain finds the menu gone and stops.
  app.location = Location::game;
  t.run.advanceMs(2100);
  EXPECT_EQ(calls("playSound star_awarded"), 1);
  EXPECT_EQ(calls("animateExpBar"), 0);

  app.location = Location::mainMenu;
  checkForUnlocks(chain);
  // The win left star 5 pending, and the new start flags it before its scroll begins.
  EXPECT_TRUE(app.saved.gatheredData.games[GameId::yukon].stars[4]);
  t.run.advanceMs(2600);
  EXPECT_EQ(calls("playSound star_awarded"), 2);
  EXPECT_EQ(calls("animateExpBar"), 1);
}

TEST_F(StarChainTest, WithoutACardTheStarsAreAwardedAtOnceInOrder) {
  awards.list = [] { return std::vector<CarouselCard>{}; };
  app.saved.gatheredData.games[GameId::acme] = {
      .games_played = 1, .games_won = 1, .total_time_played = 0, .maxscore = 0, .stars = {}};
  // Each award is a usage event; the bar climbs only after both.
  app.analytics.faIsActive = true;
  app.analytics.service = &t.platform().analytics();
  const auto awarded = [this] {
    std::string stars;
    for (const auto& event : t.platform().analytics().events()) {
      if (event.name == "Gained Star") stars += event.params.at("starNum") + " " + event.params.at("soliName") + ", ";
    }
    return stars;
  };
  std::string awardedWhenTheBarClimbs;
  awards.animateExpBar = [&] {
    awardedWhenTheBarClimbs = awarded();
    t.hookCalls.push_back("animateExpBar");
  };
  // The clock is not advanced: without a card each award leads straight to the next, so both stars
  // and the hand-over finish within this call.
  checkForUnlocks(chain);
  EXPECT_EQ(awardedWhenTheBarClimbs, "4 acme, 5 acme, ");
  EXPECT_TRUE(app.saved.gatheredData.games[GameId::acme].stars[3] && app.saved.gatheredData.games[GameId::acme].stars[4]);
  const std::vector<std::string> expected{"animateExpBar", "updateGCdata"};
  std::vector<std::string> seen;
  // Sounds are left out and the rest is compared whole, so an extra, repeated or misplaced call
  // fails too.
  std::copy_if(t.hookCalls.begin(), t.hookCalls.end(), std::back_inserter(seen),
               [](const std::string& call) { return call.rfind("playSound", 0) != 0; });
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace sol
