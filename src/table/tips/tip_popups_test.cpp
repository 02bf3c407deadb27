/*
 * Checks when a redraw opens the how-to-play tip and the card-size offer, what a tap on their
 * buttons stores, and how soon after the answer the table is drawn again. The fixture replaces
 * both tip hooks with ones that log the call and then open the real popup, so tests count log
 * entries and tap the buttons of the popup opened last. Most tests set the saved settings, deal,
 * redraw and answer, then compare the settings in memory with those a second App loads.
 */
#include "table/tips/tip_popups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/persistence/save_and_load.h"
#include "app/texts/localization_loader.h"
#include "table/view/table_test_support.h"
#include "table/save_checks/game_knowledge.h"

namespace sol {
namespace {

class TipPopups : public ::testing::Test {
 protected:
  TipPopups() {
    app.locs = loadLocalization(SOLITAIRE_RESOURCE_DIR, Language::English);
    // Each opening overwrites tip, so a test that needs the old popup's handles after an answer
    // must copy them first.
    t.tableHooks.showControlsTutorial = [this] {
      t.hookCalls.push_back("controls tip");
      tip = showControlsTutorial(app);
    };
    t.tableHooks.showVisibilityTutorial = [this] {
      t.hookCalls.push_back("card-size tip");
      tip = showVisibilityTutorial(app);
    };
  }

  // Counts exact matches since hookCalls was last cleared, the call made by the dealing draw
  // included.
  int calls(const std::string& call) const {
    return static_cast<int>(std::count(t.hookCalls.begin(), t.hookCalls.end(), call));
  }

  // A deal after the fifth win, 20 seconds in, drawn with the cards large.
  void dealAfterFifthWin() {
    app.saved.gatheredData.allGamesWon = 5;
    t.dealAndDraw("klondike_medium");
    // Set after the deal is drawn: the offer needs more than 15 seconds, so it falls due at the
    // caller's next redraw and not at this one.
    t.deal().currentTime = 20;
  }

  void answer(const PopupButton& button) {
    // Cleared before the tap, so that calls() afterwards counts only what the answer itself
    // brought about.
    t.hookCalls.clear();
    t.run.tap(button.sprite.x(), button.sprite.y());
    // Long enough for the redraw that follows an answer after 15 ms.
    t.run.advanceMs(30);
  }

  // Loads into a second App, so a setting changed only in memory shows up as not saved.
  Settings saved() {
    App restarted(t.platform(), t.links());
    loadGame(restarted.saved, restarted.documentsFolder, gameKnowledge());
    return restarted.saved.settings;
  }

  testing::TableTestApp t;
  // Must stay below t, since members are initialised in the order of their declaration.
  App& app = *t.app;
  TipPopup tip;
};

TEST_F(TipPopups, HowToPlayComesAtEveryRedrawUntilItsOk) {
  app.saved.settings.controlsTut = false;
  t.dealAndDraw("klondike_medium");
  t.redraw();
  // One call from the draw of the deal and one from the redraw: an open tip does not hold back its
  // own repetition.
  EXPECT_EQ(calls("controls tip"), 2);
  EXPECT_FALSE(saved().controlsTut) << "saved unacknowledged: it comes again after a restart";

  const platform::DisplayObject layer = tip.popup.layer;
  answer(tip.ok);
  EXPECT_TRUE(app.saved.settings.controlsTut);
  EXPECT_FALSE(layer.alive());
  EXPECT_EQ(calls("controls tip"), 0) << "the redraw after OK opens no how-to-play tip";
  EXPECT_TRUE(saved().controlsTut) << "the start redraw saved the flag";
}

// The how-to-play tip is nearly as tall as the screen: everything on it, the
// two icons included, keeps inside the frame's inner line.
TEST_F(TipPopups, HowToPlayKeepsItsIconsInsideTheFrame) {
  tip = showControlsTutorial(app);
  const double top = tip.popup.anchor.y() - innerHalfHeight(tip.popup);
  int icons = 0;
  for (int i = 0; i < tip.popup.layer.numChildren(); ++i) {
    const platform::DisplayObject child = tip.popup.layer.child(i);
    // Icons are recognised by size alone: with an anchor 400 wide, a child counts when both its
    // sides are 70. The count checked after the loop keeps the test from passing when nothing
    // matches.
    const double side = 0.175 * tip.popup.anchor.width();  // the icons' size
    if (std::abs(child.contentWidth() - side) > 1e-9 || std::abs(child.contentHeight() - side) > 1e-9) continue;
    ++icons;
    EXPECT_GE(child.contentBounds().y, top);
    EXPECT_GT(child.contentBounds().y, 0) << "clear of the screen's top";
  }
  EXPECT_EQ(icons, 2);
}

TEST_F(TipPopups, WhileATipIsOpenNoCardCanBeTouched) {
  app.saved.settings.controlsTut = false;
  t.dealAndDraw("klondike_medium");
  int cardTouches = 0;
  // Set before the redraw, which attaches the handler to the pictures it makes. The count is
  // already above 0 when compared, so the handler returns true and the touch ends there.
  t.engine.onCardTap = [&cardTouches](const platform::TouchEvent&) { return ++cardTouches > 0; };
  t.redraw();
  ASSERT_TRUE(app.layers.popupsOverlayGroup.alive());
  const CardImage& top = t.engine.view.pictures.card.back();
  t.run.tap(top.picture.x(), top.picture.y());
  EXPECT_EQ(cardTouches, 0);
  removePopupLayer(app, app.layers.popupsOverlayGroup);
  t.run.tap(top.picture.x(), top.picture.y());
  EXPECT_GT(cardTouches, 0) << "the same touch reaches the card once the tip is gone";
  // Taking the layer away is not an answer, so the tip remains due.
  EXPECT_FALSE(app.saved.settings.controlsTut);
}

TEST_F(TipPopups, TheCardSizeOfferComesOnlyAfterTheFifthWinPast15Seconds) {
  struct Case {
    int wins;
    int seconds;
    const char* size;
    bool offered;
  };
  // Each of the first four cases misses one condition: 4 and 6 wins are not exactly 5, 15 seconds
  // are not more than 15, and small cards need no offer. The last, at 16 seconds, meets them all.
  for (const Case c : {Case{4, 20, "large", false}, Case{6, 20, "large", false}, Case{5, 15, "large", false},
                       Case{5, 20, "small", false}, Case{5, 16, "large", true}}) {
    t.hookCalls.clear();
    app.saved.settings.cardSize = c.size;
    app.saved.gatheredData.allGamesWon = c.wins;
    t.dealAndDraw("klondike_medium");
    t.deal().currentTime = c.seconds;
    t.redraw();
    EXPECT_EQ(calls("card-size tip"), c.offered ? 1 : 0) << c.wins << " wins, " << c.seconds << " s, " << c.size;
  }
}

TEST_F(TipPopups, YesGivesSmallCardsAtTheRedrawAndEndsTheOffer) {
  dealAfterFifthWin();
  t.redraw();
  ASSERT_EQ(calls("card-size tip"), 1);
  EXPECT_DOUBLE_EQ(app.layout.cardHR, 1.325);
  answer(tip.ok);
  EXPECT_EQ(app.saved.settings.cardSize, "small");
  EXPECT_TRUE(app.saved.settings.visibilityTut.value_or(false));
  EXPECT_DOUBLE_EQ(app.layout.cardHR, 1.225);
  EXPECT_DOUBLE_EQ(app.layout.cardOverlap, 0.25);
  EXPECT_EQ(calls("card-size tip"), 0);
  const Settings stored = saved();
  EXPECT_EQ(stored.cardSize, "small");
  EXPECT_TRUE(stored.visibilityTut.value_or(false));
}

TEST_F(TipPopups, NoKeepsLargeCardsAndStillEndsTheOfferForGood) {
  dealAfterFifthWin();
  t.redraw();
  ASSERT_EQ(calls("card-size tip"), 1);
  answer(tip.no);
  EXPECT_EQ(app.saved.settings.cardSize, "large");
  EXPECT_TRUE(app.saved.settings.visibilityTut.value_or(false));
  // Wins, time and card size still fit the offer here, so only the stored answer can hold it back.
  t.redraw();
  EXPECT_EQ(calls("card-size tip"), 0);
  EXPECT_TRUE(saved().visibilityTut.value_or(false));
}

TEST_F(TipPopups, TheTableIsRebuilt15MsAfterTheAnswer) {
  dealAfterFifthWin();
  t.redraw();
  t.hookCalls.clear();
  // Replaced only once the tip is open; from here on a redraw is logged with its mode and draws
  // nothing.
  t.hooks.updateTableViewFrame = [this](TableConfiguration&, const std::string& mode) {
    t.hookCalls.push_back("redraw " + mode);
  };
  t.run.tap(tip.no.sprite.x(), tip.no.sprite.y());
  // The wait below steps single frames and gives up after 100 ms, so a redraw that never comes
  // fails the upper bound instead of hanging the test.
  const double released = t.nowMs();
  while (calls("redraw start") == 0 && t.nowMs() < released + 100) t.run.advanceFrames(1);
  EXPECT_GE(t.nowMs(), released + 15);
  EXPECT_LT(t.nowMs(), released + 15 + 34) << "within a frame of 15 ms";
  EXPECT_TRUE(app.layers.popupsOverlayGroup.isNull()) << "closed at 10 ms, before the redraw";
}

}  // namespace
}  // namespace sol
