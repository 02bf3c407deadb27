#include "records/records_json.h"

#include <gtest/gtest.h>

#include "records/card_name_test_support.h"
#include "records/save_document.h"

namespace sol {
namespace {

using nlohmann::json;

TableConfiguration smallDeal() {
  TableConfiguration deal;
  deal.game = GameId::captiveQueens;
  deal.pilecyclesleft = 2;
  deal.currentScore = -12.5;
  deal.currentTime = 95;
  deal.base = CardLists(12);
  deal.pileshow = {{testing::cardRecord("cQ_H", true, 1)}};
  deal.pile = {testing::cardRecord("c2_S", false, 2), testing::cardRecord("c3_D", false, 3)};
  deal.moveStack = {testing::cardRecord("cQ_H", true, 1)};
  return deal;
}

// A default-made record counts as empty, so to_json returns right after writing previousStates.
TEST(TableConfigurationJson, EmptyRecordIsOnlyAnEmptyUndoChain) {
  EXPECT_EQ(json(TableConfiguration{}), json::parse(R"({"previousStates": []})"));
}

TEST(TableConfigurationJson, WritesThirteenKeysWithoutTheUndoChain) {
  auto deal = smallDeal();
  deal.previousStates = std::make_shared<const TableConfiguration>(smallDeal());
  const json saved = deal;
  // previousStates, five scalars and seven zones make thirteen; bookedTime is not set here and so
  // is left out.
  EXPECT_EQ(saved.size(), 13u);
  EXPECT_EQ(saved["previousStates"], json::array());
  EXPECT_EQ(saved["pileshow"][0][0], json::parse(R"({"name": "cQ_H", "revealed": true, "number": 1})"));
  EXPECT_EQ(saved["currentScore"].dump(), "-12.5");
  // An empty zone is still written, as an empty array, because reading treats a missing zone as a
  // failure.
  EXPECT_EQ(saved["columns"], json::array());
}

TEST(TableConfigurationJson, ReadsBackWhatItWritesWithAnEmptyChain) {
  auto deal = smallDeal();
  deal.previousStates = std::make_shared<const TableConfiguration>(smallDeal());
  Problems problems;
  TableConfiguration blank;  // the game's template, which the caller looks up by "gameName"
  blank.game = GameId::captiveQueens;
  blank.pilecyclesleft = 2;  // no deal has more redeals left than its game allows
  const auto back = decodeTableConfiguration(json(deal), blank, problems);
  ASSERT_TRUE(back);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(back->previousStates, nullptr);
  deal.previousStates = nullptr;
  EXPECT_EQ(*back, deal);
}

// The seconds already booked are kept only once there are any, so saves of
// ordinary deals keep their thirteen keys; more than was played is cut back.
TEST(TableConfigurationJson, BookedTimeIsKeptOnlyOnceSomeIsBooked) {
  auto deal = smallDeal();
  deal.bookedTime = 40;
  json saved = deal;
  EXPECT_EQ(saved["bookedTime"], 40);
  Problems problems;
  TableConfiguration blank;  // the game's template, which the caller looks up by "gameName"
  blank.game = GameId::captiveQueens;
  blank.pilecyclesleft = 2;
  EXPECT_EQ(decodeTableConfiguration(saved, blank, problems)->bookedTime, 40);
  saved["bookedTime"] = 500;
  EXPECT_EQ(decodeTableConfiguration(saved, blank, problems)->bookedTime, 95);
  saved.erase("bookedTime");
  EXPECT_EQ(decodeTableConfiguration(saved, blank, problems)->bookedTime, 0);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(TableConfigurationJson, UnfitScalarsFallBackToTheTemplate) {
  json saved = smallDeal();
  saved["pilecyclesleft"] = "three";
  saved["currentTime"] = -4;
  saved["askedToComplete"] = 1;
  saved.erase("currentScore");
  TableConfiguration defaults;
  defaults.pilecyclesleft = 3;
  // Differs from the false that a lost fallback would most simply leave, while the count of
  // problems shows that the saved 1 was not taken as a flag.
  defaults.askedToComplete = true;
  Problems problems;
  const auto back = decodeTableConfiguration(saved, defaults, problems);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pilecyclesleft, 3);
  EXPECT_EQ(back->currentTime, 0);
  EXPECT_TRUE(back->askedToComplete);
  EXPECT_EQ(back->currentScore, 0);
  // Three unfit values and the missing currentScore: a scalar that is absent is noted just like
  // one that is unfit.
  EXPECT_EQ(problems.size(), 4u);
}

TEST(TableConfigurationJson, AnUnfitZoneOrCardDropsTheDeal) {
  // The pointers reach a card's three keys, a whole card, an inner list and a whole zone. The
  // names c1_D and ca_D are refused although the ace itself is valid, since it is spelled with a
  // capital A.
  const std::pair<const char*, json> damages[] = {
      {"/pile/0/name", "cZ_S"},       {"/pile/0/number", 0},   {"/pile/0/revealed", "no"},
      {"/pile/0", 7},                 {"/pileshow/0", "cQ_H"}, {"/base", json::object()},
      {"/pile/0/name", "c1_D"},       {"/pile/0/name", "ca_D"}, {"/pile/0/name", 12},
  };
  for (const auto& [pointer, value] : damages) {
    SCOPED_TRACE(pointer);
    json saved = smallDeal();
    saved[json::json_pointer(pointer)] = value;
    Problems problems;
    EXPECT_FALSE(decodeTableConfiguration(saved, TableConfiguration{}, problems));
    EXPECT_FALSE(problems.empty());
  }
}

// Cards are held as rank and suit; a save still names each card exactly as
// the file did, so an old save is written back unchanged.
TEST(TableConfigurationJson, EveryCardNameIsWrittenBackAsItWasRead) {
  json saved = smallDeal();
  saved["pile"] = json::array();
  int number = 10;
  for (const char* suit : {"D", "H", "S", "W"}) {
    for (const char* value : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"}) {
      saved["pile"].push_back({{"name", std::string("c") + value + "_" + suit}, {"revealed", false}, {"number", number++}});
    }
  }
  Problems problems;
  TableConfiguration blank;  // the game's template, which the caller looks up by "gameName"
  blank.game = GameId::captiveQueens;
  blank.pilecyclesleft = 2;
  const auto back = decodeTableConfiguration(saved, blank, problems);
  ASSERT_TRUE(back);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(json(*back).dump(), saved.dump());
}

TEST(TableConfigurationJson, ADamagedSelectionIsOnlyForgotten) {
  json saved = smallDeal();
  // A text is not a list, so readZone fails for this key alone and the rest of the deal is kept.
  saved["moveStack"] = "lead";
  Problems problems;
  const auto back = decodeTableConfiguration(saved, TableConfiguration{}, problems);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->moveStack.empty());
}

// Every game's reference top score is 1000 here, a deal counts 52 cards and
// a win brings at most 100 bonus experience; play earns up to 50,000 and
// the last level is 30.
const StatisticsLimits referenceOf{[](GameId) { return std::optional<GameLimits>({1000, 52, 100}); },
                                   50'000, 30};

Statistics twoGameStatistics() {
  Statistics statistics;
  statistics.games[GameId::alaska] = {};
  statistics.games[GameId::yukon] = {};
  return statistics;
}

TEST(StatisticsJson, ReadsBackWhatItWrites) {
  Statistics saved = twoGameStatistics();
  saved.expPoints = 5000;
  saved.allGamesPlayed = 7;
  saved.allGamesWon = 2;
  saved.allTimePlayed = 900;
  saved.allCardsDealt = 7 * 52;
  saved.games[GameId::yukon] = {3, 2, 400, 5202.5, {true, false, true, false, false}};
  const json document = saved;
  EXPECT_EQ(document["yukon"]["stars"], json::parse("[true, false, true, false, false]"));
  EXPECT_EQ(document["yukon"]["maxscore"].dump(), "5202.5");
  EXPECT_EQ(document["alaska"]["maxscore"].dump(), "0");
  Statistics live = twoGameStatistics();
  Problems problems;
  applySavedStatistics(document, live, referenceOf, problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(live, saved);
}

// The level the bar has announced is an optional key: written once known,
// absent in older files (which load as before), and a level that does not
// exist is unfit.
TEST(StatisticsJson, TheAnnouncedLevelIsKeptOnlyOnceKnown) {
  Statistics saved = twoGameStatistics();
  EXPECT_FALSE(json(saved).contains("shownLevel"));
  saved.shownLevel = 4;
  json document = saved;
  EXPECT_EQ(document["shownLevel"], 4);
  const auto loaded = [](const json& file) {
    Statistics live = twoGameStatistics();
    Problems problems;
    applySavedStatistics(file, live, referenceOf, problems);
    return std::make_pair(live.shownLevel, problems.size());
  };
  EXPECT_EQ(loaded(document), std::make_pair(std::optional<int>(4), std::size_t{0}));
  document.erase("shownLevel");
  EXPECT_EQ(loaded(document), std::make_pair(std::optional<int>(), std::size_t{0}));
  for (const json& unfit : {json(0), json(31), json("5")}) {
    document["shownLevel"] = unfit;
    EXPECT_EQ(loaded(document), std::make_pair(std::optional<int>(), std::size_t{1})) << unfit;
  }
}

TEST(StatisticsJson, UnfitValuesFallBackFieldByField) {
  json document = twoGameStatistics();
  document["expPoints"] = "lots";
  document["allGamesWon"] = 4;
  document["yukon"] = json::parse(
      R"({"games_played": 2.0, "games_won": -1, "total_time_played": 60, "maxscore": "x",
          "stars": [true, 1, true]})");
  document["alaska"] = 17;
  // Totals that the games' figures below agree with.
  document["allGamesPlayed"] = 11;
  document["allTimePlayed"] = 60;
  document["allCardsDealt"] = 11 * 52;
  Statistics live = twoGameStatistics();
  live.games[GameId::alaska].games_played = 9;
  Problems problems;
  applySavedStatistics(document, live, referenceOf, problems);
  EXPECT_EQ(live.expPoints, 1);
  EXPECT_EQ(live.allGamesWon, 4);
  // Unreadable star flags are what the statistics prove: two deals played
  // earn star 4; no win and no best score earn nothing more, so the saved
  // stars 1 and 3 are cleared as well.
  EXPECT_EQ(live.games[GameId::yukon], (GameStatistics{2, 0, 60, 0, {false, false, false, true, false}}));
  EXPECT_EQ(live.games[GameId::alaska].games_played, 9);
  EXPECT_EQ(problems.size(), 9u);
}

// The file lists its games by key; its notes keep that order, whatever order
// the games have inside ("spider_1suit" comes before "alaska" in the menu).
TEST(StatisticsJson, NotesOnSeveralGamesKeepTheFilesOrder) {
  Statistics live;
  live.games[GameId::spider1Suit] = {};
  live.games[GameId::alaska] = {};
  json document = live;
  document["spider_1suit"]["maxscore"] = "x";
  document["alaska"]["maxscore"] = "x";
  Problems problems;
  applySavedStatistics(document, live, referenceOf, problems);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("gatheredData.alaska."), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("gatheredData.spider_1suit."), std::string::npos) << problems[1];
}

TEST(AchievementJson, TotalIsWrittenOnlyWhereItExists) {
  EXPECT_EQ(json(AchievementRecord{true, true, 3, 5, 5}),
            json::parse(R"({"shown": true, "unlocked": true, "currentStep": 3, "maxSteps": 5, "total": 5})"));
  // contains would also be true for a null value, so this checks that the key itself is absent.
  EXPECT_FALSE(json(AchievementRecord{false, false, 0, 15, std::nullopt}).contains("total"));
}

TEST(StatisticsJson, UnreadableStarFlagsAreWhatTheStatisticsProve) {
  Statistics saved = twoGameStatistics();
  saved.games[GameId::yukon] = {12, 11, 4000, 650, {true, true, true, true, true}};
  json document = saved;
  document["yukon"]["stars"] = "*****";
  Statistics live = twoGameStatistics();
  Problems problems;
  applySavedStatistics(document, live, referenceOf, problems);
  // 12 deals prove star 4, 650 stars 3 and 1 (300 and 600), 11 wins stars 5 and 2.
  EXPECT_EQ(live.games[GameId::yukon].stars, (std::array<bool, 5>{true, true, true, true, true}));
  document["yukon"]["maxscore"] = 450;
  document["yukon"]["games_won"] = 3;
  live = twoGameStatistics();
  applySavedStatistics(document, live, referenceOf, problems);
  EXPECT_EQ(live.games[GameId::yukon].stars, (std::array<bool, 5>{false, false, true, true, true}));
}

TEST(StatisticsJson, NumbersBeyondWhatPlayReachesAreUnfit) {
  struct Case {
    const char* key;
    json value;
  };
  const Case cases[] = {{"games_played", 2147483647}, {"games_won", 10000001}, {"total_time_played", 1.5e9},
                        {"maxscore", 1e308},          {"maxscore", -1},         {"games_played", 1e300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value.dump());
    // No win, so that no other value depends on the one that falls back.
    Statistics saved = twoGameStatistics();
    saved.games[GameId::yukon] = {3, 0, 400, 0, {false, false, false, false, false}};
    saved.allGamesPlayed = 3;
    saved.allTimePlayed = 400;
    saved.allCardsDealt = 3 * 52;
    json document = saved;
    document["yukon"][c.key] = c.value;
    Statistics live = twoGameStatistics();
    Problems problems;
    applySavedStatistics(document, live, referenceOf, problems);
    ASSERT_EQ(problems.size(), 1u);
    json expected = saved.games[GameId::yukon];
    expected[c.key] = json(GameStatistics{})[c.key];  // falls back alone
    EXPECT_EQ(json(live.games[GameId::yukon]), expected);
  }
  json document = twoGameStatistics();
  document["expPoints"] = 2147483647;
  document["allCardsDealt"] = 2147483647;
  Statistics live = twoGameStatistics();
  Problems problems;
  applySavedStatistics(document, live, referenceOf, problems);
  EXPECT_EQ(live.expPoints, 1);
  EXPECT_EQ(live.allCardsDealt, 0);
  EXPECT_EQ(problems.size(), 2u);
}

TEST(AchievementJson, ThresholdsAreTheGamesOwnNotTheFiles) {
  AchievementRecords live{{"achievement_1_1", {false, false, 0, 5, 5}},
                          {"achievement_3_1", {false, false, 0, 15, std::nullopt}}};
  const json document = json::parse(
      R"({"achievData": {"achievement_1_1": {"shown": true, "unlocked": true, "currentStep": -2,
                                              "maxSteps": 7, "total": 9}}})");
  Problems problems;
  // Goes through the whole document, so the lookup of achievData is covered as well.
  applyGCDataDocument(document, live, problems);
  // -2 is kept because a total of 5 allows steps down to -5. The saved 7 and 9 are reported, and
  // both thresholds stay 5.
  EXPECT_EQ(live["achievement_1_1"], (AchievementRecord{true, true, -2, 5, 5}));
  EXPECT_EQ(live["achievement_3_1"], (AchievementRecord{false, false, 0, 15, std::nullopt}));
  EXPECT_EQ(problems.size(), 3u);  // 3_1 missing, 1_1's maxSteps and total
}

}  // namespace
}  // namespace sol
