/*
 * Drives the rating prompt as a player would, by taps at screen positions and a clock moved on by
 * hand. What follows is read from the app's layers and settings, the save file, the recorded store
 * requests and the noted hook calls. Steps that wait 10 ms are checked after advancing 20 ms;
 * those that act at once are checked before the clock moves.
 */
#include "screens/rateus/rate_us.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/boot/test_app_support.h"
#include "app/persistence/save_and_load.h"
#include "app/text/text_functions.h"
#include "app/texts/localization_loader.h"
#include "progression/stars/award_fakes_test_support.h"
#include "table/save_checks/game_knowledge.h"

namespace sol {
namespace {

class RateUsTest : public ::testing::Test {
 protected:
  RateUsTest() {
    app.locs = loadLocalization(SOLITAIRE_RESOURCE_DIR, Language::English);
    app.location = Location::mainMenu;
    t.hooks.showOptions = [this] { ++menus; };
    // The real line breaking stands behind the hook, so the text bounds measured below are those
    // of properly cut lines.
    t.hooks.cutString = [](std::string_view text, std::size_t lineBytes) { return cutString(text, lineBytes); };
    awards.startFreshGame = t.notingWithCode("startFreshGame");
  }

  long calls(const std::string& call) const { return std::count(t.hookCalls.begin(), t.hookCalls.end(), call); }
  void tap(const PopupButton& button) { t.run.tap(button.sprite.x(), button.sprite.y()); }
  bool saved() const { return std::filesystem::exists(app.documentsFolder / kSaveFileName); }
  const std::vector<std::string>& storeRequests() { return t.platform().storeRating().requests(); }

  testing::ShellTestApp t;
  App& app = *t.app;
  // Members are built in the order declared, and awards, awardLinks and rateUs each take a
  // reference to something above them, so this order must stay.
  testing::AwardHookFakes awards{t.hookCalls};
  testing::AwardFakeLinks awardLinks{awards};
  RateUs rateUs{app, awardLinks};
  int menus = 0;
};

TEST_F(RateUsTest, ThePromptShowsItsTextsAndAnswersInItsOwnLayer) {
  const RateUsPrompt prompt = showRateUsPopup(rateUs);
  EXPECT_EQ(prompt.frame.layer, app.layers.rateUsGroup);
  EXPECT_TRUE(app.layers.popupsOverlayGroup.isNull()) << "the shared popup layer stays empty";
  EXPECT_EQ(prompt.header.text(), app.locs.displayString("TXT_RATEUS_HEADER"));
  EXPECT_EQ(prompt.accept.text.text(), app.locs.displayString("TXT_RATEUS_YEAHSURE"));
  EXPECT_EQ(prompt.later.text.text(), app.locs.displayString("TXT_RATEUS_MAYBELATER"));
  // The frame is centred at 240, so accept lies in the right half and later in the left.
  EXPECT_GT(prompt.accept.sprite.x(), 240);
  EXPECT_LT(prompt.later.sprite.x(), 240);
}

TEST_F(RateUsTest, LaterClosesAndChangesNothing) {
  tap(showRateUsPopup(rateUs).later);
  t.run.advanceMs(20);
  EXPECT_FALSE(app.layers.rateUsGroup.alive());
  EXPECT_FALSE(app.saved.settings.didUserRate);
  EXPECT_FALSE(saved());
  EXPECT_TRUE(storeRequests().empty());
  EXPECT_EQ(menus, 0);
}

TEST_F(RateUsTest, AcceptRecordsTheAnswerAsksTheStoreAndSaysItIsUnavailable) {
  tap(showRateUsPopup(rateUs).accept);
  EXPECT_TRUE(app.saved.settings.didUserRate);
  EXPECT_TRUE(saved());
  // A second App on the same platform starts without the answer in memory, so it can only come
  // from the file.
  App reloaded(t.platform(), t.links());
  loadGame(reloaded.saved, reloaded.documentsFolder, gameKnowledge());
  EXPECT_TRUE(reloaded.saved.settings.didUserRate) << "the answer is in the save file";
  EXPECT_EQ(storeRequests().size(), 1U);
  t.run.advanceMs(20);
  ASSERT_TRUE(app.layers.rateUsGroup.alive()) << "a note says the store cannot be reached";
  // The note's text is the last thing showRatingUnavailableNote adds, hence the last child. Its
  // bounds must lie between 136 and 344 across and between 160 and 264 down.
  const platform::Rect note = app.layers.rateUsGroup.child(app.layers.rateUsGroup.numChildren() - 1).contentBounds();
  // Inside the prompt's frame (224 square), clear of its rim.
  EXPECT_GT(note.x, 240 - 112 + 8);
  EXPECT_LT(note.right(), 240 + 112 - 8);
  EXPECT_GT(note.y, 160);
  EXPECT_LT(note.y + note.height, 160 + 112 - 8);
  // The note opened 10 ms after the tap and lasts 2500 ms, so it is due at 2510; the clock now
  // reaches 2520.
  t.run.advanceMs(kRatingUnavailableNoteMs);
  EXPECT_FALSE(app.layers.rateUsGroup.alive()) << "it goes by itself";
  EXPECT_EQ(menus, 0) << "the menu stays";

  tap(showRateUsPopup(rateUs).accept);
  t.run.advanceMs(20);
  ASSERT_TRUE(app.layers.rateUsGroup.alive());
  // Far outside the frame, which spans 128 to 352 across, so the tap lands on the backdrop.
  t.run.tap(20, 20);
  EXPECT_FALSE(app.layers.rateUsGroup.alive()) << "or at a tap";

  tap(showRateUsPopup(rateUs).later);  // asked again from the menu, still answers
  t.run.advanceMs(20);
  EXPECT_FALSE(app.layers.rateUsGroup.alive());
}

TEST_F(RateUsTest, PendingActionsFollowEitherAnswer) {
  // No time passes between the tap and the check, which shows that the deal does not wait for the
  // prompt to close.
  tap(showRateUsPopup(rateUs, "reshuffle", GameId::yukon).accept);
  EXPECT_EQ(calls("startFreshGame GTYPE"), 1) << "the same game is dealt again at once";

  tap(showRateUsPopup(rateUs, "reshuffle", GameId::montana).later);
  EXPECT_EQ(calls("startFreshGame AGTYPE"), 1);

  for (const bool accept : {true, false}) {
    // A game is put in first, or the isEmpty check after the tap would prove nothing.
    app.saved.currentTableConfiguration.game = GameId::yukon;
    const RateUsPrompt prompt = showRateUsPopup(rateUs, "backtomain");
    tap(accept ? prompt.accept : prompt.later);
    EXPECT_TRUE(app.saved.currentTableConfiguration.isEmpty());
    // Read after the tap, so a menu built too early would be counted here and the check below
    // would fail.
    const int before = menus;
    t.run.advanceMs(20);
    EXPECT_EQ(menus, before + 1) << "the menu is built 10 ms later";
  }
}

// The removal depends on the location, which the fixture sets to the main menu.
TEST_F(RateUsTest, OpeningFromTheMenuRemovesAnOpenPopup) {
  const PopupFrame open = openPopup(app, 100, 100);
  showRateUsPopup(rateUs);
  EXPECT_FALSE(open.layer.alive());
  EXPECT_TRUE(app.layers.popupsOverlayGroup.isNull());
}

}  // namespace
}  // namespace sol
