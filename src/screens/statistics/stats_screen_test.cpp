/*
 * Drives the popup with simulated taps and drags in a shell app and reads the result from the
 * popup layer's name, which carries the page number. Page turns are thus checked through the real
 * listeners, while layout is checked on the objects that showStatsScreen returns.
 */
#include "screens/statistics/stats_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/boot/test_app_support.h"
#include "app/texts/localization_loader.h"
#include "screens/statistics/stats_page.h"

namespace sol {
namespace {

class StatsScreenTest : public ::testing::Test {
 protected:
  StatsScreenTest() { app.locs = loadLocalization(SOLITAIRE_RESOURCE_DIR, Language::English); }
  std::string shownPage() const {
    // A closed popup yields "none", which can't match a page name.
    return app.layers.popupsOverlayGroup.alive() ? app.layers.popupsOverlayGroup.name() : "none";
  }
  static std::string page(int number) { return "statistics page " + std::to_string(number); }
  void tap(const platform::DisplayObject& object) { t.run.tap(object.x(), object.y()); }

  testing::ShellTestApp t;
  App& app = *t.app;
};

TEST_F(StatsScreenTest, OpensWithItsHeaderCounterAndArrowsOutsideTheFrame) {
  const StatsScreen screen = showStatsScreen(app, 1);
  EXPECT_EQ(screen.header.text(),
            app.locs.displayString("TXT_STATS_HEADER") + app.locs.displayString("TXT_STATS_GENERAL"));
  EXPECT_EQ(screen.counter.text(), "1/" + std::to_string(kStatsPages));
  // 240 is the popup's middle, from which the arrows stand 0.75 of the frame's width away. The
  // limit of 0.625 lies beyond the frame's edge at 0.5.
  EXPECT_GT(screen.rightArrow.x() - 240, 0.625 * screen.frame.anchor.width());
  EXPECT_LT(screen.leftArrow.x() - 240, -0.625 * screen.frame.anchor.width());
}

// The header's text breaks its line before the page's title; its first line
// stays where a one-line header stands, clear of the frame's rim, in both
// languages.
TEST_F(StatsScreenTest, TheHeadersFirstLineStandsAtTheHeaderPoint) {
  for (const Language language : {Language::English, Language::Polish}) {
    app.locs = loadLocalization(SOLITAIRE_RESOURCE_DIR, language);
    for (const int page : {1, 9, 33}) {
      const StatsScreen screen = showStatsScreen(app, page);
      const double H = screen.frame.anchor.height();
      const double point = screen.frame.anchor.y() - 0.5 * H + 0.055 * H;
      const std::string firstLine = app.locs.displayString("TXT_STATS_HEADER");
      const auto drawn = static_cast<int>(std::count_if(firstLine.begin(), firstLine.end(), [](char c) {
        // Counts the characters that draw a glyph. Spaces and breaks draw none, and UTF-8
        // continuation bytes (binary 10xxxxxx) are skipped so that a two-byte Polish letter counts
        // once.
        return c != ' ' && c != '\n' && (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      }));
      // Requires glyphs beyond the first line, which proves that a title follows and keeps the
      // loop's index in range.
      ASSERT_GT(screen.header.numChildren(), drawn);
      double top = 1e9, bottom = -1e9;
      for (int i = 0; i < drawn; ++i) {
        const platform::Rect glyph = screen.header.raw().child(i).contentBounds();
        top = std::min(top, glyph.y);
        bottom = std::max(bottom, glyph.y + glyph.height);
      }
      EXPECT_NEAR(0.5 * (top + bottom), point, 0.5) << "page " << page;
    }
  }
}

TEST_F(StatsScreenTest, TheArrowsWrapAroundAtBothEnds) {
  // The returned screen may be dropped after the tap; the popup itself stays on the stage.
  tap(showStatsScreen(app, 1).leftArrow);
  EXPECT_EQ(shownPage(), page(kStatsPages));
  tap(showStatsScreen(app, kStatsPages).rightArrow);
  EXPECT_EQ(shownPage(), page(1));
  tap(showStatsScreen(app, 9).rightArrow);
  EXPECT_EQ(shownPage(), page(10));
}

TEST_F(StatsScreenTest, ASwipeOfAtLeast36UnitsTurnsThePageTheWayTheFingerGoes) {
  struct Case {
    double distance;
    int shown;
  };
  // Drags of 30 pass the focus distance of 20 but not the 36 needed to turn, so page 5 stays.
  // Moving left by 40 goes on to 6, moving right goes back to 4.
  for (const Case c : {Case{-30, 5}, Case{-40, 6}, Case{40, 4}, Case{30, 5}}) {
    // Reopens page 5 for each case, so that an earlier turn doesn't carry over.
    showStatsScreen(app, 5);
    t.run.drag(240, 200, 240 + c.distance, 200);
    EXPECT_EQ(shownPage(), page(c.shown)) << "a swipe of " << c.distance;
  }
}

TEST_F(StatsScreenTest, BackClosesThePopup) {
  tap(showStatsScreen(app, 2).back.sprite);
  // Back closes the popup after a delay of 10 ms, so the clock has to pass that before the check.
  t.run.advanceMs(20);
  EXPECT_TRUE(app.layers.popupsOverlayGroup.isNull());
}

}  // namespace
}  // namespace sol
