/*
 * Saves a player's document to a temporary folder, often edits the JSON on disk, and loads it
 * again to see what survives. The main save and the achievements are two files with a save
 * function each, while one load reads both. Most tests start from a player whose values differ
 * from the start values, so that a value which fell back to its default can be told from one that
 * was read. Loads use the real game knowledge, so the saved deals must pass the same checks as in
 * play. Several tests also look at the copies of damaged files set aside in the folder.
 */
#include "app/persistence/save_and_load.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/state/quiet_hooks.h"
#include "app/catalogue/table_templates.h"
#include "platform/storage/file_faults_test_support.h"
#include "platform/storage/storage.h"
#include "app/persistence/temp_folder_test_support.h"
#include "records/card_name_test_support.h"
#include "records/save_document.h"
#include "table/save_checks/game_knowledge.h"

namespace sol {
namespace {

using nlohmann::json;
using testing::asideCopies;
using testing::readText;
using testing::writeText;

// A deal of the game whose cards are all present: spread face up over the
// columns (or face down in the stock when there are none).
TableConfiguration spreadDeal(const char* key) {
  // The key must belong to a known game, as the lookup is dereferenced unchecked.
  const GameInfo& game = *findGameByKey(key);
  TableConfiguration deal = tableTemplate(game);
  const auto deck = deckFor(game);
  for (std::size_t i = 0; i < deck.size(); ++i) {
    // Numbers run from 1 in deck order, which gives each card its own; the loader refuses a deal
    // where two cards share one.
    CardRecord card{deck[i], !deal.columns.empty(), static_cast<int>(i) + 1};
    if (deal.columns.empty()) {
      deal.pile.push_back(card);
    } else {
      // Dealt round the columns in turn: with six columns the first holds cards 1, 7, 13 and so
      // on. Tests that damage columns[0][0] and columns[0][1] rely on it holding at least two.
      deal.columns[i % deal.columns.size()].push_back(card);
    }
  }
  return deal;
}

// GoogleTest builds a new fixture for each test, so each test has a folder of its own.
struct SaveFiles : ::testing::Test {
  testing::TempFolder folder;

  std::unique_ptr<SavedDocument> freshDocument() { return std::make_unique<SavedDocument>(); }
  // Stands for a restart: it begins from a fresh document, so a value in the result is either a
  // start value or came from the files. A load can move a damaged file away, so a second call may
  // see a different folder.
  std::unique_ptr<SavedDocument> loaded() {
    auto saved = freshDocument();
    loadGame(*saved, folder.path(), gameKnowledge());
    return saved;
  }
  // A player who changed everything from its start value.
  std::unique_ptr<SavedDocument> seasonedPlayer() {
    // The values must also stay within the games' limits, for instance no more games won than
    // played, or the loader would not give them back unchanged.
    auto saved = freshDocument();
    // Filled by position, so the order follows the members of Settings. The optional visibilityTut
    // is set here too, which adds a key to the saved file.
    saved->settings = {"small", "rev_default_2", "hud_background_violet", false, false, false, false, true, true, true};
    saved->gatheredData.expPoints = 52000;
    saved->gatheredData.allGamesPlayed = 40;
    saved->gatheredData.allGamesWon = 12;
    saved->gatheredData.allTimePlayed = 7200;
    saved->gatheredData.allCardsDealt = 2500;
    saved->gatheredData.tutorial_1_shown = true;
    // Star flags set only where their condition holds (the others still to come).
    saved->gatheredData.games[GameId::yukon] = {5, 3, 900, 5202.5, {true, false, false, false, false}};
    saved->gatheredData.games[GameId::alaska] = {2, 1, 300, 4000, {false, false, true, false, false}};
    saved->achievData["achievement_1_1"] = {true, true, 5, 5, 5};
    // All cards lie face up in the columns and the foundations are empty, so neither the face-down
    // check nor the foundation check has anything to refuse.
    saved->currentTableConfiguration = spreadDeal("tournament");
    saved->currentTableConfiguration.currentScore = 215;
    saved->currentTableConfiguration.currentTime = 95;
    saved->currentTableConfiguration.pilecyclesleft = 2;
    // Dealt for a video, so that it stays even where a damaged level is lost.
    saved->currentTableConfiguration.videoDeal = true;
    return saved;
  }
  json savedDocument() { return json::parse(readText(folder / kSaveFileName)); }
  void writeDocument(const json& document) { writeText(folder / kSaveFileName, document.dump()); }
};

TEST_F(SaveFiles, FirstStartKeepsTheStartValuesAndTheFirstSaveCreatesTheFile) {
  const auto saved = loaded();
  EXPECT_EQ(saved->settings, Settings{});
  // Unset is a third state beside true and false, and the first start must keep it.
  EXPECT_FALSE(saved->settings.visibilityTut.has_value());
  EXPECT_EQ(saved->gatheredData, startStatistics());
  EXPECT_EQ(saved->achievData, startAchievements());
  EXPECT_TRUE(saved->currentTableConfiguration.isEmpty());
  // Stops the test on failure, as the lines below would parse a file that is not there.
  ASSERT_TRUE(saveGame(*saved, folder.path()));
  const json file = savedDocument();
  EXPECT_EQ(file.size(), 12u);  // visibilityTut stays out while unset
  EXPECT_FALSE(file.contains("visibilityTut"));
  // A record without a deal is written as nothing but an empty undo list.
  EXPECT_EQ(file["currentTableConfiguration"], json::parse(R"({"previousStates": []})"));
}

TEST_F(SaveFiles, EverythingComesBackAfterARestartButTheUndoChain) {
  auto player = seasonedPlayer();
  // Builds an undo chain two steps deep, so that a save that drops only the nearest step would be
  // noticed.
  auto older = spreadDeal("tournament");
  older.previousStates = std::make_shared<const TableConfiguration>(spreadDeal("tournament"));
  player->currentTableConfiguration.previousStates = std::make_shared<const TableConfiguration>(older);
  // Selects a card that does lie in the deal, since a selection of any other card is forgotten on
  // load.
  player->currentTableConfiguration.moveStack = {player->currentTableConfiguration.columns[0].back()};
  ASSERT_TRUE(saveGame(*player, folder.path()));
  ASSERT_TRUE(saveGCData(*player, folder.path()));
  // The 12 keys of a first save and visibilityTut, which this player has set.
  EXPECT_EQ(savedDocument().size(), 13u);
  EXPECT_EQ(savedDocument()["currentTableConfiguration"]["previousStates"], json::array());

  const auto restarted = loaded();
  EXPECT_EQ(restarted->settings, player->settings);
  EXPECT_EQ(restarted->gatheredData, player->gatheredData);
  EXPECT_EQ(restarted->achievData, player->achievData);
  EXPECT_EQ(restarted->currentTableConfiguration.previousStates, nullptr);
  // Cleared only after the save and the check above, so that the comparison below covers the whole
  // table except the undo chain.
  player->currentTableConfiguration.previousStates = nullptr;
  EXPECT_EQ(restarted->currentTableConfiguration, player->currentTableConfiguration);
  EXPECT_TRUE(asideCopies(folder.path(), kSaveFileName).empty());
}

TEST_F(SaveFiles, AfterAWonDealNoDealIsSaved) {
  auto player = seasonedPlayer();
  // The default record is how a finished deal is left. It must be written as on a first start and
  // must not leave the tournament deal behind.
  player->currentTableConfiguration = TableConfiguration{};
  ASSERT_TRUE(saveGame(*player, folder.path()));
  EXPECT_EQ(savedDocument()["currentTableConfiguration"], json::parse(R"({"previousStates": []})"));
  EXPECT_TRUE(loaded()->currentTableConfiguration.isEmpty());
}

TEST_F(SaveFiles, MissingKeysTakeTheirDefaults) {
  struct Case {
    const char* key;
    std::function<bool(const SavedDocument&)> holds;
  };
  // Each test looks for the default, and the saved player holds a different value, so a key that
  // was still read would fail. A missing visibilityTut loads as false, not as unset: an empty
  // optional does not compare equal to false.
  const Case cases[] = {
      {"currentTableConfiguration", [](const SavedDocument& a) { return a.currentTableConfiguration.isEmpty(); }},
      {"cardReversePickedByUser",
       [](const SavedDocument& a) { return a.settings.cardReversePickedByUser == "rev_default_4"; }},
      {"pickedBackground",
       [](const SavedDocument& a) { return a.settings.pickedBackground == "hud_background_green"; }},
      {"music", [](const SavedDocument& a) { return a.settings.music; }},
      {"sounds", [](const SavedDocument& a) { return a.settings.sounds; }},
      {"movementanimations", [](const SavedDocument& a) { return a.settings.movementanimations; }},
      {"didUserRate", [](const SavedDocument& a) { return !a.settings.didUserRate; }},
      {"tutorial_1_shown", [](const SavedDocument& a) { return !a.gatheredData.tutorial_1_shown; }},
      {"cardSize", [](const SavedDocument& a) { return a.settings.cardSize == "large"; }},
      {"visibilityTut", [](const SavedDocument& a) { return a.settings.visibilityTut == false; }},
      {"hints", [](const SavedDocument& a) { return a.settings.hints; }},
      {"controlsTut", [](const SavedDocument& a) { return !a.settings.controlsTut; }},
      {"gatheredData",
       [](const SavedDocument& a) {
         // The start values, against the saved 52000 experience and 3 yukon wins.
         return a.gatheredData.expPoints == 1 && a.gatheredData.games.at(GameId::yukon).games_won == 0;
       }},
  };
  const auto player = seasonedPlayer();
  ASSERT_TRUE(saveGame(*player, folder.path()));
  const json full = savedDocument();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    json document = full;
    // Exactly one key must go; a misspelt key would otherwise leave the document whole and prove
    // nothing about its default.
    ASSERT_EQ(document.erase(c.key), 1u);
    writeDocument(document);
    const auto saved = loaded();
    EXPECT_TRUE(c.holds(*saved));
    // The other keys still came back.
    const std::string key = c.key;
    // Compares two truth values: the background is still violet unless its own key was the one
    // removed. The experience is tested the same way.
    EXPECT_EQ(saved->settings.pickedBackground == "hud_background_violet", key != "pickedBackground");
    EXPECT_EQ(saved->gatheredData.expPoints == 52000, key != "gatheredData");
    // A missing key does not count as damage, so no copy is set aside.
    EXPECT_TRUE(asideCopies(folder.path(), kSaveFileName).empty());
  }
}

TEST_F(SaveFiles, TheTopLevelTutorialFlagWinsOverTheNestedOne) {
  ASSERT_TRUE(saveGame(*seasonedPlayer(), folder.path()));
  json document = savedDocument();
  // The two flags are made to disagree both ways. Here the top level is true and the nested one
  // false, and below it is the reverse, so joining them with "and" fails the first round and
  // joining them with "or" fails the second.
  document["gatheredData"]["tutorial_1_shown"] = false;
  writeDocument(document);
  EXPECT_TRUE(loaded()->gatheredData.tutorial_1_shown);
  document["tutorial_1_shown"] = false;
  document["gatheredData"]["tutorial_1_shown"] = true;
  writeDocument(document);
  EXPECT_FALSE(loaded()->gatheredData.tutorial_1_shown);
}

TEST_F(SaveFiles, AGameMissingFromTheStatisticsKeepsItsStartRecord) {
  ASSERT_TRUE(saveGame(*seasonedPlayer(), folder.path()));
  json document = savedDocument();
  // Only the one game goes back to its start record; the other game and the overall experience
  // must not be touched by it.
  document["gatheredData"].erase("yukon");
  writeDocument(document);
  const auto saved = loaded();
  EXPECT_EQ(saved->gatheredData.games.at(GameId::yukon), GameStatistics{});
  EXPECT_EQ(saved->gatheredData.games.at(GameId::alaska).games_won, 1);
  EXPECT_EQ(saved->gatheredData.expPoints, 52000);
}

// The bound only keeps a damaged file from taking the memory: a save padded
// up to it is read whole, one byte more is set aside unread.
TEST_F(SaveFiles, AFileUpToTheBoundIsReadAndOneByteMoreIsSetAside) {
  ASSERT_TRUE(saveGame(*seasonedPlayer(), folder.path()));
  std::string text = readText(folder / kSaveFileName);
  // Padding with spaces keeps the text valid, because JSON allows white space after the document.
  text.resize(kMostSaveFileBytes, ' ');
  writeText(folder / kSaveFileName, text);
  EXPECT_EQ(loaded()->gatheredData.expPoints, 52000);
  EXPECT_TRUE(asideCopies(folder.path(), kSaveFileName).empty());
  // The added space changes only the length, so the bound alone decides: the experience falls to
  // the start value 1 and one copy appears.
  writeText(folder / kSaveFileName, text + " ");
  EXPECT_EQ(loaded()->gatheredData.expPoints, 1);
  EXPECT_EQ(asideCopies(folder.path(), kSaveFileName).size(), 1u);
}

TEST_F(SaveFiles, AnUndecodableFileIsSetAsideAndTheStartValuesUsed) {
  ASSERT_TRUE(saveGame(*seasonedPlayer(), folder.path()));
  const std::string whole = readText(folder / kSaveFileName);
  std::vector<std::string> damagedOnes;
  // Three kinds of unreadable file: cut off in the middle, valid JSON that is not an object, and
  // empty.
  for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string("[1, 2]"), std::string("")}) {
    writeText(folder / kSaveFileName, damaged);
    // Grows with each round and is compared whole, so an earlier copy that was overwritten would
    // show. The copies are expected in the order in which they were set aside.
    damagedOnes.push_back(damaged);
    const auto saved = loaded();
    EXPECT_EQ(saved->settings, Settings{});
    EXPECT_EQ(saved->gatheredData, startStatistics());
    // Every damaged original is still there, the earlier ones too.
    EXPECT_EQ(asideCopies(folder.path(), kSaveFileName), damagedOnes);
    // The file is moved and not copied, so the next save starts without it. A file with single
    // unfit values is treated differently, as a later test shows.
    EXPECT_FALSE(std::filesystem::exists(folder / kSaveFileName));
  }
  // The achievements file gets the same treatment under its own name.
  writeText(folder / kAchievementsFileName, "{\"achievData\": {");
  EXPECT_EQ(loaded()->achievData, startAchievements());
  EXPECT_EQ(asideCopies(folder.path(), kAchievementsFileName), std::vector<std::string>{"{\"achievData\": {"});
}

TEST_F(SaveFiles, UnfitValuesFallBackOneByOneAndTheFileIsCopiedAside) {
  ASSERT_TRUE(saveGame(*seasonedPlayer(), folder.path()));
  json document = savedDocument();
  // The unfit values are of several kinds: a wrong type, a text outside the known choices, and a
  // negative count. Each must fall back alone, without taking its neighbours along.
  document["music"] = "off";
  document["cardSize"] = "huge";
  document["pickedBackground"] = 3;
  document["gatheredData"]["expPoints"] = "many";
  document["gatheredData"]["yukon"]["games_won"] = -3;
  writeDocument(document);
  const auto saved = loaded();
  EXPECT_TRUE(saved->settings.music);
  EXPECT_EQ(saved->settings.cardSize, "large");
  EXPECT_EQ(saved->settings.pickedBackground, "hud_background_green");
  EXPECT_EQ(saved->gatheredData.expPoints, 1);
  EXPECT_EQ(saved->gatheredData.games.at(GameId::yukon).games_won, 0);
  // What was sound came back.
  EXPECT_FALSE(saved->settings.sounds);
  EXPECT_EQ(saved->gatheredData.games.at(GameId::yukon).games_played, 5);
  // The experience has fallen to 1, too low for tournament, which opens at level 12. The deal
  // stays because it is marked as dealt for a video.
  EXPECT_EQ(saved->currentTableConfiguration.game, GameId::tournament);
  ASSERT_EQ(asideCopies(folder.path(), kSaveFileName).size(), 1u);
  // Compared as parsed JSON, so the layout of the text does not matter.
  EXPECT_EQ(json::parse(asideCopies(folder.path(), kSaveFileName)[0]), document);
}

TEST_F(SaveFiles, ADamagedDealIsDroppedAndTheRestKept) {
  struct Case {
    const char* what;
    std::function<void(json&)> damage;
  };
  // Each change is made to the deal part of the document only, so whatever else is lost would be
  // the loader's doing.
  const Case cases[] = {
      {"foreign game", [](json& d) { d["gameName"] = "hearts"; }},
      {"game name not a text", [](json& d) { d["gameName"] = 4; }},
      {"duplicated card", [](json& d) { d["columns"][0][1]["name"] = d["columns"][0][0]["name"]; }},
      {"duplicated number", [](json& d) { d["columns"][0][1]["number"] = d["columns"][0][0]["number"]; }},
      {"a card missing", [](json& d) { d["columns"][0].erase(0); }},
      {"a card too many", [](json& d) { d["pile"].push_back(d["columns"][0][0]); }},
      {"a column too few", [](json& d) { d["columns"].erase(5); }},
      {"two cards in a cell", [](json& d) { d["emptyCell"][0] = {d["columns"][0][0], d["columns"][0][1]}; }},
      {"a zone of the wrong type", [](json& d) { d["reserve"] = "none"; }},
      {"a zone missing", [](json& d) { d.erase("base"); }},
  };
  ASSERT_TRUE(saveGame(*seasonedPlayer(), folder.path()));
  const json full = savedDocument();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new copy for each case, so the damages do not add up.
    json document = full;
    c.damage(document["currentTableConfiguration"]);
    writeDocument(document);
    const auto saved = loaded();
    EXPECT_TRUE(saved->currentTableConfiguration.isEmpty());
    EXPECT_EQ(saved->gatheredData.expPoints, 52000);
    EXPECT_EQ(saved->settings.cardSize, "small");
    // One more copy is set aside per case, so the latest is the one to compare, here to the exact
    // text that was written.
    EXPECT_EQ(asideCopies(folder.path(), kSaveFileName).back(), document.dump());
  }
}

TEST_F(SaveFiles, ASelectionOfCardsNotInTheDealIsForgotten) {
  auto player = seasonedPlayer();
  // The number 999 is far above those spreadDeal hands out, so no card in the deal matches. Only
  // the selection is dropped, and the deal itself is kept.
  player->currentTableConfiguration.moveStack = {testing::cardRecord("cA_S", true, 999)};
  ASSERT_TRUE(saveGame(*player, folder.path()));
  const auto saved = loaded();
  EXPECT_EQ(saved->currentTableConfiguration.game, GameId::tournament);
  EXPECT_TRUE(saved->currentTableConfiguration.moveStack.empty());
}

TEST_F(SaveFiles, AnInterruptedSaveLeavesThePreviousFile) {
  ASSERT_TRUE(saveGame(*seasonedPlayer(), folder.path()));
  const std::string previous = readText(folder / kSaveFileName);
  // The app ends between writing the temporary file and the rename.
  auto newer = seasonedPlayer();
  // Differs from the saved 52000, so the load at the end tells which of the two files was read.
  newer->gatheredData.expPoints = 60000;
  platform::testing::FileFaults faults;
  // Makes the rename onto the save file fail, the step that would put the new contents in place.
  // Until then the old file must stay byte for byte.
  faults.fail(platform::testing::FileFaults::Call::rename, platform::testing::named(kSaveFileName), EINTR);
  EXPECT_FALSE(saveGame(*newer, SaveFolder(folder.path(), faults)));
  EXPECT_EQ(readText(folder / kSaveFileName), previous);
  EXPECT_EQ(loaded()->gatheredData.expPoints, 52000);
}

TEST_F(SaveFiles, AFailedSaveKeepsThePreviousFile) {
  ASSERT_TRUE(saveGame(*seasonedPlayer(), folder.path()));
  const std::string previous = readText(folder / kSaveFileName);
  platform::testing::FileFaults faults;
  // Fails the write itself, as on a full disk, and so before any rename.
  faults.fail(platform::testing::FileFaults::Call::write, platform::testing::named(kSaveFileName), ENOSPC);
  // Saves a fresh document, whose start values would be plain to see if they had replaced the
  // player's.
  EXPECT_FALSE(saveGame(*freshDocument(), SaveFolder(folder.path(), faults)));
  EXPECT_EQ(readText(folder / kSaveFileName), previous);
  // Counts the folder's entries: the save file must be the only one, so the half-written temporary
  // file has to be removed after the failure.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary file is left";
}

TEST_F(SaveFiles, APlantedTemporaryNameNeitherBlocksNorRedirectsASave) {
  writeText(folder / "victim", "kept");
  // Occupies two easily foreseen temporary names. A save that insisted on the first would fail on
  // the directory, and one that wrote through the second would follow the link and overwrite the
  // other file.
  std::filesystem::create_directory(folder / "data.json.tmp");
  std::filesystem::create_symlink(folder / "victim", folder / "gcdata.json.tmp");
  ASSERT_TRUE(saveGame(*seasonedPlayer(), folder.path()));
  ASSERT_TRUE(saveGCData(*seasonedPlayer(), folder.path()));
  // Both saves succeeded and the linked file still has its own text, so neither save went through
  // the planted names.
  EXPECT_EQ(readText(folder / "victim"), "kept");
  EXPECT_EQ(loaded()->gatheredData.expPoints, 52000);
}

TEST_F(SaveFiles, AchievementsMissingFromTheFileKeepTheirStart) {
  auto player = seasonedPlayer();
  ASSERT_TRUE(saveGCData(*player, folder.path()));
  json document = json::parse(readText(folder / kAchievementsFileName));
  // Removes a record the player never changed; the one that was changed stays in the file.
  document["achievData"].erase("achievement_5_1");
  writeText(folder / kAchievementsFileName, document.dump());
  const auto saved = loaded();
  // The changed record must come from the file while the removed one is filled in from the start
  // set, so the two are merged by key.
  EXPECT_EQ(saved->achievData.at("achievement_1_1"), (AchievementRecord{true, true, 5, 5, 5}));
  EXPECT_EQ(saved->achievData.at("achievement_5_1"), startAchievements().at("achievement_5_1"));
}

}  // namespace
}  // namespace sol
