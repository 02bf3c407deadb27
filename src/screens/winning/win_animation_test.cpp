/*
 * Drives the win sequence on a drawn test table and moves its clock by hand to see when each
 * animation hands over to the winning screen. The fixture links the table's hooks to one shared
 * sequence, so calls through the engine and direct calls act on the same state. Tests that use
 * start() play a named animation with nothing booked beforehand, while the sequence test goes
 * through the hook and finds the win booked at once. The last two tests need no table: they check
 * the random choice and the scoring of leftover cards on their own.
 */
#include "screens/winning/win_animation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/state/quiet_hooks.h"
#include "progression/stars/award_fakes_test_support.h"
#include "screens/winning/win_sequence_test_support.h"
#include "records/card_name_test_support.h"
#include "table/view/table_test_support.h"

namespace sol {
namespace {

// One frame at 30 frames a second, about 33.3 ms; the cue checks allow for this much slack.
constexpr double kFrameMs = 1000.0 / 30;

// The members build on one another in declaration order: the fakes log into the table's call list,
// and the sequence takes the engine and the fake links.
struct WinAnimation : ::testing::Test {
  testing::TableTestApp t;
  testing::AwardHookFakes awards{t.hookCalls};
  testing::AwardFakeLinks awardLinks{awards};
  std::shared_ptr<WinSequence> shared = std::make_shared<WinSequence>(t.engine, awardLinks);
  WinSequence& sequence = *shared;
  App& app = *t.app;

  WinAnimation() { testing::connectWinSequence(t, sequence); }

  std::vector<CardImage>& cards() { return t.engine.view.pictures.card; }
  // Skips showWinningAnimation, so the animation is not random and closedGame is not set here; the
  // win is then booked when the winning screen opens.
  void start(const char* game, std::string_view animation) {
    t.dealAndDraw(game);
    // Must be set before time runs: an animation that ends in another location opens no winning
    // screen.
    app.location = Location::winAnimation;
    playWinAnimation(sequence, animation);
  }
};

TEST_F(WinAnimation, EachAnimationOpensTheWinningScreenOnItsCue) {
  struct Case {
    const char* game;
    const char* animation;
    double opensAtMs;
  };
  // Falling takes 1500 ms whatever the deck. The other cues fit 350 ms plus 50 ms a card: 40 cards
  // give 2350, 52 give 2950 and 104 give 5550.
  const Case cases[] = {
      {"klondike_medium", "falling", 1500},      {"spider_2suit", "falling", 1500},
      {"klondike_medium", "shield", 2950},       {"spider_2suit", "shield", 5550},
      {"montana", "shield", 2350},               {"klondike_medium", "scatter", 2950},
      {"klondike_medium", "pointsScatter", 2950}, {"spider_1suit", "pointsScatter", 5550},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " " + c.animation);
    start(c.game, c.animation);
    for (const CardImage& card : cards()) {
      EXPECT_FALSE(card.touchlis);
      EXPECT_FALSE(card.picture.hasTouchListener());
    }
    // Stops two frames short of the cue, then goes three frames on, so the screen has to open
    // within the window from two frames before to one frame after.
    t.run.advanceMs(c.opensAtMs - 2 * kFrameMs);
    EXPECT_EQ(app.location, Location::winAnimation);
    t.run.advanceMs(3 * kFrameMs);
    EXPECT_EQ(app.location, Location::winningScreen);
    EXPECT_TRUE(app.saved.currentTableConfiguration.isEmpty());
    // Clears what the last case left behind. With closedGame still set, showWinningScreen would
    // take the next deal for one already booked.
    app.location = Location::mainMenu;
    reopenTable(sequence);  // as the menu does
  }
}

TEST_F(WinAnimation, ShieldRowsTiltOutwardFromTheirMiddle) {
  start("klondike_medium", "shield");
  // Just past the 2950 ms cue for 52 cards, so the cards have reached their final places.
  t.run.advanceMs(3000);
  const CardImage& first = cards()[0];
  EXPECT_NEAR(first.picture.x(), 93, 1e-9);
  EXPECT_NEAR(first.picture.y(), 64, 1e-9);
  EXPECT_DOUBLE_EQ(first.picture.rotation(), -10);
  // Cards 1 to 8 lean one way and cards 9 to 16 the other, which puts the turn in the middle of a
  // row of 16.
  EXPECT_DOUBLE_EQ(cards()[7].picture.rotation(), -10);
  EXPECT_DOUBLE_EQ(cards()[8].picture.rotation(), 10);
  EXPECT_NEAR(cards()[15].picture.x(), 408, 1e-9);
  EXPECT_DOUBLE_EQ(cards()[16].picture.rotation(), -20) << "card 17 opens the second row";
  EXPECT_DOUBLE_EQ(cards().back().picture.rotation(), 42.5);
  EXPECT_NEAR(first.shadow.x(), 93 + kCardShadowDepth, 1e-9);
}

// Each group has 13 cards turned 360/13 degrees apart, about 27.7: its first card stands at -360
// and its thirteenth at -27.7.
TEST_F(WinAnimation, PointsScatterFansEachGroupIntoACircleOnItsPoint) {
  start("klondike_medium", "pointsScatter");
  t.run.advanceMs(3100);
  for (const std::size_t k : {1u, 14u, 27u, 40u}) {
    EXPECT_DOUBLE_EQ(cards()[k - 1].picture.rotation(), -360) << k;
  }
  EXPECT_NEAR(cards()[12].picture.rotation(), -360.0 / 13, 1e-9);
  EXPECT_NEAR(cards()[51].picture.rotation(), -360.0 / 13, 1e-9);
  const platform::DisplayObject& third = cards()[26].picture;  // group 3 stands on (0.25, 0.75)
  // The shares are taken of a 480 by 320 layout: 0.25 * 480 = 120 and 0.75 * 320 = 240.
  EXPECT_NEAR(third.x(), 120, 1e-9);
  EXPECT_NEAR(third.y(), 240, 1e-9);
  // An anchor at the card's edge instead of its centre lets cards that share one point spread
  // around it.
  EXPECT_DOUBLE_EQ(third.anchorY(), 1);
}

TEST_F(WinAnimation, ARestartDuringTheAnimationOpensNoWinningScreen) {
  start("klondike_medium", "falling");
  t.dealAndDraw("yukon");  // the in-game restart redraws a new deal
  // Read after the new deal, so the later comparison covers just what the end of the old animation
  // might book.
  const int won = app.saved.gatheredData.allGamesWon;
  // Runs past the 1500 ms cue of the falling animation.
  t.run.advanceMs(2000);
  EXPECT_EQ(app.location, Location::game);
  EXPECT_EQ(app.saved.gatheredData.allGamesWon, won);
  EXPECT_EQ(app.saved.currentTableConfiguration.game, GameId::yukon);
}

// The cards left are scored and the whole win booked and saved at the
// start, once; a second start changes nothing.
TEST_F(WinAnimation, TheSequenceStartsOnceScoresTheCardsLeftAndBooksAtOnce) {
  t.dealAndDraw("klondike_medium");
  const double points = app.saved.currentTableConfiguration.currentScore;
  const int experience = app.saved.gatheredData.expPoints;
  // Goes through the engine's hook as the table does. The name passed has no effect, so the checks
  // below hold for whichever animation is drawn.
  t.engine.win.showWinningAnimation("pointsScatter");
  EXPECT_EQ(app.location, Location::winAnimation);
  // The seven columns hold 1 + 2 + ... + 7 = 28 cards at 10 points each, so 280 is added before
  // the booking.
  EXPECT_DOUBLE_EQ(sequence.winTargetResult.score, points + 28 * 10) << "28 cards dealt to the columns";
  EXPECT_EQ(app.saved.gatheredData.allGamesWon, 1);
  const int booked = app.saved.gatheredData.expPoints;
  // Each card left also earns 2 experience, 56 in all, on top of the bonus experience.
  EXPECT_EQ(booked, experience + 28 * 2 + sequence.winTargetResult.bonusexperience);
  EXPECT_TRUE(app.saved.currentTableConfiguration.isEmpty()) << "no deal left to continue";
  EXPECT_EQ(closedDealGame(sequence), GameId::klondikeMedium);
  t.engine.win.showWinningAnimation("pointsScatter");
  EXPECT_DOUBLE_EQ(sequence.winTargetResult.score, points + 28 * 10);
  EXPECT_EQ(app.saved.gatheredData.expPoints, booked);
  for (const SlotImage& column : t.engine.view.pictures.columnPosition) EXPECT_FALSE(column.shadow.isVisible());
  for (const CardImage& card : cards()) EXPECT_TRUE(card.shadow.isVisible());
  // Longer than the slowest 52-card animation; the screen then finds closedGame set and shows the
  // figures without booking again.
  t.run.advanceMs(6000);
  EXPECT_EQ(app.location, Location::winningScreen);
  EXPECT_EQ(app.saved.gatheredData.allGamesWon, 1);
  EXPECT_EQ(app.saved.gatheredData.expPoints, booked);
}

// Returns one end of the asked range, which picks the first or the last animation on offer.
struct Always final : platform::RandomSource {
  bool high;
  explicit Always(bool h) : high(h) {}
  int between(int lo, int hi) override { return high ? hi : lo; }
  double unit() override { return 0; }
};

TEST(ChooseWinAnimation, MontanaOnlyFallsOrFormsTheShield) {
  Always low(false);
  Always high(true);
  EXPECT_EQ(chooseWinAnimation(low, GameId::montana), "falling");
  // Montana's range stops at the second name of kWinAnimations, so the order of that array
  // matters.
  EXPECT_EQ(chooseWinAnimation(high, GameId::montana), "shield");
  EXPECT_EQ(chooseWinAnimation(low, GameId::yukon), "falling");
  EXPECT_EQ(chooseWinAnimation(high, GameId::yukon), "scatter");
}

TEST(AddScoreForCardsLeft, ScoresCardsOrRunsLeftInTheColumns) {
  struct Case {
    const char* game;
    int cards;
    double points;
  };
  // For example, 27 cards in spider_1suit round up to 3 runs of 520 points, 1560 in all, while
  // klondike_medium gives 20 * 10 = 200.
  const Case cases[] = {
      {"klondike_medium", 20, 200}, {"klondike_medium", 0, 0}, {"spider_1suit", 27, 1560},
      {"spider_4suit", 27, 0},      {"fourteenout", 3, 60},    {"montana", 36, 0},
  };
  for (const Case& c : cases) {
    platform::SeededRandom random{1};
    QuietHooks quiet;
    App app{random, quiet.links()};
    TableConfiguration& deal = app.saved.currentTableConfiguration;
    deal.game = gameFromKey(c.game);
    deal.columns.resize(2);
    // Deals the cards in turn to two columns, 27 as 14 and 13, each with its own number.
    for (int i = 0; i < c.cards; ++i) deal.columns[static_cast<std::size_t>(i % 2)].push_back(testing::cardRecord("c2_D", false, i + 1));
    addScoreForCardsLeft(app);
    EXPECT_DOUBLE_EQ(deal.currentScore, c.points) << c.game << " " << c.cards;
  }
}

}  // namespace
}  // namespace sol
