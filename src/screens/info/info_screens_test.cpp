/*
 * Drives the info popups through a test app with the real text tables, taps their OK buttons and
 * moves the clock by hand. The rules cases rebuild the expected texts from the tables, and the
 * single tests cover placement, the delayed close, replacement of an open popup and the moment at
 * which the intro is saved.
 */
#include "screens/info/info_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "app/boot/test_app_support.h"
#include "registry/games_catalogue.h"
#include "app/persistence/save_and_load.h"
#include "app/text/text_functions.h"
#include "app/texts/id_matrix.h"
#include "app/texts/localization_loader.h"
#include "table/save_checks/game_knowledge.h"

namespace sol {
namespace {

// Loads the shipped texts and puts the real cutString behind the app's hook, so that expected
// texts can be wrapped by the same function.
struct InfoTestApp : testing::ShellTestApp {
  explicit InfoTestApp(const std::string& language = "en") : ShellTestApp(language) {
    // "pl" picks Polish and any other value English.
    app->locs = loadLocalization(SOLITAIRE_RESOURCE_DIR, language == "pl" ? Language::Polish : Language::English);
    hooks.cutString = [](std::string_view text, std::size_t lineBytes) { return cutString(text, lineBytes); };
  }

  // Taps at the sprite's own x and y, which is its place on screen only while its parent groups
  // are neither moved nor scaled.
  void press(const PopupButton& button) { run.tap(button.sprite.x(), button.sprite.y()); }

  int frameIndexOf(const platform::DisplayObject& image) const { return image.lock()->frameIndex; }
};

// A language and a game key; the key must name a real game, as the test dereferences gameFromKey.
struct RulesCase {
  const char* language;
  const char* game;
};

class RulesPopup : public ::testing::TestWithParam<RulesCase> {};

TEST_P(RulesPopup, ShowsTheGamesHeaderIconAndJoinedRules) {
  InfoTestApp t(GetParam().language);
  App& app = *t.app;
  const std::string game = GetParam().game;
  std::string key = game;
  // Upper-cased here without upperKey, so the expected text keys do not depend on the helper the
  // popup uses.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });

  const InfoPopup shown = showInfoScreen(app, *gameFromKey(game));

  const std::vector<std::string>* parts = checkIDMatrix("TXT_INFO_" + key);
  // Has to stop the test on null, because the loop below dereferences the list.
  ASSERT_NE(parts, nullptr) << "rules are composite texts";
  std::string joined;
  for (const std::string& part : *parts) {
    ASSERT_TRUE(app.locs.contains(part)) << part;
    joined += *app.locs.getString(part);
  }
  // 70 here and 80 below repeat the body and header limits of the rules popup and must change with
  // them.
  EXPECT_EQ(shown.body.text(), cutString(joined, 70));
  EXPECT_EQ(shown.header.text(), cutString(*app.locs.getString("TXT_INFO_HEADER_" + key), 80));
  EXPECT_EQ(shown.body.layout()->align(), TextAlign::Left);
  // Compares frame numbers, since the image is read back by its frame index and not by its frame
  // name.
  EXPECT_EQ(t.frameIndexOf(shown.icon), app.art.commonSheet.info->getFrameIndex(gameInfo(*gameFromKey(game)).icon));
  EXPECT_EQ(shown.ok.text.text(), app.locs.getString("TXT_BUTTON_OK"));
}

// "fourtyandeight" matters for the icon: its frame name ends in "48", so it cannot be derived from
// the key and must come from the row.
INSTANTIATE_TEST_SUITE_P(Games, RulesPopup,
                         ::testing::Values(RulesCase{"en", "blackhole"}, RulesCase{"pl", "blackhole"},
                                           RulesCase{"en", "klondike_medium"}, RulesCase{"pl", "spider_4suit"},
                                           RulesCase{"en", "fourtyandeight"}, RulesCase{"pl", "congress"}));

TEST(InfoScreens, BlackholeIconSitsOnItsPlateAtTheTopRight) {
  InfoTestApp t;
  const InfoPopup shown = showInfoScreen(*t.app, GameId::blackHole);
  EXPECT_EQ(t.frameIndexOf(shown.icon), t.app->art.commonSheet.info->getFrameIndex("hud_game_icons_big_blackhole"));
  const platform::DisplayObject& anchor = shown.popup.anchor;
  EXPECT_DOUBLE_EQ(anchor.width(), 336);
  EXPECT_DOUBLE_EQ(anchor.height(), 280);
  // 240 is the middle of the 480 wide layout; the icon lands at 382.8 and the header at 206.4.
  EXPECT_NEAR(shown.icon.x(), 240 + 0.425 * 336, 1e-9);
  EXPECT_NEAR(shown.icon.contentHeight(), 0.875 * 0.1984375 * 280, 1e-9);
  EXPECT_NEAR(shown.header.x(), 240 - 0.1 * 336, 1e-9);
}

TEST(InfoScreens, RulesOkClosesTenMsLater) {
  InfoTestApp t;
  const InfoPopup shown = showInfoScreen(*t.app, GameId::klondikeMedium);
  t.press(shown.ok);
  // Still alive right after the tap, because the close waits 10 ms; the 20 ms below carry the
  // clock past it.
  EXPECT_TRUE(shown.popup.layer.alive());
  t.run.advanceMs(20);
  EXPECT_FALSE(shown.popup.layer.alive());
  EXPECT_TRUE(t.app->layers.popupsOverlayGroup.isNull());
}

TEST(InfoScreens, ARulesPopupReplacesAnOpenPopup) {
  InfoTestApp t;
  // The handle kept here outlives its popup and then reports that the layer is gone.
  const InfoPopup intro = showIntroScreen(*t.app);
  const InfoPopup rules = showInfoScreen(*t.app, GameId::yukon);
  EXPECT_FALSE(intro.popup.layer.alive());
  EXPECT_EQ(t.app->layers.popupsOverlayGroup, rules.popup.layer);
}

TEST(InfoScreens, CreditsOkClosesThenRunsTheFollowUp) {
  InfoTestApp t;
  int followed = 0;
  const InfoPopup shown = showCreditsScreen(*t.app, [&followed] { ++followed; });
  EXPECT_EQ(shown.body.text(), t.app->locs.getString("TXT_CREDITS_BODY")) << "laid out by hand, not wrapped";
  t.press(shown.ok);
  // The follow-up waits for the delayed close and does not run inside the tap.
  EXPECT_EQ(followed, 0);
  t.run.advanceMs(20);
  EXPECT_EQ(followed, 1);
  EXPECT_FALSE(shown.popup.layer.alive());
}

TEST(InfoScreens, IntroMarksItselfSeenAndSavesAtOk) {
  InfoTestApp t;
  App& app = *t.app;
  const std::filesystem::path saved = t.run.documents() / kSaveFileName;
  const InfoPopup shown = showIntroScreen(app);
  EXPECT_TRUE(app.saved.gatheredData.tutorial_1_shown);
  EXPECT_FALSE(std::filesystem::exists(saved)) << "stopped now, the next start shows it again";

  t.press(shown.ok);
  // Checked before the clock moves: the save happens in the tap itself, not in the delayed close.
  ASSERT_TRUE(std::filesystem::exists(saved));
  // A second App starts from fresh state, so the flag read below can come only from the saved
  // file.
  App restarted(t.platform(), t.links());
  loadGame(restarted.saved, restarted.documentsFolder, gameKnowledge());
  EXPECT_TRUE(restarted.saved.gatheredData.tutorial_1_shown);
  t.run.advanceMs(20);
  EXPECT_FALSE(shown.popup.layer.alive());
}

}  // namespace
}  // namespace sol
