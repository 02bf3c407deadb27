/*
 * Runs the level-up popup and the opening of a game against a test app with simulated time and
 * touches. Each test builds a carousel, opens the popup for a level and often taps OK, then
 * advances the clock through scroll, shake and fall. Calls to the sound player and the experience
 * bar are noted as strings in one list, which the tests count. What matters throughout is that the
 * bar goes on exactly once, whichever way the opening ends.
 */
#include "progression/levelup/level_up.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/boot/test_app_support.h"
#include "registry/games_catalogue.h"
#include "app/persistence/save_and_load.h"
#include "app/texts/localization_loader.h"
#include "progression/stars/award_fakes_test_support.h"

namespace sol {
namespace {

// A carousel of the menu's cards, one column every 96 units, the first three
// games open (level 1) and every other card with a padlock.
class LevelUpTest : public ::testing::Test {
 protected:
  LevelUpTest() {
    // The real English texts are loaded, and expected strings are looked up by key, so a reworded
    // text does not break the tests.
    app.locs = loadLocalization(SOLITAIRE_RESOURCE_DIR, Language::English);
    awards.animateExpBar = t.noting("animateExpBar");
  }
  // Fills the carousel in menu order, optionally behind a continue card that stands for no game.
  // The scroll view must exist before the cards, since their rectangles are created inside its
  // content.
  void buildMenu(bool withContinue) {
    platform::ScrollViewOptions options;
    options.scrollWidth = 1836;
    app.menuView.menuScrollView = std::make_unique<platform::ScrollView>(t.stage(), t.platform().tweens(), options);
    const platform::DisplayObject content = app.menuView.menuScrollView->content();
    cards.clear();
    if (withContinue) cards.push_back({"continue", std::nullopt, {}, {}, {}, true});
    for (const std::string_view key : gamesOrder) {
      cards.push_back({std::string(key), gameFromKey(key), {}, {}, {}, false});
    }
    // The continue card is open as well, so with it four cards go without a padlock instead of
    // three. An open card keeps an empty lock handle.
    int open = 3 + (withContinue ? 1 : 0);
    for (std::size_t i = 0; i < cards.size(); ++i) {
      // Two cards share a column, the even index on top: index 7 gives 7 / 2 = 3 and so x = 48 +
      // 288 = 336.
      const double x = 48 + 96 * static_cast<double>(i / 2);
      const double y = i % 2 == 0 ? 100 : 200;
      cards[i].card = t.stage().newRect(content, x, y, 72, 90);
      cards[i].isUnlocked = open-- > 0;
      if (!cards[i].isUnlocked) cards[i].lock = t.stage().newRect(content, x + 20, y + 30, 14, 14);
    }
    // Both hooks work on the fixture's own cards, so a test that changes a card or rebuilds the
    // menu is seen by the next popup without further wiring.
    awards.list = [this] { return cards; };
    awards.markUnlocked = [this](GameId game) {
      for (CarouselCard& card : cards) {
        if (card.game == game) card.isUnlocked = true;
      }
    };
  }

  // The key must be in the carousel, because the search result is dereferenced unchecked. The
  // reference lasts until buildMenu refills the vector.
  const CarouselCard& card(const std::string& funct) const {
    return *std::find_if(cards.begin(), cards.end(), [&](const CarouselCard& c) { return c.funct == funct; });
  }
  long calls(const std::string& call) const { return std::count(t.hookCalls.begin(), t.hookCalls.end(), call); }
  std::string text(const std::string& key) const { return app.locs.displayString(key); }
  void tapOk(const LevelUpPopup& popup) { t.run.tap(popup.ok.sprite.x(), popup.ok.sprite.y()); }

  // The order of these members matters: each one refers to those above it, and levelUp, with its
  // running animations, is destroyed before the app and the fakes it uses.
  testing::ShellTestApp t;
  App& app = *t.app;
  testing::AwardHookFakes awards{t.hookCalls};
  testing::AwardFakeLinks awardLinks{awards};
  LevelUp levelUp{app, awardLinks, awardLinks};
  std::vector<CarouselCard> cards;
};

TEST_F(LevelUpTest, TheLevelNamesTheGameItOpensWithOrWithoutTheContinueCard) {
  struct Case {
    int level;
    bool withContinue;
    const char* game;
  };
  // With the continue card in front, the game a level opens sits one position later. Level 2 has
  // four playable games, so klondike_hard is card 4 without that card and card 5 with it; both
  // must give the same text.
  for (const Case c : {Case{2, false, "klondike_hard"}, Case{2, true, "klondike_hard"}, Case{30, false, "montana"},
                       Case{30, true, "montana"}}) {
    buildMenu(c.withContinue);
    const LevelUpPopup popup = showLevelUpPopup(levelUp, c.level);
    const std::string title = text(std::string("TXT_INFO_HEADER_") + (c.level == 2 ? "KLONDIKE_HARD" : "MONTANA"));
    EXPECT_EQ(popup.header.text(), text("TXT_LEVELUP_HEADER") + std::to_string(c.level));
    EXPECT_EQ(popup.body.text(),
              text("TXT_LEVELUP_BODY") + std::to_string(c.level) + "." + text("TXT_LEVELUP_BODY_2") + title + "\n");
    EXPECT_EQ(popup.ok.funct, c.game);
    EXPECT_EQ(popup.ok.sprite.sequence(), "button_wide_green");
  }
  EXPECT_EQ(calls("playSound level_up"), 4);
}

TEST_F(LevelUpTest, AnOpenCardGetsOnlyTheLevelSentenceAndOkLetsTheBarGoOn) {
  buildMenu(false);
  // Index 3 is position 4, the last game playable at level 2. Being open already, it makes the
  // popup treat the level as one that opens nothing.
  cards[3].isUnlocked = true;  // klondike_hard already playable
  const LevelUpPopup popup = showLevelUpPopup(levelUp, 2);
  EXPECT_EQ(popup.body.text(), text("TXT_LEVELUP_BODY") + "2.\n");
  tapOk(popup);
  // With no game to open, OK calls the bar at once and does not wait for the popup's delayed
  // close, which the 20 ms below cover.
  EXPECT_EQ(calls("animateExpBar"), 1);
  t.run.advanceMs(20);
  EXPECT_TRUE(app.layers.popupsOverlayGroup.isNull());
  EXPECT_DOUBLE_EQ(app.menuView.menuScrollView->getContentPosition().x, 0) << "nothing scrolls";
}

TEST_F(LevelUpTest, TheOpeningScrollsSavesShakesAndDropsThePadlock) {
  buildMenu(false);
  tapOk(showLevelUpPopup(levelUp, 6));  // yukon, card 8, column 4
  const CarouselCard& yukon = card("yukon");
  // The card is marked, the game put at the front of the unlocked list and the save written before
  // the scroll begins, so an animation cut short cannot lose the game.
  EXPECT_TRUE(yukon.isUnlocked);
  ASSERT_FALSE(app.unlockedGames.empty());
  EXPECT_EQ(app.unlockedGames.front(), GameId::yukon);
  EXPECT_TRUE(std::filesystem::exists(app.documentsFolder / kSaveFileName));
  t.run.advanceMs(20);
  EXPECT_TRUE(app.layers.popupsOverlayGroup.isNull()) << "the popup closed";

  const platform::DisplayObject lock = yukon.lock;
  const double home = lock.x();
  t.run.advanceMs(500);
  // The card's centre, x = 336, is brought to the middle of the 480-unit view: -336 + 240 = -96.
  EXPECT_DOUBLE_EQ(app.menuView.menuScrollView->getContentPosition().x, -yukon.card.x() + 240);
  EXPECT_EQ(calls("playSound lock_unlocked"), 1);
  double leftmost = home;
  double rightmost = home;
  // The shake is sampled frame by frame. It ends when the padlock changes its parent, after which
  // its x is measured in another layer and must not enter the extremes.
  for (int frame = 0; frame < 14; ++frame) {
    t.run.advanceFrames(1);
    if (lock.parent() != app.menuView.menuScrollView->content()) break;
    leftmost = std::min(leftmost, lock.x());
    rightmost = std::max(rightmost, lock.x());
  }
  // The padlock is 14 wide and first jumps 1.4 to the right; each swing then covers 2.8, so it
  // moves between home - 1.4 and home + 1.4. Fifteen swings end on the left, and a last 1.4 brings
  // it home before the fall.
  EXPECT_NEAR(leftmost, home - 1.4, 1e-6) << "0.1 of its width to the left";
  EXPECT_NEAR(rightmost, home + 1.4, 1e-6);
  // The home place is converted to screen coordinates, as fall does when it moves the padlock out
  // of the scrolled content. Only x is compared later, since y is already changing.
  const platform::Point place = app.menuView.menuScrollView->content().localToContent({home, lock.y()});
  t.run.advanceMs(100);
  ASSERT_EQ(lock.parent(), app.layers.popupsOverlayGroup) << "it falls in a layer of its own";
  EXPECT_NEAR(lock.x(), place.x, 1e-6) << "it falls from its own place";
  EXPECT_EQ(calls("animateExpBar"), 0) << "the bar waits for the fall";
  // Longer than the 750 ms fall, whose end removes the layer with the padlock in it and only then
  // calls the bar.
  t.run.advanceMs(800);
  EXPECT_FALSE(lock.alive());
  EXPECT_TRUE(app.layers.popupsOverlayGroup.isNull());
  EXPECT_EQ(calls("animateExpBar"), 1);
}

TEST_F(LevelUpTest, ACancelledScrollLeavesThePadlockAndTheBarGoesOn) {
  buildMenu(false);
  tapOk(showLevelUpPopup(levelUp, 3));
  t.run.advanceMs(200);
  // The touch cancels the scroll while it runs. The cancel callback plays the unlock sound and
  // calls the bar itself, and the shake does not start, so both are counted once while the padlock
  // stays on its open card.
  t.run.touchDown(240, 150);  // the player grabs the carousel
  t.run.touchUp(240, 150);
  t.run.advanceMs(1000);
  EXPECT_TRUE(card("alaska").isUnlocked);
  EXPECT_EQ(card("alaska").lock.parent(), app.menuView.menuScrollView->content());
  EXPECT_EQ(calls("playSound lock_unlocked"), 1);
  EXPECT_EQ(calls("animateExpBar"), 1);
}

TEST_F(LevelUpTest, APopupOpenedWhileThePadlockFallsDoesNotStopTheBar) {
  buildMenu(false);
  tapOk(showLevelUpPopup(levelUp, 2));
  t.run.advanceMs(1100);  // scroll and shake done, falling
  ASSERT_FALSE(app.layers.popupsOverlayGroup.isNull());
  // This popup takes over the overlay layer in mid-fall. The fall is a tween of a plain value, not
  // of the padlock, so it still completes, and its end removes the layer it captured rather than
  // the current one.
  const PopupFrame other = openPopup(app, 100, 100);
  t.run.advanceMs(800);
  EXPECT_EQ(calls("animateExpBar"), 1);
  EXPECT_EQ(app.layers.popupsOverlayGroup, other.layer) << "the other popup stays";
}

TEST_F(LevelUpTest, ReturnGameNameReadsTheCardOfTheLevel) {
  buildMenu(false);
  // Level 2 has four playable games, and the fourth card without a continue card is klondike_hard.
  EXPECT_EQ(returnGameName(levelUp, 2), "TXT_INFO_HEADER_KLONDIKE_HARD");
}

}  // namespace
}  // namespace sol
