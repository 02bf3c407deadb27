/*
 * Drives the achievement checks against a headless shell app: a test writes player records into
 * `app.saved`, calls `updateGCdata`, then moves the clock to play out the notices it starts.
 * `updateGCdata` returns true when it starts a notice; a check with nothing to announce saves at
 * once, while queued notices hold the save back until the last has ended. The popup tests skip
 * that path and set the achievement records by hand before `showAchievements` reads them. Saves
 * are judged by the JSON file on disk, notices and rows by their live display objects.
 */
#include "progression/achievements/achievements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/boot/test_app_support.h"
#include "app/display/screen_shapes_test_support.h"
#include "app/persistence/save_and_load.h"
#include "app/texts/localization_loader.h"
#include "progression/achievements/achievement_progress.h"

namespace sol {
namespace {

// How long one notice takes from start to end. The tests step 50 ms past it, so that the end has
// surely been handled.
constexpr double kNoticeMs = 3750;

// Members are built in the order declared: `app` refers into `t`, and `achievements` is built on
// `app`, so this order must stay. The constructor body loads the texts once all three exist.
class AchievementsTest : public ::testing::Test {
 protected:
  AchievementsTest() { app.locs = loadLocalization(SOLITAIRE_RESOURCE_DIR, Language::English); }

  // Fills the stars game by game, five to a game: `earnStars(6)` gives game 0 all five stars (i =
  // 0 to 4) and game 1 its first (i = 5, so 5 / 5 = 1 and 5 % 5 = 0).
  void earnStars(int count) {
    for (int i = 0; i < count; ++i) {
      app.saved.gatheredData.games[static_cast<GameId>(i / 5)].stars[static_cast<std::size_t>(i % 5)] = true;
    }
  }
  std::filesystem::path savedFile() const { return app.documentsFolder / kAchievementsFileName; }
  // Reads the file afresh at each call, so it shows the last write and not the state in memory.
  // The file has to exist, since parsing a stream that failed to open throws; tests therefore
  // assert its existence first.
  nlohmann::json saved() const {
    std::ifstream in(savedFile());
    return nlohmann::json::parse(in);
  }
  std::string text(const std::string& key) const { return app.locs.displayString(key); }

  testing::ShellTestApp t;
  App& app = *t.app;
  Achievements achievements{app};
};

TEST_F(AchievementsTest, FirstStartAnnouncesNothingAndSavesTheStartingProgress) {
  // False means that no notice was started, yet the check still leaves a file behind.
  EXPECT_FALSE(updateGCdata(achievements));
  EXPECT_FALSE(achievements.notice.layer.alive());
  ASSERT_TRUE(std::filesystem::exists(savedFile()));
  EXPECT_EQ(saved()["achievData"]["achievement_4_1"]["currentStep"], 1) << "level 1 of 2";
  EXPECT_EQ(saved()["achievData"]["achievement_1_1"]["currentStep"], 0);
}

TEST_F(AchievementsTest, NoticesFollowOneAnotherThenTheProgressIsSavedOnce) {
  // Twenty stars finish two tiers, as the tiers use them up in turn: 5 go to achievement_1_1 and
  // the other 15 to achievement_1_2, which leaves 0 for achievement_1_3.
  earnStars(20);                                    // achievement_1_1 and _1_2
  app.saved.gatheredData.games[GameId::klondikeMedium].games_won = 10;  // achievement_2_1
  ASSERT_TRUE(updateGCdata(achievements));
  EXPECT_EQ(achievements.achievName, "achievement_1_1");
  EXPECT_EQ(achievements.achievNameId, "TXT_ID_ACHIEVEMENT_1_1");
  EXPECT_EQ(achievements.achievArt, "hud_icon_achievement_1_1");
  EXPECT_TRUE(app.saved.achievData.at("achievement_1_1").unlocked);
  // `unlocked` is set by the check itself, `shown` only once the notice has run its course.
  EXPECT_FALSE(app.saved.achievData.at("achievement_1_1").shown);

  // The copy is needed because `achievements.notice` is replaced when the next notice starts. Its
  // members are handles, so `first` goes on reporting the positions and the end of the first
  // notice's objects.
  const AchievementNotice first = achievements.notice;
  const double width = first.slider.width();
  const double startX = first.slider.x();
  const double artX = first.sliderArt.x();
  // `x` is the slider's centre, so this is its left edge: even that lies beyond the right end of
  // the content.
  EXPECT_GT(first.slider.x() - 0.5 * width, t.platform().viewport().actualContentWidth) << "starts off screen";
  EXPECT_EQ(first.sliderText.text(), app.texts.cutString(text("TXT_ID_ACHIEVEMENT_1_1"), 10));
  EXPECT_FALSE(updateGCdata(achievements)) << "a check meanwhile leaves the announcing to the notice";

  t.run.advanceMs(1300);
  EXPECT_NEAR(first.slider.x(), startX - width, 1e-6);
  EXPECT_NEAR(first.sliderArt.x(), artX - width, 1e-6) << "the icon moves with the slider";
  t.run.advanceMs(900);
  EXPECT_NEAR(first.slider.x(), startX - width, 1e-6) << "holds";
  // Brings the total to 1300 + 900 + 1600 = 3800 ms, 50 past the end of the first notice, by which
  // time the second has already begun.
  t.run.advanceMs(kNoticeMs - 2200 + 50);
  EXPECT_FALSE(first.layer.alive());
  EXPECT_TRUE(app.saved.achievData.at("achievement_1_1").shown);
  EXPECT_EQ(achievements.achievName, "achievement_1_2");
  EXPECT_FALSE(std::filesystem::exists(savedFile())) << "no save between notices";

  t.run.advanceMs(kNoticeMs + 50);
  EXPECT_EQ(achievements.achievName, "achievement_2_1");
  t.run.advanceMs(kNoticeMs + 50);
  // With the third notice over, the queue is empty and the file that was missing between notices
  // is written.
  EXPECT_FALSE(achievements.noticeShowing);
  for (const char* id : {"achievement_1_1", "achievement_1_2", "achievement_2_1"}) {
    EXPECT_TRUE(app.saved.achievData.at(id).shown && app.saved.achievData.at(id).unlocked) << id;
  }
  ASSERT_TRUE(std::filesystem::exists(savedFile()));
  EXPECT_EQ(saved()["achievData"]["achievement_1_2"]["currentStep"], 15);
  EXPECT_EQ(saved()["achievData"]["achievement_1_3"]["currentStep"], 0);
  EXPECT_EQ(saved()["achievData"]["achievement_2_2"]["currentStep"], 0);
  EXPECT_TRUE(saved()["achievData"]["achievement_2_1"]["shown"]);
}

TEST_F(AchievementsTest, ANoticeWhoseLayerWasTakenAwayStillEndsAndTheChecksGoOn) {
  // Five stars unlock one tier only, so the end of this single notice is also the end of the queue
  // and must save.
  earnStars(5);
  ASSERT_TRUE(updateGCdata(achievements));
  // Takes the layer away in mid-notice; the ending must then cope with dead display objects and
  // still mark the record, clear `noticeShowing` and save.
  achievements.notice.layer.removeSelf();
  t.run.advanceMs(kNoticeMs + 50);
  EXPECT_TRUE(app.saved.achievData.at("achievement_1_1").shown);
  EXPECT_FALSE(achievements.noticeShowing);
  EXPECT_TRUE(std::filesystem::exists(savedFile()));
}

// Slid in, the notice stands at the visible screen's right edge as it does
// on a 3:2 screen (its slider's right end hanging off it by a tenth of its
// width), with its icon and title on screen, whatever the window's shape.
TEST(AchievementNoticeShapes, SlidInTheNoticeStandsAtTheScreensRightEdge) {
  for (const testing::WindowShape& shape : testing::kWindowShapes) {
    SCOPED_TRACE(shape.name);
    // Each shape gets its own app, and the viewport is set before the notice is built, since the
    // notice takes its place from the viewport.
    testing::ShellTestApp t;
    t.platform().setViewport(shape.viewport());
    t.app->locs = loadLocalization(SOLITAIRE_RESOURCE_DIR, Language::English);
    Achievements achievements{*t.app};
    t.app->saved.gatheredData.games[GameId::yukon].maxscore = 1e6;
    ASSERT_TRUE(updateGCdata(achievements));
    // By 1300 ms the slide-in is over and the notice is holding still, so its bounds are final.
    t.run.advanceMs(1300);
    const platform::Rect screen = testing::screenBox(t.platform().viewport());
    const platform::Rect slider = achievements.notice.slider.contentBounds();
    // A slider 200 wide ends 20 past the screen's right edge.
    EXPECT_NEAR(slider.right() - screen.right(), 0.1 * slider.width, 1e-6);
    EXPECT_NEAR(slider.y - screen.y, 0.2 * screen.height, 1e-6);
    EXPECT_TRUE(testing::inside(achievements.notice.sliderArt.contentBounds(), screen));
    EXPECT_TRUE(testing::inside(achievements.notice.sliderText.raw().contentBounds(), screen));
  }
}

TEST_F(AchievementsTest, RowsShowTheCurrentTierWithItsProgress) {
  earnStars(6);
  // The records are made to agree with the six stars: tier 1 has its full 5, which leaves 1 of 15
  // for tier 2.
  app.saved.achievData.at("achievement_1_1") = {true, true, 5, 5, 5};
  app.saved.achievData.at("achievement_1_2").currentStep = 1;
  for (const char* id : {"achievement_4_1", "achievement_4_2", "achievement_4_3", "achievement_4_4",
                         "achievement_4_5"}) {
    // With all five tiers unlocked there is no next one to show, so the row stays on the last,
    // complete at 6/6.
    app.saved.achievData.at(id).unlocked = true;
  }
  app.saved.achievData.at("achievement_4_5").currentStep = 6;
  const AchievementsPopup popup = showAchievements(achievements);
  EXPECT_EQ(app.layers.popupsOverlayGroup, popup.frame.layer);
  EXPECT_EQ(popup.header.text(), text("TXT_ACHIEVEMENTS_HEADER"));
  ASSERT_EQ(popup.rows.size(), 5U);
  // Each row stands for one group and shows its first tier not yet unlocked, or the last tier when
  // all are.
  const char* ids[] = {"achievement_1_2", "achievement_2_1", "achievement_3_1", "achievement_4_5",
                       "achievement_5_1"};
  const char* steps[] = {"1/15", "0/10", "0/15", "6/6", "0/1"};
  for (std::size_t i = 0; i < 5; ++i) {
    const AchievementRow& row = popup.rows[i];
    EXPECT_EQ(row.id, ids[i]);
    EXPECT_EQ(row.progress.text(), steps[i]) << ids[i];
    EXPECT_EQ(row.title.text(), text(achievementTitleKey(ids[i])));
    if (i > 0) {
      EXPECT_GT(row.icon.y(), popup.rows[i - 1].icon.y()) << "rows go down";
    }
  }
  EXPECT_EQ(popup.rows[3].icon.xScale(), 0.8) << "a complete row's icon is smaller";
  EXPECT_FALSE(popup.rows[1].barFill.alive()) << "an empty bar has no fill";
  // A complete bar has the full fill width; row 3 is the only complete one here.
  EXPECT_NEAR(popup.rows[3].barFill.width(), 0.99 * 0.225 * popup.frame.anchor.width(), 1e-9);
}

// Digits have no descenders: centred by its line a count would stand above
// its bar's middle; its glyphs are centred there.
TEST_F(AchievementsTest, TheCountsAreCentredOnTheirBars) {
  // Rows 0 and 3 need some progress, because an empty bar has no fill whose middle could be
  // measured.
  app.saved.achievData.at("achievement_1_1").currentStep = 3;
  app.saved.achievData.at("achievement_4_1").currentStep = 1;
  const AchievementsPopup popup = showAchievements(achievements);
  for (const std::size_t row : {0U, 3U}) {
    ASSERT_TRUE(popup.rows[row].barFill.alive());
    const platform::Rect glyphs = popup.rows[row].progress.raw().contentBounds();
    const double barMiddle = popup.rows[row].barFill.y();
    EXPECT_NEAR(glyphs.y + 0.5 * glyphs.height, barMiddle, 1e-6) << *popup.rows[row].progress.text();
  }
}

// Every tier's title and description, in both languages, stays inside the
// frame's inner line.
TEST_F(AchievementsTest, EveryRowsTextsStayInsideTheFrame) {
  for (const Language language : {Language::English, Language::Polish}) {
    app.locs = loadLocalization(SOLITAIRE_RESOURCE_DIR, language);
    for (int tier = 1; tier <= 5; ++tier) {
      for (auto& [id, record] : app.saved.achievData) {
        // Unlocks the tiers below `tier`, so that the rows show exactly that one: at 3, ids ending
        // in 1 and 2 are unlocked and those ending in 3 come up. It relies on ids ending in a
        // one-digit tier.
        record.unlocked = id.back() - '0' < tier;
      }
      const AchievementsPopup popup = showAchievements(achievements);
      const double inner = innerHalfWidth(popup.frame);
      for (const AchievementRow& row : popup.rows) {
        for (const DisplayText* text : {&row.title, &row.description}) {
          const platform::Rect box = text->raw().contentBounds();
          // The frame is centred on its anchor, so the inner line runs `inner` to either side; the
          // tiny tolerance lets a text touch it.
          EXPECT_GE(box.x, popup.frame.anchor.x() - inner - 1e-9) << *text->text();
          EXPECT_LE(box.right(), popup.frame.anchor.x() + inner + 1e-9) << *text->text();
        }
      }
    }
  }
}

TEST_F(AchievementsTest, BackClosesThePopupSilently) {
  const AchievementsPopup popup = showAchievements(achievements);
  t.run.tap(popup.back.x(), popup.back.y());
  t.run.advanceMs(20);
  EXPECT_FALSE(popup.frame.layer.alive());
  EXPECT_FALSE(app.layers.popupsOverlayGroup.alive());
  // The app's hooks log their calls as text, so a silent close is one that adds no button sound to
  // the log.
  EXPECT_EQ(std::count(t.hookCalls.begin(), t.hookCalls.end(), "playSound button_press"), 0);
}

}  // namespace
}  // namespace sol
