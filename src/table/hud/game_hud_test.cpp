/*
 * Exercises the in-game buttons and bonus bar on a test app, partly through real taps and partly
 * by calling onHudButton directly. Results are read from the pictures' geometry, the saved data
 * and the list of recorded hook calls. Time moves only when a test advances it, which lets the peg
 * test look at the state in the middle of a slide.
 */
#include "table/hud/game_hud.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "table/view/table_test_support.h"

namespace sol {
namespace {

using testing::TableTestApp;

// Taps the button's centre, so a side button has to be slid onto the screen before it can be
// pressed this way.
void press(TableTestApp& t, const HudButton& button) { t.run.tap(button.button.x(), button.button.y()); }

// Compares whole entries, arguments included, and tells neither how often nor in which order the
// calls came.
bool called(const std::vector<std::string>& hookCalls, const std::string& call) {
  return std::find(hookCalls.begin(), hookCalls.end(), call) != hookCalls.end();
}

struct ScreenCase {
  int windowWidth;
  int windowHeight;
  double left;  // the actual screen's left edge in design x
  double right;
  double height;  // of the laid-out area, which stops at 4:3 in taller windows
};

TEST(GameHud, ButtonsSitOnTheActualScreensEdges) {
  // The cases are the plain design size, a wider window that gains 80 on both sides, a 4:3 window,
  // and a taller one whose height stays at 360.
  for (const ScreenCase& c :
       {ScreenCase{480, 320, 0, 480, 320}, ScreenCase{640, 320, -80, 560, 320}, ScreenCase{480, 360, 0, 480, 360},
        ScreenCase{480, 400, 0, 480, 360}}) {
    TableTestApp t;
    // Set before the deal is drawn, because the positions are computed when the buttons are built.
    t.platform().setViewport(platform::Viewport::fit(c.windowWidth, c.windowHeight));
    t.dealAndDraw("klondike_medium");
    const TableHud& hud = t.engine.view.hud;
    const double bw = hud.leftPeg.button.contentWidth();
    EXPECT_NEAR(bw, 0.2 * hud.leftPeg.button.width(), 1e-9);
    EXPECT_NEAR(hud.leftPeg.button.x(), c.left + 0.65 * bw, 1e-9) << c.windowWidth;
    // Button heights follow the design height of 320 in all four cases: 160 is its half and 288
    // its nine tenths. The bar is centred on the actual height instead, so it sits at 180 in the
    // two taller windows.
    EXPECT_NEAR(hud.leftPeg.button.y(), 160, 1e-9);
    EXPECT_NEAR(hud.restartGamebutton.button.x(), c.left - 0.65 * bw, 1e-9);
    EXPECT_NEAR(hud.infoButton.button.y(), 288, 1e-9);
    EXPECT_NEAR(hud.undoButton.button.x(), c.right - 0.75 * hud.undoButton.button.contentWidth(), 1e-9);
    EXPECT_NEAR(hud.undoButton.symbol.x(), hud.undoButton.button.x(), 1e-9);
    EXPECT_NEAR(t.app->hud.bonusBarBk.y(), c.height / 2, 1e-9) << "half the actual height";
    EXPECT_NEAR(t.app->hud.bonusBarBk.height(), 0.3 * c.height, 1e-9);
    EXPECT_NEAR(t.app->hud.bonusBarBk.x(), hud.undoButton.button.x(), 1e-9);
  }
}

TEST(GameHud, BonusBarFullAtTheStartAndEmptyAfter600Seconds) {
  TableTestApp t;
  // Plain minutes and seconds without padding, hence "10:0" for 600 seconds.
  t.hooks.returnFormattedTime = [](int seconds) {
    return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60);
  };
  t.dealOnly("yukon").currentTime = 0;
  t.redraw(kStartMode);
  const double backHeight = t.app->hud.bonusBarBk.height();
  EXPECT_NEAR(t.app->hud.bonusfill.height(), 0.98 * backHeight, 1e-9);
  // Compares the fill's lower edge, which must stay put whatever the fill's height.
  EXPECT_NEAR(t.app->hud.bonusfill.y() + t.app->hud.bonusfill.height() / 2,
              t.app->hud.bonusBarBk.y() + 0.485 * backHeight, 1e-9);
  EXPECT_TRUE(t.app->hud.bonusfillEnd.isVisible());
  EXPECT_EQ(t.app->hud.bonusBarTimer.text(), "10:0");

  // Beyond the 600 seconds, to check that fill and timer stop at zero.
  t.deal().currentTime = 650;
  t.redraw(kStartMode);
  EXPECT_NEAR(t.app->hud.bonusfill.height(), 0, 1e-9);
  EXPECT_FALSE(t.app->hud.bonusfillEnd.isVisible());
  EXPECT_EQ(t.app->hud.bonusBarTimer.text(), "0:0");
}

TEST(GameHud, PegSlidesTheSideButtonsAndIgnoresReleasesMidSlide) {
  TableTestApp t;
  t.dealAndDraw("spider_1suit");
  TableHud& hud = t.engine.view.hud;
  const double startX = hud.goToMainButton.button.x();
  const double step = 1.3 * hud.restartGamebutton.button.contentWidth();
  press(t, hud.leftPeg);
  EXPECT_EQ(hud.leftPegState, "transition_show");
  press(t, hud.leftPeg);  // mid-slide: nothing
  EXPECT_EQ(hud.leftPegState, "transition_show");
  // Longer than the 250 ms slide, so its completion has set the final state.
  t.run.advanceMs(300);
  EXPECT_EQ(hud.leftPegState, "shown");
  EXPECT_NEAR(hud.goToMainButton.button.x(), startX + step, 1e-9);
  EXPECT_NEAR(hud.goToMainButton.symbol.x(), startX + step, 1e-9);
  EXPECT_NEAR(hud.leftPeg.symbol.rotation(), -180, 1e-9);
  press(t, hud.leftPeg);
  EXPECT_EQ(hud.leftPegState, "transition_hide");
  t.run.advanceMs(300);
  EXPECT_EQ(hud.leftPegState, "hidden");
  EXPECT_NEAR(hud.goToMainButton.button.x(), startX, 1e-9);
}

TEST(GameHud, RestartDealsAnOpenGameAnewAndOffersALockedOne) {
  TableTestApp t;
  // Only this game is open, which sends the yukon restart below to the locked popup.
  t.app->unlockedGames = {GameId::klondikeMedium};
  t.app->saved.gatheredData.games[GameId::klondikeMedium].games_played = 3;  // no rules popup
  TableConfiguration& deal = t.dealAndDraw("klondike_medium");
  deal.currentTime = 42;
  // A copy, since the restart replaces the pile that is compared later.
  const std::vector<CardRecord> before = deal.pile;
  onHudButton(t.engine, "restart");
  EXPECT_EQ(t.app->saved.gatheredData.games[GameId::klondikeMedium].total_time_played, 42);
  EXPECT_TRUE(called(t.hookCalls, "playSound reshuffle_ingame"));
  EXPECT_TRUE(called(t.hookCalls, "faStartGame DTYPE"));
  EXPECT_EQ(t.deal().currentTime, 0);
  EXPECT_NE(t.deal().pile, before) << "dealt anew";

  t.dealAndDraw("yukon").currentTime = 7;
  TableConfiguration kept = t.deal();
  kept.bookedTime = 7;  // its time is in the statistics now
  // Brings the restart button onto the screen for the tap that follows.
  press(t, t.engine.view.hud.leftPeg);
  t.run.advanceMs(300);
  press(t, t.engine.view.hud.restartGamebutton);  // through the real touch path
  EXPECT_TRUE(called(t.hookCalls, "showLockedInfoScreen yukon GTYPE"));
  EXPECT_EQ(t.deal(), kept) << "the deal stays for the popup to decide";
  EXPECT_EQ(t.app->saved.gatheredData.games[GameId::yukon].total_time_played, 7);
}

TEST(GameHud, BackToMainCancelsEveryAnimationThenBuildsTheMenu) {
  TableTestApp t;
  t.dealAndDraw("freecell_2suits");
  int cancelled = 0;
  platform::TweenOptions options;
  options.onCancel = [&] { ++cancelled; };
  options.tag = "cardTag";
  // Two tweens with different tags, so cancelling by a single tag would not reach the expected
  // count.
  t.platform().tweens().to(t.engine.view.pictures.card.front().picture, platform::TweenTargets().x(0), options);
  options.tag = "";
  t.platform().tweens().to(t.app->hud.bonusBarBk, platform::TweenTargets().alpha(0), options);
  bool menu = false;
  t.hooks.showOptions = [&] {
    EXPECT_EQ(cancelled, 2) << "cancelled before the menu";
    menu = true;
  };
  onHudButton(t.engine, "backtomain");
  // Shows that the hook ran at all; without this the check inside it could be skipped unnoticed.
  EXPECT_TRUE(menu);
  EXPECT_EQ(t.deal().game, GameId::freecell2Suits);
}

TEST(GameHud, OtherButtonsCallTheirScreens) {
  TableTestApp t;
  t.dealAndDraw("acme");
  for (const char* funct : {"info", "settings", "undo"}) onHudButton(t.engine, funct);
  EXPECT_TRUE(called(t.hookCalls, "showInfoScreen acme"));
  EXPECT_TRUE(called(t.hookCalls, "showSettingsScreen"));
  EXPECT_TRUE(called(t.hookCalls, "loadPreviousState"));
}

}  // namespace
}  // namespace sol
