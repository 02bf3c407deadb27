// Every threshold of the progression, each checked at its boundary and one
// short of it, through the calls a finished deal goes through: the winning
// screen's calculateScore and onCompleteGameAddValue, the menu's star check,
// the achievement check and the level of the booked experience. The expected
// figures are written out here from the game's rules, not read back from the
// tables of the code, so that moving any threshold by one fails a case.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/boot/test_app_support.h"
#include "registry/games_catalogue.h"
#include "app/texts/localization_loader.h"
#include "progression/achievements/achievements.h"
#include "progression/levels/levels.h"
#include "progression/points/score_sink.h"
#include "progression/stars/star_awards.h"
#include "progression/statistics/statistics_booking.h"
#include "progression/bonus/calculate_score.h"
#include "table/games/game_scoring.h"
#include "table/games/games.h"

namespace sol {
namespace {

// The reference top score of each game, against which its best score earns
// stars (0.3 and 0.6 of it) and the best-score achievement (0.7 of it).
const std::map<std::string, int, std::less<>> kReferenceScores{
    {"klondike_hard", 8195}, {"freecell_2suits", 5720}, {"spider_1suit", 21100}, {"klondike_medium", 8195},
    {"spider_2suit", 23700}, {"alaska", 6875},          {"yukon", 6875},         {"acme", 7645},
    {"allinrow", 5720},      {"blackhole", 5610},       {"acme_2", 6985},        {"stonewall", 6710},
    {"flowergarden", 5720},  {"tournament", 11440},     {"fourteenout", 5720},   {"ants", 5280},
    {"spiderette", 17840},   {"fourtyandeight", 14960}, {"spider_4suit", 25500}, {"congress", 11440},
    {"aceofhearts", 5720},   {"canister", 5720},        {"penguin", 5390},       {"unlimited", 9900},
    {"checker", 23400},      {"greatpyramid", 5720},    {"bigforty", 5720},      {"blockade", 11440},
    {"captivequeens", 5720}, {"carpet", 5720},          {"road", 8195},          {"montana", 5720}};

// The smallest whole best score that reaches `tenths` / 10 of a reference
// score (2,459 for 0.3 of 8,195, whose exact share is 2,458.5).
int wholeScoreReaching(int tenths, int reference) { return (tenths * reference + 9) / 10; }

// A deal this slow earns no end-of-deal bonus in any game, so the booked
// best score is the deal's points themselves.
constexpr int kSlowDealSeconds = 20'000;

// The winning screen's booking of a won deal: its result, then the win.
WinResult bookWin(SavedDocument& saved, const std::string& game, double points, int seconds = kSlowDealSeconds) {
  TableConfiguration deal;
  deal.game = gameFromKey(game);
  deal.currentScore = points;
  deal.currentTime = seconds;
  saved.currentTableConfiguration = deal;
  const WinResult result = calculateScore(saved, *gameFromKey(game), gameDefinition(*gameFromKey(game)).bonus);
  onCompleteGameAddValue(saved, *gameFromKey(game), true, result.bonusexperience);
  saved.currentTableConfiguration = {};
  return result;
}

// The menu's award chain: every pending star in turn gets its flag.
std::set<std::pair<int, std::string>> awardPendingStars(Statistics& statistics) {
  std::set<std::pair<int, std::string>> awarded;
  while (const std::optional<StarAward> award = nextPendingStar(statistics)) {
    statistics.games.at(award->game).stars[static_cast<std::size_t>(award->star - 1)] = true;
    awarded.emplace(award->star, std::string(gameKey(award->game)));
  }
  return awarded;
}

// A whole best score cannot fall between a share and the whole number below
// it, so the reference scores themselves are checked too: one point less
// moves a share by less than a point.
TEST(ProgressionThresholds, EveryGameHasItsReferenceScore) {
  ASSERT_EQ(gameCatalogue.size(), kReferenceScores.size());
  for (const GameInfo& info : gameCatalogue) {
    const auto expected = kReferenceScores.find(info.key);
    ASSERT_NE(expected, kReferenceScores.end()) << info.key;
    EXPECT_EQ(info.maxScore, expected->second) << info.key;
  }
}

// Stars 3 and 1: a best score of 0.3 and 0.6 of the game's reference score,
// the share itself included, a point less not.
TEST(ProgressionThresholds, TheScoreStarsOfEveryGameStartAtTheirShareOfTheReferenceScore) {
  struct Side {
    const char* name;
    int tenths;  // the share the best score is measured against
    int offset;  // from the smallest whole score that reaches it
    bool star3;
    bool star1;
  };
  const Side sides[] = {
      {"one short of star 3", 3, -1, false, false},
      {"at star 3", 3, 0, true, false},
      {"one short of star 1", 6, -1, true, false},
      {"at star 1", 6, 0, true, true},
  };
  for (const GameInfo& info : gameCatalogue) {
    const std::string game(info.key);
    const int reference = kReferenceScores.find(game)->second;
    for (const Side& side : sides) {
      SCOPED_TRACE(game + ", " + side.name);
      SavedDocument saved;
      const int best = wholeScoreReaching(side.tenths, reference) + side.offset;
      bookWin(saved, game, best);
      ASSERT_EQ(saved.gatheredData.games.at(gameOf(info)).maxscore, best) << "no bonus in so slow a deal";
      const auto awarded = awardPendingStars(saved.gatheredData);
      EXPECT_EQ(awarded.contains({3, game}), side.star3);
      EXPECT_EQ(awarded.contains({1, game}), side.star1);
      EXPECT_TRUE(awarded.contains({5, game})) << "a won deal";
    }
  }
}

// Star 4 with the first deal dealt, star 5 with the first win, star 2 with
// the tenth, in every game.
TEST(ProgressionThresholds, TheDealAndWinStarsOfEveryGameComeWithTheirCount) {
  struct Side {
    int dealt;
    int wins;
    std::set<int> stars;
  };
  const Side sides[] = {
      {0, 0, {}}, {1, 0, {4}}, {1, 1, {4, 5}}, {9, 9, {4, 5}}, {10, 10, {2, 4, 5}},
  };
  for (const GameInfo& info : gameCatalogue) {
    const std::string game(info.key);
    for (const Side& side : sides) {
      SCOPED_TRACE(game + ", " + std::to_string(side.dealt) + " dealt, " + std::to_string(side.wins) + " won");
      SavedDocument saved;
      saved.gatheredData.games.at(gameOf(info)).games_played = side.dealt;  // counted where deals are dealt
      for (int win = 0; win < side.wins; ++win) bookWin(saved, game, 0);
      std::set<int> stars;
      for (const auto& [star, awardedGame] : awardPendingStars(saved.gatheredData)) {
        EXPECT_EQ(awardedGame, game);
        stars.insert(star);
      }
      EXPECT_EQ(stars, side.stars);
    }
  }
}

// The experience each level starts at, and the game it opens; level 1 opens
// the first three games.
struct LevelRow {
  int level;
  int experience;
  const char* opens;
};
const LevelRow kLevels[] = {
    {2, 50, "klondike_hard"},       {3, 300, "alaska"},          {4, 750, "acme"},
    {5, 1400, "spider_2suit"},      {6, 2250, "yukon"},          {7, 3400, "allinrow"},
    {8, 4750, "acme_2"},            {9, 6400, "blackhole"},      {10, 8250, "stonewall"},
    {11, 10100, "flowergarden"},    {12, 11950, "tournament"},   {13, 13800, "fourteenout"},
    {14, 15650, "ants"},            {15, 17500, "spiderette"},   {16, 19350, "fourtyandeight"},
    {17, 21200, "spider_4suit"},    {18, 23050, "congress"},     {19, 24900, "aceofhearts"},
    {20, 26750, "canister"},        {21, 29250, "penguin"},      {22, 31750, "unlimited"},
    {23, 34250, "checker"},         {24, 36750, "greatpyramid"}, {25, 39250, "bigforty"},
    {26, 41750, "blockade"},        {27, 44250, "captivequeens"}, {28, 46750, "carpet"},
    {29, 49250, "road"},            {30, 51750, "montana"},
};

// A first start's experience, then one won deal whose bonus experience
// brings the total to `experience`.
Statistics afterAWinReaching(int experience) {
  SavedDocument saved;
  EXPECT_EQ(saved.gatheredData.expPoints, 1) << "a first start";
  onCompleteGameAddValue(saved, GameId::klondikeMedium, true, experience - 1);
  return saved.gatheredData;
}

TEST(ProgressionThresholds, EachLevelStartsAtItsExperienceAndOpensItsGame) {
  EXPECT_EQ(getCurrentLevel(afterAWinReaching(1)).level, 1);
  for (const LevelRow& row : kLevels) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    const LevelProgress reached = getCurrentLevel(afterAWinReaching(row.experience));
    EXPECT_EQ(reached.level, row.level);
    EXPECT_EQ(reached.ratio, row.level == 30 ? 1.0 : 0.0);
    EXPECT_EQ(getCurrentLevel(afterAWinReaching(row.experience - 1)).level, row.level - 1);

    const std::size_t opened = static_cast<std::size_t>(row.level + 2);  // games playable at the level
    EXPECT_EQ(gamesOpenAtLevel(row.level), static_cast<int>(opened));
    EXPECT_EQ(gamesOrder[opened - 1], row.opens);
    EXPECT_EQ(levelThatOpens(*gameFromKey(row.opens)), row.level);
  }
}

// Play stops earning one point short of the last level; a won deal's bonus
// goes past it, and play then leaves the total where it is.
TEST(ProgressionThresholds, PlayEarnsExperienceUpToOnePointShortOfTheLastLevel) {
  struct Case {
    int before;
    int after;  // of a card put on a foundation in klondike_medium, worth 2
  };
  TableConfiguration deal;
  deal.game = GameId::klondikeMedium;
  for (const Case c : {Case{51'746, 51'748}, Case{51'747, 51'749}, Case{51'748, 51'749}, Case{51'749, 51'749},
                       Case{51'900, 51'900}}) {
    int experience = c.before;
    const int shown = 0;
    RecordScoreSink sink(deal, experience, shown);
    addScore(deal, sink, "adding_card_foundation");
    EXPECT_EQ(experience, c.after) << c.before;
  }
  SavedDocument saved;
  saved.gatheredData.expPoints = 51'749;
  onCompleteGameAddValue(saved, GameId::klondikeMedium, true, 100);
  EXPECT_EQ(saved.gatheredData.expPoints, 51'849) << "a won deal's bonus has no ceiling";
  EXPECT_EQ(getCurrentLevel(saved.gatheredData).level, 30);
}

// How a player comes to each measure of the achievements.
enum class Measure { stars, wins, gamesWon, level };

void reach(Measure measure, int count, SavedDocument& saved) {
  Statistics& statistics = saved.gatheredData;
  switch (measure) {
    case Measure::stars:  // flags that the menu's star check has set
      for (int i = 0; i < count; ++i) {
        statistics.games.at(gameOf(gameCatalogue[static_cast<std::size_t>(i / 5)]))
            .stars[static_cast<std::size_t>(i % 5)] = true;
      }
      break;
    case Measure::wins:
      for (int i = 0; i < count; ++i) bookWin(saved, "yukon", 0);
      break;
    case Measure::gamesWon:
      for (int i = 0; i < count; ++i) bookWin(saved, std::string(gameCatalogue[static_cast<std::size_t>(i)].key), 0);
      break;
    case Measure::level:  // level 1 is where a first start stands
      if (count > 1) onCompleteGameAddValue(saved, GameId::yukon, true, kLevels[count - 2].experience - statistics.expPoints);
      break;
  }
}

struct Tier {
  const char* id;
  Measure measure;
  int earnedAt;  // stars, wins, games won or level
  int width;     // the steps of its progress bar
};
const Tier kTiers[] = {
    {"achievement_1_1", Measure::stars, 5, 5},     {"achievement_1_2", Measure::stars, 20, 15},
    {"achievement_1_3", Measure::stars, 45, 25},   {"achievement_1_4", Measure::stars, 85, 40},
    {"achievement_1_5", Measure::stars, 135, 50},  {"achievement_2_1", Measure::wins, 10, 10},
    {"achievement_2_2", Measure::wins, 30, 20},    {"achievement_2_3", Measure::wins, 60, 30},
    {"achievement_2_4", Measure::wins, 100, 40},   {"achievement_2_5", Measure::wins, 150, 50},
    {"achievement_3_1", Measure::gamesWon, 15, 15}, {"achievement_4_1", Measure::level, 2, 2},
    {"achievement_4_2", Measure::level, 5, 3},     {"achievement_4_3", Measure::level, 9, 4},
    {"achievement_4_4", Measure::level, 14, 5},    {"achievement_4_5", Measure::level, 20, 6},
};

constexpr double kPastANoticeMs = 3'800;

class AchievementThresholds : public ::testing::Test {
 protected:
  AchievementThresholds() { app.locs = loadLocalization(SOLITAIRE_RESOURCE_DIR, Language::English); }

  // A player who has seen the notices of every other achievement, so that
  // only the one under test can be announced.
  void seenAllBut(const std::string& id) {
    for (auto& [other, record] : app.saved.achievData) {
      if (other != id) record.shown = record.unlocked = true;
    }
  }
  // The check that ends the menu's award chain; a notice it starts runs out.
  bool check() {
    const bool announced = updateGCdata(achievements);
    t.run.advanceMs(kPastANoticeMs);
    return announced;
  }
  const AchievementRecord& record(const std::string& id) const { return app.saved.achievData.at(id); }

  testing::ShellTestApp t;
  App& app = *t.app;
  Achievements achievements{app};
};

// Each tier is announced when its measure reaches its mark, not a step
// before; its progress bar then stands one short of full, or full.
TEST_F(AchievementThresholds, EachTierIsEarnedAtItsMarkAndItsBarFillsToIt) {
  for (const Tier& tier : kTiers) {
    for (const int offset : {-1, 0}) {
      SCOPED_TRACE(std::string(tier.id) + (offset == 0 ? " at its mark" : " one short"));
      app.saved = {};
      seenAllBut(tier.id);
      reach(tier.measure, tier.earnedAt + offset, app.saved);
      const bool earned = offset == 0;
      ASSERT_EQ(check(), earned);
      if (earned) {
        EXPECT_EQ(achievements.achievName, tier.id);
      }
      EXPECT_EQ(record(tier.id).unlocked, earned);
      EXPECT_EQ(record(tier.id).shown, earned) << "its notice ran out";
      EXPECT_EQ(record(tier.id).maxSteps, tier.width);
      EXPECT_EQ(record(tier.id).currentStep, tier.width + offset);
    }
  }
}

// The last achievement: some game's best score at 0.7 of its reference
// score, in every game.
TEST_F(AchievementThresholds, TheBestScoreAchievementComesAtSevenTenthsOfAnyGamesReferenceScore) {
  const std::string id = "achievement_5_1";
  for (const GameInfo& info : gameCatalogue) {
    const std::string game(info.key);
    for (const int offset : {-1, 0}) {
      SCOPED_TRACE(game + (offset == 0 ? " at 0.7" : " one short"));
      app.saved = {};
      seenAllBut(id);
      bookWin(app.saved, game, wholeScoreReaching(7, kReferenceScores.find(game)->second) + offset);
      const bool earned = offset == 0;
      ASSERT_EQ(check(), earned);
      EXPECT_EQ(record(id).unlocked, earned);
      EXPECT_EQ(record(id).currentStep, earned ? 1 : 0);
      EXPECT_EQ(record(id).maxSteps, 1);
    }
  }
}

}  // namespace
}  // namespace sol
