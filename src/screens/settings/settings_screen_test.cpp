/*
 * Checks the settings popup by touching its controls at their screen positions. Immediate effects
 * are read from the app's settings, layout and audio volumes, and lasting ones from a second App
 * that loads the save file. Rebuilds of the menu or table are seen as entries in the list of hook
 * calls. As the close and the menu rebuild wait 10 ms, the tests that look at them check on both
 * sides of an advance of the clock or after it.
 */
#include "screens/settings/settings_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/audio/music_and_sounds.h"
#include "app/boot/test_app_support.h"
#include "app/persistence/save_and_load.h"
#include "app/texts/localization_loader.h"
#include "table/save_checks/game_knowledge.h"

namespace sol {
namespace {

class SettingsScreenTest : public ::testing::Test {
 protected:
  SettingsScreenTest() {
    app.locs = loadLocalization(SOLITAIRE_RESOURCE_DIR, Language::English);
    // Gives the app its audio, whose channel volumes the switch test reads.
    loadMusicAndSounds(app.audio, t.platform().audio(), t.platform().storage());
    app.location = Location::mainMenu;
    // Notes the menu rebuild in the same list as the other hook calls, so calls can count it.
    t.hooks.showOptions = [this] { t.hookCalls.push_back("showOptions"); };
  }

  void touch(const platform::DisplayObject& control) { t.run.tap(control.x(), control.y()); }
  // A word that is not among the controls makes at throw, which fails the test.
  void touch(const std::string& funct) { touch(screen.controls.at(funct)); }
  void pressOk() { touch(screen.ok.sprite); }

  // The nth sprite of a sequence in the open popup, for popups whose
  // handles the test does not hold.
  platform::DisplayObject openSprite(const std::string& sequence, int nth = 0) const {
    const platform::DisplayObject layer = app.layers.popupsOverlayGroup;
    for (int i = 0; i < layer.numChildren(); ++i) {
      // The count goes down only on a sprite of the right sequence, as && stops at the first false
      // part; with nth 3 the first three matches are passed over.
      if (layer.child(i).sequence() == sequence && nth-- == 0) return layer.child(i);
    }
    ADD_FAILURE() << "no " << sequence << " in the open popup";
    return {};
  }

  int calls(const std::string& call) const {
    return static_cast<int>(std::count(t.hookCalls.begin(), t.hookCalls.end(), call));
  }

  // The settings as the next start reads them back.
  Settings saved() {
    // A new App on the same platform shares the documents but none of the settings in memory, so
    // unsaved changes do not show.
    App restarted(t.platform(), t.links());
    loadGame(restarted.saved, restarted.documentsFolder, gameKnowledge());
    return restarted.saved.settings;
  }

  testing::ShellTestApp t;
  App& app = *t.app;
  // Holds the handles of the popup last opened by the test itself. A popup reopened by the credits
  // screen is not in here, which is what openSprite is for.
  SettingsScreen screen;
};

TEST_F(SettingsScreenTest, DefaultsShowTicksAndPickersWithTheirArrows) {
  screen = showSettingsScreen(app);
  EXPECT_EQ(screen.controls.at("music").frame(), 2);
  EXPECT_EQ(screen.controls.at("sound").frame(), 2);
  EXPECT_EQ(screen.controls.at("movement").frame(), 2);
  EXPECT_EQ(screen.controls.at("cardSize").frame(), 1);
  EXPECT_EQ(screen.controls.at("hints").frame(), 2);
  // The fourth back is the last in its list, so its next arrow is hidden; the third background has
  // neighbours on both sides.
  EXPECT_EQ(screen.backs.sprite.frame(), 4);
  EXPECT_FALSE(screen.backs.next.isVisible());
  EXPECT_TRUE(screen.backs.prev.isVisible());
  EXPECT_EQ(screen.backgrounds.sprite.frame(), 3);
  EXPECT_TRUE(screen.backgrounds.next.isVisible());
  EXPECT_TRUE(screen.backgrounds.prev.isVisible());
}

TEST_F(SettingsScreenTest, EveryControlStaysInsideTheFramesInnerLine) {
  screen = showSettingsScreen(app);
  const double left = screen.popup.anchor.x() - innerHalfWidth(screen.popup);
  const double right = screen.popup.anchor.x() + innerHalfWidth(screen.popup);
  // The arrows and OK are not in the controls map, so they are listed by hand and the map's
  // entries added after them.
  std::vector<platform::DisplayObject> controls = {screen.backs.next,       screen.backs.prev, screen.backgrounds.next,
                                                   screen.backgrounds.prev, screen.ok.sprite};
  for (const auto& [funct, control] : screen.controls) controls.push_back(control);
  for (platform::DisplayObject& control : controls) {
    control.setVisible(true);  // an arrow hidden at its picker's end shows again after a step
    const platform::Rect box = control.contentBounds();
    EXPECT_GE(box.x, left) << control.sequence();
    EXPECT_LE(box.right(), right) << control.sequence();
  }
}

TEST_F(SettingsScreenTest, EverySwitchActsAtOnceAndIsSavedAtOk) {
  screen = showSettingsScreen(app);
  // None of these touches is followed by OK, so the checks down to pressOk see what the boxes do
  // by themselves.
  for (const char* funct : {"music", "sound", "movement", "cardSize", "hints"}) touch(funct);

  EXPECT_FALSE(app.saved.settings.music);
  EXPECT_FALSE(app.saved.settings.sounds);
  EXPECT_FALSE(app.saved.settings.movementanimations);
  EXPECT_FALSE(app.saved.settings.hints);
  EXPECT_EQ(app.saved.settings.cardSize, "small");
  EXPECT_DOUBLE_EQ(app.layout.cardHR, 1.225) << "the small card geometry at once";
  EXPECT_EQ(screen.controls.at("music").frame(), 1);
  EXPECT_EQ(screen.controls.at("cardSize").frame(), 2);
  EXPECT_EQ(t.platform().audio().volume(1), 0) << "music muted before OK";
  // Channel 1 carries the music and is checked above; the sounds switch has to silence the other
  // 31.
  for (int channel = 2; channel <= 32; ++channel) EXPECT_EQ(t.platform().audio().volume(channel), 0) << channel;
  // One call for each flip. The request is made even after the sounds are switched off, so muting
  // is a matter of volume and not of skipped calls.
  EXPECT_EQ(calls("playSound button_press"), 5);

  pressOk();
  const Settings stored = saved();
  EXPECT_FALSE(stored.music);
  EXPECT_FALSE(stored.sounds);
  EXPECT_FALSE(stored.movementanimations);
  EXPECT_FALSE(stored.hints);
  EXPECT_EQ(stored.cardSize, "small");

  // Opened without moving the clock, so the first popup's delayed close is still waiting when the
  // new one replaces it.
  screen = showSettingsScreen(app);
  touch("music");
  EXPECT_TRUE(app.saved.settings.music);
  EXPECT_EQ(t.platform().audio().volume(1), 1);
  EXPECT_EQ(screen.controls.at("music").frame(), 2);
}

TEST_F(SettingsScreenTest, PickersStepBetweenTheirEndsWithoutWrapping) {
  screen = showSettingsScreen(app);
  // Three steps from the default frame 3 reach 6, the last background.
  for (int i = 0; i < 3; ++i) touch(screen.backgrounds.next);
  EXPECT_EQ(screen.backgrounds.sprite.frame(), 6);
  EXPECT_FALSE(screen.backgrounds.next.isVisible());
  touch(screen.backgrounds.next);  // hidden: the touch reaches nothing that steps
  EXPECT_EQ(screen.backgrounds.sprite.frame(), 6);
  touch(screen.backgrounds.prev);
  EXPECT_EQ(screen.backgrounds.sprite.frame(), 5);
  EXPECT_TRUE(screen.backgrounds.next.isVisible());
  // Four touches go from 5 to 1; the fifth lands where the arrow is now hidden and must change
  // nothing.
  for (int i = 0; i < 5; ++i) touch(screen.backgrounds.prev);
  EXPECT_EQ(screen.backgrounds.sprite.frame(), 1);
  EXPECT_FALSE(screen.backgrounds.prev.isVisible());

  touch(screen.backs.prev);
  EXPECT_EQ(screen.backs.sprite.frame(), 3);
  EXPECT_TRUE(screen.backs.next.isVisible());
  EXPECT_EQ(app.saved.settings.pickedBackground, "hud_background_green") << "pickers apply only at OK";

  pressOk();
  // Frame 1 stands for the first name in the list.
  EXPECT_EQ(app.saved.settings.pickedBackground, "hud_background_black");
  EXPECT_EQ(app.saved.settings.cardReversePickedByUser, "rev_default_3");
  EXPECT_EQ(saved().cardReversePickedByUser, "rev_default_3");
}

// The size ends where it began, so the look equals the snapshot; the save is still written,
// because OK saves in either case.
TEST_F(SettingsScreenTest, CardSizeSwitchedTwiceSavesButRebuildsNothing) {
  screen = showSettingsScreen(app);
  touch("cardSize");
  touch("cardSize");
  pressOk();
  t.run.advanceMs(50);
  EXPECT_FALSE(screen.popup.layer.alive());
  EXPECT_TRUE(std::filesystem::exists(t.run.documents() / kSaveFileName));
  EXPECT_EQ(calls("showOptions"), 0);
  EXPECT_EQ(calls("updateTableViewFrame start"), 0);
}

TEST_F(SettingsScreenTest, ANewCardBackRebuildsTheMenuAfterTheClose) {
  screen = showSettingsScreen(app);
  touch(screen.backs.prev);
  pressOk();
  // Checked before the clock moves, to show that the menu waits for the popup to close.
  EXPECT_EQ(calls("showOptions"), 0);
  t.run.advanceMs(20);
  EXPECT_EQ(calls("showOptions"), 1);
  EXPECT_EQ(calls("updateTableViewFrame start"), 0);
}

TEST_F(SettingsScreenTest, ANewCardBackInADealRebuildsTheTableAtOnce) {
  // The location is read when OK is pressed, and it decides between rebuilding the table and
  // rebuilding the menu.
  app.location = Location::game;
  screen = showSettingsScreen(app);
  touch(screen.backs.prev);
  pressOk();
  EXPECT_EQ(calls("updateTableViewFrame start"), 1);
  EXPECT_TRUE(screen.popup.layer.alive()) << "the popup closes 10 ms later";
  t.run.advanceMs(20);
  EXPECT_FALSE(screen.popup.layer.alive());
  EXPECT_EQ(calls("showOptions"), 0);
}

TEST_F(SettingsScreenTest, CreditsAndBackTakeNewSnapshotsAndLosePickerSteps) {
  screen = showSettingsScreen(app);
  touch("cardSize");
  // Moves the picker from 3 to 4 without OK, so the step exists only in the sprite that the
  // credits remove.
  touch(screen.backgrounds.next);
  touch("credits");
  EXPECT_FALSE(screen.popup.layer.alive()) << "the credits replace the settings";
  EXPECT_FALSE(std::filesystem::exists(t.run.documents() / kSaveFileName)) << "nothing saved";
  // The green button of the credits screen leads back to the settings.
  touch(openSprite("button_wide_green"));
  t.run.advanceMs(20);

  // The settings again, from the settings as they stand.
  EXPECT_EQ(openSprite("tick_box", 3).frame(), 2) << "the small cards";
  EXPECT_EQ(openSprite("backgrounds").frame(), 3) << "the step before the credits is lost";
  // In the reopened settings the green button is OK.
  touch(openSprite("button_wide_green"));
  t.run.advanceMs(20);
  EXPECT_TRUE(app.layers.popupsOverlayGroup.isNull());
  // The cards were already small when the popup was reopened, so OK sees no change of look,
  // although the size differs from the one at the start of the test.
  EXPECT_EQ(calls("showOptions"), 0) << "the new snapshot already holds the small cards";
  EXPECT_EQ(saved().cardSize, "small");
}

// Starts with small cards, so frame 2 is right before, during and after the touch; a cancel that
// simply reset the box to frame 1 would fail here.
TEST_F(SettingsScreenTest, ACancelledTouchLeavesTheCardSizeBoxShowingTheSize) {
  app.saved.settings.cardSize = "small";
  screen = showSettingsScreen(app);
  const platform::DisplayObject box = screen.controls.at("cardSize");
  t.run.touchDown(box.x(), box.y());
  EXPECT_EQ(box.frame(), 2);
  t.run.touchCancel(box.x(), box.y());
  EXPECT_EQ(box.frame(), 2);
  EXPECT_EQ(app.saved.settings.cardSize, "small");

  const platform::DisplayObject music = screen.controls.at("music");
  t.run.touchDown(music.x(), music.y());
  // The music box does not change while held, so this half checks that a cancel neither flips the
  // setting nor plays the button sound.
  t.run.touchCancel(music.x(), music.y());
  EXPECT_TRUE(app.saved.settings.music);
  EXPECT_EQ(music.frame(), 2);
  EXPECT_EQ(calls("playSound button_press"), 0);
}

// Names missing from the lists show as the first entry, and OK then writes that entry's name over
// the unknown one even though no arrow was touched.
TEST_F(SettingsScreenTest, UnknownStoredLooksFallToTheFirstEntries) {
  app.saved.settings.cardReversePickedByUser = "rev_gold";
  app.saved.settings.pickedBackground = "hud_background_pink";
  screen = showSettingsScreen(app);
  EXPECT_EQ(screen.backs.sprite.frame(), 1);
  EXPECT_FALSE(screen.backs.prev.isVisible());
  EXPECT_EQ(screen.backgrounds.sprite.frame(), 1);
  pressOk();
  EXPECT_EQ(app.saved.settings.cardReversePickedByUser, "rev_default_1");
  EXPECT_EQ(app.saved.settings.pickedBackground, "hud_background_black");
}

}  // namespace
}  // namespace sol
