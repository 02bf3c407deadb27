/*
 * Drives the locked-game, coming-soon and no-video popups through simulated taps and time. The
 * fixture notes calls to the deal starter and the sounds in one list, while single tests replace
 * the video functions or load the ads module to choose the path taken. Popups close after a short
 * delay, so a test advances the clock past it before it looks at the layers.
 */
#include "progression/locked/locked_popup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/boot/test_app_support.h"
#include "app/texts/localization_loader.h"
#include "progression/stars/award_fakes_test_support.h"

namespace sol {
namespace {

class LockedPopupTest : public ::testing::Test {
 protected:
  LockedPopupTest() {
    app.locs = loadLocalization(SOLITAIRE_RESOURCE_DIR, Language::English);
    // The note includes a code after the name, which is why the tests count "startFreshGame GTYPE"
    // and not the bare name.
    awards.startFreshGame = t.notingWithCode("startFreshGame");
  }
  // Counts exact matches, so a call noted with other arguments does not add to the result.
  long calls(const std::string& call) const { return std::count(t.hookCalls.begin(), t.hookCalls.end(), call); }
  std::string text(const std::string& key) const { return app.locs.displayString(key); }
  void tap(const PopupButton& button) { t.run.tap(button.sprite.x(), button.sprite.y()); }

  testing::ShellTestApp t;
  App& app = *t.app;
  testing::AwardHookFakes awards{t.hookCalls};
  testing::AwardFakeLinks awardLinks{awards};
  // Declared last because it refers to the app and the links above; it is also destroyed first.
  LockedGame locked{app, awardLinks};
};

TEST_F(LockedPopupTest, TheBodyNamesTheLevelThatOpensTheGame) {
  // One early and one late game: alaska opens at level 3 and montana at level 30, so the number in
  // the body must come from the game and not from a fixed text.
  for (const auto& [game, level] : {std::pair{GameId::alaska, 3}, std::pair{GameId::montana, 30}}) {
    const LockedPopup popup = showLockedInfoScreen(locked, game);
    EXPECT_EQ(popup.header.text(), text("TXT_LOCKED"));
    EXPECT_EQ(popup.body.text(), text("TXT_UNLOCK_P1") + std::to_string(level) + "\n\n" + text("TXT_ADS_POPUP_BODY"));
    ASSERT_TRUE(popup.video.has_value());
    EXPECT_EQ(popup.video->sprite.sequence(), "button_wide");
    // Both inside the frame's anchor (0.8 of its 192 units), apart.
    const platform::Rect back = popup.back.sprite.contentBounds();
    const platform::Rect video = popup.video->sprite.contentBounds();
    // The popup is centred at 240 and 0.4 * 192 = 76.8, so both buttons must lie between 163.2 and
    // 316.8. The strict comparison also rules out edges that touch.
    EXPECT_GE(back.x, 240 - 0.4 * 192);
    EXPECT_LT(back.right(), video.x);
    EXPECT_LE(video.right(), 240 + 0.4 * 192);
    EXPECT_DOUBLE_EQ(popup.back.sprite.y(), popup.video->sprite.y());
  }
}

TEST_F(LockedPopupTest, AComingSoonCardHasOnlyACentredBack) {
  const LockedPopup popup = showLockedInfoScreen(locked, std::nullopt);
  EXPECT_EQ(popup.header.text(), text("TXT_CSOON"));
  EXPECT_EQ(popup.body.text(), text("TXT_COMINGSOON_BODY"));
  EXPECT_FALSE(popup.video.has_value());
  // 240 is the middle of the layout: with no second button, Back is not shifted.
  EXPECT_DOUBLE_EQ(popup.back.sprite.x(), 240);
}

TEST_F(LockedPopupTest, BackInADealReturnsToTheMenu) {
  int menus = 0;
  t.hooks.showOptions = [&menus] { ++menus; };
  // Back decides by the location at the moment of the tap. The menu hook runs only with the
  // delayed close, hence the 20 ms before it is counted.
  app.location = Location::game;
  tap(showLockedInfoScreen(locked, GameId::yukon).back);
  EXPECT_EQ(calls("playSound button_press"), 1);
  t.run.advanceMs(20);
  EXPECT_TRUE(app.layers.popupsOverlayGroup.isNull());
  EXPECT_EQ(menus, 1);

  app.location = Location::mainMenu;
  tap(showLockedInfoScreen(locked, GameId::yukon).back);
  t.run.advanceMs(20);
  // The counter keeps its 1 from the first half; a second call would make it 2.
  EXPECT_EQ(menus, 1) << "on the menu Back only closes";
}

TEST_F(LockedPopupTest, WithoutAVideoTheNoVideoPopupFollowsAndItsBackLeavesNothingOpen) {
  // Loading the module replaces the video functions with its own. No video is ready at the time of
  // the tap, so the request ends in the no-video popup.
  loadAdsModule(locked.ads, t.run.platform().ads(), "0123456789abcdef01234567", "key");
  const LockedPopup popup = showLockedInfoScreen(locked, GameId::yukon);
  tap(*popup.video);
  EXPECT_FALSE(popup.frame.layer.alive()) << "replaced by the no-video popup";
  EXPECT_EQ(calls("startFreshGame GTYPE"), 0);
  ASSERT_TRUE(app.layers.popupsOverlayGroup.alive());
  // The last child is the Back label; the sprite comes before it.
  const platform::DisplayObject layer = app.layers.popupsOverlayGroup;
  // The test holds no NoVideoPopup here, since the popup was opened by the video button, so Back
  // is found by its image among the layer's children.
  platform::DisplayObject back;
  for (int i = 0; i < layer.numChildren(); ++i) {
    if (layer.child(i).sequence() == "button_wide_red") back = layer.child(i);
  }
  ASSERT_TRUE(back.alive());
  t.run.tap(back.x(), back.y());
  // This Back closes after 50 ms, not 10, so the wait is longer than in the other tests.
  t.run.advanceMs(60);
  EXPECT_TRUE(app.layers.popupsOverlayGroup.isNull());
  EXPECT_EQ(t.stage().numLayers(), 0) << "no popup layer is left behind";
}

TEST_F(LockedPopupTest, AVideoDealsTheGameAndClosesThePopup) {
  int shown = 0;
  // Only the backup source reports a video, so the tap has to get past the primary one to reach
  // it.
  locked.ads.isBackupVideoAvailable = [] { return true; };
  locked.ads.showBackupVideo = [&shown] { ++shown; };
  tap(*showLockedInfoScreen(locked, GameId::yukon).video);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(calls("startFreshGame GTYPE"), 1);
  t.run.advanceMs(20);
  EXPECT_TRUE(app.layers.popupsOverlayGroup.isNull()) << "the deal's clock is not held by a popup";
  // A watched video gives one deal and leaves the list of unlocked games alone.
  EXPECT_TRUE(app.unlockedGames.empty()) << "the game stays locked";
}

TEST_F(LockedPopupTest, TheNoVideoPopupShowsItsTexts) {
  const NoVideoPopup popup = showNoVideoPopup(locked);
  EXPECT_EQ(popup.header.text(), text("TXT_NOADS_HEADER"));
  EXPECT_EQ(popup.body.text(), text("TXT_NOADS_BODY"));
}

TEST_F(LockedPopupTest, TheNoVideoBackIsLabelledAsTheSharedPopupButtonsAre) {
  const NoVideoPopup popup = showNoVideoPopup(locked);
  ButtonOptions sharedLook;
  sharedLook.sequence = "button_wide_red";
  sharedLook.label = text("TXT_BUTTON_BACK");
  // The scale matches the one the no-video popup uses, and the options left unset keep the shared
  // defaults. The comparison therefore ties the popup's font, label size and height to those
  // defaults: changing either side alone fails here.
  sharedLook.scale = 0.2;
  const PopupButton shared = addPopupButton(app, popup.frame, sharedLook);
  ASSERT_NE(popup.back.text.layout(), nullptr);
  ASSERT_NE(shared.text.layout(), nullptr);
  EXPECT_EQ(popup.back.text.layout()->bitmapFont(), shared.text.layout()->bitmapFont());
  EXPECT_EQ(popup.back.text.layout()->fontSize(), shared.text.layout()->fontSize());
  EXPECT_EQ(popup.back.text.y(), shared.text.y());
}

TEST_F(LockedPopupTest, TheSecondNetworkIsAskedForOneVideoOnlyAfterASuccessfulSetUp) {
  platform::Ads& service = t.run.platform().ads();
  loadAdsModule(locked.ads, service, "0123456789abcdef01234567", "key");
  t.run.advanceFrames(2);  // the set-up reports on a later frame: here it fails
  const auto& made = service.calls();
  // Both networks are set up and nothing more is recorded: a video request sent in spite of the
  // failed set-up would appear as a third call.
  ASSERT_EQ(made.size(), 2U);
  EXPECT_EQ(made[0].what, "init");
  EXPECT_EQ(made[1].what, "init");
  EXPECT_FALSE(locked.ads.isPrimaryVideoAvailable());
  EXPECT_FALSE(locked.ads.isBackupVideoAvailable());
}

}  // namespace
}  // namespace sol
