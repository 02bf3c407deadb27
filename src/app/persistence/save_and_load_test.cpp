/*
 * Checks that progress survives a restart, and what is left of it when the files are missing,
 * damaged or only partly usable. Most tests save a player whose values differ from the start
 * values, change the written JSON, then load it into a new App on the same folder, which plays the
 * part of the restart. They compare the restored values and also the aside copies, since a load
 * that mends something must keep the original bytes. The last tests break the writing itself and
 * expect the previous file to stay.
 */
#include "app/persistence/save_and_load.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/state/quiet_hooks.h"
#include "app/catalogue/table_templates.h"
#include "platform/storage/storage.h"
#include "app/persistence/temp_folder_test_support.h"
#include "records/card_name_test_support.h"
#include "records/save_document.h"

namespace sol {
namespace {

using nlohmann::json;
using testing::asideCopies;
using testing::readText;
using testing::writeText;

// A deal of the game whose cards are all present: spread over the columns
// (or the stock when there are none), a few face up.
TableConfiguration spreadDeal(const char* key) {
  // The result is dereferenced unchecked, so the key must be one the registry knows.
  const GameInfo& game = *findGameByKey(key);
  TableConfiguration deal = tableTemplate(game);
  const auto deck = deckFor(game);
  for (std::size_t i = 0; i < deck.size(); ++i) {
    // Cards 0, 3, 6 and so on lie face up. Numbers run from 1 to the size of the deck without
    // repeats; the loader drops a deal in which two cards share a number.
    CardRecord card{deck[i], i % 3 == 0, static_cast<int>(i) + 1};
    if (deal.columns.empty()) {
      deal.pile.push_back(card);
    } else {
      // Deals round the columns in turn: with 6 columns, cards 0, 6 and 12 would land in the first
      // one.
      deal.columns[i % deal.columns.size()].push_back(card);
    }
  }
  return deal;
}

// Each test gets its own temporary folder, and the Apps made within a test share it. That shared
// folder is the only way progress passes from one App to the next.
struct SaveFiles : ::testing::Test {
  testing::TempFolder folder;
  platform::SeededRandom random{3};
  QuietHooks quiet;

  std::unique_ptr<App> freshApp() {
    auto app = std::make_unique<App>(random, quiet.links());
    app->documentsFolder = folder.path();
    return app;
  }
  // Acts as a restart: a new App with start values, over which the files in the folder are loaded.
  std::unique_ptr<App> loaded() {
    auto app = freshApp();
    loadGame(*app);
    return app;
  }
  // A player who changed everything from its start value.
  std::unique_ptr<App> seasonedPlayer() {
    auto app = freshApp();
    // One of these flags fills the optional visibilityTut, so this player's file has 13 keys where
    // that of a first start has 12.
    app->saved.settings = {"small", "rev_default_2", "hud_background_violet", false, false, false,
                     false, true, true, true};
    // The figures here must be ones the loader accepts. A value it had to mend would leave an
    // aside copy and fail the tests that expect none.
    app->saved.gatheredData.expPoints = 52000;
    app->saved.gatheredData.allGamesPlayed = 40;
    app->saved.gatheredData.allGamesWon = 12;
    app->saved.gatheredData.allTimePlayed = 7200;
    app->saved.gatheredData.allCardsDealt = 2500;
    app->saved.gatheredData.tutorial_1_shown = true;
    // The first two numbers are games played and games won, which later tests read back one at a
    // time.
    app->saved.gatheredData.games["yukon"] = {5, 3, 900, 5202.5, {true, true, false, false, false}};
    app->saved.gatheredData.games["alaska"] = {2, 1, 300, 4000, {true, false, false, false, false}};
    app->saved.achievData["achievement_1_1"] = {true, true, 5, 5, 5};
    app->saved.currentTableConfiguration = spreadDeal("tournament");
    app->saved.currentTableConfiguration.currentScore = 215;
    app->saved.currentTableConfiguration.currentTime = 95;
    app->saved.currentTableConfiguration.pilecyclesleft = 2;
    return app;
  }
  json savedDocument() { return json::parse(readText(folder / kSaveFileName)); }
  // Writes the compact form of dump(), so a test can compare an aside copy with document.dump()
  // byte for byte.
  void writeDocument(const json& document) { writeText(folder / kSaveFileName, document.dump()); }
};

TEST_F(SaveFiles, FirstStartKeepsTheStartValuesAndTheFirstSaveCreatesTheFile) {
  const auto app = loaded();
  EXPECT_EQ(app->saved.settings, Settings{});
  EXPECT_FALSE(app->saved.settings.visibilityTut.has_value());
  EXPECT_EQ(app->saved.gatheredData, startStatistics());
  EXPECT_EQ(app->saved.achievData, startAchievements());
  EXPECT_TRUE(app->saved.currentTableConfiguration.isEmpty());
  ASSERT_TRUE(saveGame(*app));
  const json saved = savedDocument();
  EXPECT_EQ(saved.size(), 12u);  // visibilityTut stays out while unset
  EXPECT_FALSE(saved.contains("visibilityTut"));
  // Having no deal is still written as a record, one that holds nothing but an empty undo chain.
  EXPECT_EQ(saved["currentTableConfiguration"], json::parse(R"({"previousStates": []})"));
}

TEST_F(SaveFiles, EverythingComesBackAfterARestartButTheUndoChain) {
  auto player = seasonedPlayer();
  // Builds a chain two states deep behind the current deal, so that a save which kept even one
  // earlier state would show.
  auto older = spreadDeal("tournament");
  older.previousStates = std::make_shared<const TableConfiguration>(spreadDeal("tournament"));
  player->saved.currentTableConfiguration.previousStates = std::make_shared<const TableConfiguration>(older);
  // The selected card is taken from the deal itself; a selection of cards the deal lacks would be
  // forgotten on loading.
  player->saved.currentTableConfiguration.moveStack = {player->saved.currentTableConfiguration.columns[0].back()};
  ASSERT_TRUE(saveGame(*player));
  ASSERT_TRUE(saveGCData(*player));
  EXPECT_EQ(savedDocument().size(), 13u);
  EXPECT_EQ(savedDocument()["currentTableConfiguration"]["previousStates"], json::array());

  const auto restarted = loaded();
  EXPECT_EQ(restarted->saved.settings, player->saved.settings);
  EXPECT_EQ(restarted->saved.gatheredData, player->saved.gatheredData);
  EXPECT_EQ(restarted->saved.achievData, player->saved.achievData);
  EXPECT_EQ(restarted->saved.currentTableConfiguration.previousStates, nullptr);
  // The chain is the one thing expected to be lost, so it is removed from the player's deal before
  // the two deals are compared.
  player->saved.currentTableConfiguration.previousStates = nullptr;
  EXPECT_EQ(restarted->saved.currentTableConfiguration, player->saved.currentTableConfiguration);
  // A load without problems returns before any copying, so no aside copy may appear.
  EXPECT_TRUE(asideCopies(folder.path(), kSaveFileName).empty());
}

TEST_F(SaveFiles, AfterAWonDealNoDealIsSaved) {
  auto player = seasonedPlayer();
  // A default-made configuration means that no deal is in progress.
  player->saved.currentTableConfiguration = TableConfiguration{};
  ASSERT_TRUE(saveGame(*player));
  EXPECT_EQ(savedDocument()["currentTableConfiguration"], json::parse(R"({"previousStates": []})"));
  EXPECT_TRUE(loaded()->saved.currentTableConfiguration.isEmpty());
}

TEST_F(SaveFiles, MissingKeysTakeTheirDefaults) {
  struct Case {
    const char* key;
    std::function<bool(const App&)> holds;
  };
  // One entry per top-level key, with the value expected when that key is absent. For
  // visibilityTut this is false, whereas a first start without any file leaves it unset.
  const Case cases[] = {
      {"currentTableConfiguration", [](const App& a) { return a.saved.currentTableConfiguration.isEmpty(); }},
      {"cardReversePickedByUser", [](const App& a) { return a.saved.settings.cardReversePickedByUser == "rev_default_4"; }},
      {"pickedBackground", [](const App& a) { return a.saved.settings.pickedBackground == "hud_background_green"; }},
      {"music", [](const App& a) { return a.saved.settings.music; }},
      {"sounds", [](const App& a) { return a.saved.settings.sounds; }},
      {"movementanimations", [](const App& a) { return a.saved.settings.movementanimations; }},
      {"didUserRate", [](const App& a) { return !a.saved.settings.didUserRate; }},
      {"tutorial_1_shown", [](const App& a) { return !a.saved.gatheredData.tutorial_1_shown; }},
      {"cardSize", [](const App& a) { return a.saved.settings.cardSize == "large"; }},
      {"visibilityTut", [](const App& a) { return a.saved.settings.visibilityTut == false; }},
      {"hints", [](const App& a) { return a.saved.settings.hints; }},
      {"controlsTut", [](const App& a) { return !a.saved.settings.controlsTut; }},
      {"gatheredData", [](const App& a) { return a.saved.gatheredData.expPoints == 1 && a.saved.gatheredData.games.at("yukon").games_won == 0; }},
  };
  const auto player = seasonedPlayer();
  ASSERT_TRUE(saveGame(*player));
  const json full = savedDocument();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Starting again from the full document keeps exactly one key missing in each pass.
    json document = full;
    // Requiring one erased key proves that the name was in the file; a misspelt one would
    // otherwise test nothing.
    ASSERT_EQ(document.erase(c.key), 1u);
    writeDocument(document);
    const auto app = loaded();
    EXPECT_TRUE(c.holds(*app));
    // The other keys still came back.
    const std::string key = c.key;
    // Compares two truths: the violet background must be back in every pass except the one that
    // removed its own key. The next line does the same for the experience.
    EXPECT_EQ(app->saved.settings.pickedBackground == "hud_background_violet", key != "pickedBackground");
    EXPECT_EQ(app->saved.gatheredData.expPoints == 52000, key != "gatheredData");
    // A missing top-level key is not counted as a problem, unlike an unfit value, so the file is
    // not copied aside.
    EXPECT_TRUE(asideCopies(folder.path(), kSaveFileName).empty());
  }
}

TEST_F(SaveFiles, TheTopLevelTutorialFlagWinsOverTheNestedOne) {
  ASSERT_TRUE(saveGame(*seasonedPlayer()));
  json document = savedDocument();
  // The saved top-level flag is true here, so the two flags disagree.
  document["gatheredData"]["tutorial_1_shown"] = false;
  writeDocument(document);
  EXPECT_TRUE(loaded()->saved.gatheredData.tutorial_1_shown);
  // The same with both flags swapped. Both directions are needed: a loader that took the flag as
  // set when either one is would pass the first check and fail this one.
  document["tutorial_1_shown"] = false;
  document["gatheredData"]["tutorial_1_shown"] = true;
  writeDocument(document);
  EXPECT_FALSE(loaded()->saved.gatheredData.tutorial_1_shown);
}

TEST_F(SaveFiles, AGameMissingFromTheStatisticsKeepsItsStartRecord) {
  ASSERT_TRUE(saveGame(*seasonedPlayer()));
  json document = savedDocument();
  document["gatheredData"].erase("yukon");
  writeDocument(document);
  const auto app = loaded();
  // Only the erased game falls back; the other game and the totals beside it keep their saved
  // values.
  EXPECT_EQ(app->saved.gatheredData.games.at("yukon"), GameStatistics{});
  EXPECT_EQ(app->saved.gatheredData.games.at("alaska").games_won, 1);
  EXPECT_EQ(app->saved.gatheredData.expPoints, 52000);
}

TEST_F(SaveFiles, AnUndecodableFileIsSetAsideAndTheStartValuesUsed) {
  ASSERT_TRUE(saveGame(*seasonedPlayer()));
  const std::string whole = readText(folder / kSaveFileName);
  std::vector<std::string> damagedOnes;
  // Half a document does not parse, "[1, 2]" is valid JSON but not a record, and the last file is
  // empty. Each yields no document at all, so nothing can be mended field by field.
  for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string("[1, 2]"), std::string("")}) {
    writeText(folder / kSaveFileName, damaged);
    damagedOnes.push_back(damaged);
    const auto app = loaded();
    EXPECT_EQ(app->saved.settings, Settings{});
    EXPECT_EQ(app->saved.gatheredData, startStatistics());
    // Every damaged original is still there, the earlier ones too.
    EXPECT_EQ(asideCopies(folder.path(), kSaveFileName), damagedOnes);
    // The file was renamed, not copied, so its own name is free again. A file that decodes but
    // needs mending stays in place and is copied instead.
    EXPECT_FALSE(std::filesystem::exists(folder / kSaveFileName));
  }
  // Aside copies are numbered per file name, so those of the other save file do not count here.
  writeText(folder / kAchievementsFileName, "{\"achievData\": {");
  EXPECT_EQ(loaded()->saved.achievData, startAchievements());
  EXPECT_EQ(asideCopies(folder.path(), kAchievementsFileName), std::vector<std::string>{"{\"achievData\": {"});
}

TEST_F(SaveFiles, UnfitValuesFallBackOneByOneAndTheFileIsCopiedAside) {
  ASSERT_TRUE(saveGame(*seasonedPlayer()));
  json document = savedDocument();
  // A text for a flag, an unknown name, a number for a text, a text for a number and a negative
  // count: each must fall back alone.
  document["music"] = "off";
  document["cardSize"] = "huge";
  document["pickedBackground"] = 3;
  document["gatheredData"]["expPoints"] = "many";
  document["gatheredData"]["yukon"]["games_won"] = -3;
  writeDocument(document);
  const auto app = loaded();
  EXPECT_TRUE(app->saved.settings.music);
  EXPECT_EQ(app->saved.settings.cardSize, "large");
  EXPECT_EQ(app->saved.settings.pickedBackground, "hud_background_green");
  EXPECT_EQ(app->saved.gatheredData.expPoints, 1);
  EXPECT_EQ(app->saved.gatheredData.games.at("yukon").games_won, 0);
  // What was sound came back.
  EXPECT_FALSE(app->saved.settings.sounds);
  // Within the same game record the bad games_won fell to 0 while games_played kept its 5, so the
  // fallback works per field and not per record.
  EXPECT_EQ(app->saved.gatheredData.games.at("yukon").games_played, 5);
  EXPECT_EQ(app->saved.currentTableConfiguration.gameName, "tournament");
  ASSERT_EQ(asideCopies(folder.path(), kSaveFileName).size(), 1u);
  // The copy must hold the values as they were read, bad ones included, and not the mended ones.
  EXPECT_EQ(json::parse(asideCopies(folder.path(), kSaveFileName)[0]), document);
}

TEST_F(SaveFiles, ADamagedDealIsDroppedAndTheRestKept) {
  struct Case {
    const char* what;
    std::function<void(json&)> damage;
  };
  // Each entry changes the deal alone, and one fault is enough to drop it whole. Erasing column 5
  // needs a game with at least six columns.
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
  ASSERT_TRUE(saveGame(*seasonedPlayer()));
  const json full = savedDocument();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    json document = full;
    c.damage(document["currentTableConfiguration"]);
    writeDocument(document);
    const auto app = loaded();
    EXPECT_TRUE(app->saved.currentTableConfiguration.isEmpty());
    EXPECT_EQ(app->saved.gatheredData.expPoints, 52000);
    EXPECT_EQ(app->saved.settings.cardSize, "small");
    // The damaged file is copied, not moved, so each pass adds one copy and the newest must match.
    // The tenth is ".bad.10", which text order would put before ".bad.9"; the copies therefore
    // have to come in order of their number.
    EXPECT_EQ(asideCopies(folder.path(), kSaveFileName).back(), document.dump());
  }
}

TEST_F(SaveFiles, ASelectionOfCardsNotInTheDealIsForgotten) {
  auto player = seasonedPlayer();
  // The number 999 is beyond any in the deal, whose cards count up from 1. The save writes the
  // selection as it stands, and the load drops it without giving up the deal.
  player->saved.currentTableConfiguration.moveStack = {testing::cardRecord("cA_S", true, 999)};
  ASSERT_TRUE(saveGame(*player));
  const auto app = loaded();
  EXPECT_EQ(app->saved.currentTableConfiguration.gameName, "tournament");
  EXPECT_TRUE(app->saved.currentTableConfiguration.moveStack.empty());
}

TEST_F(SaveFiles, AnInterruptedSaveLeavesThePreviousFile) {
  ASSERT_TRUE(saveGame(*seasonedPlayer()));
  const std::string previous = readText(folder / kSaveFileName);
  // The app ends between writing the temporary file and the rename.
  auto newer = seasonedPlayer();
  newer->saved.gatheredData.expPoints = 60000;
  // Takes the place of the step that puts the temporary file over the target: it moves nothing and
  // reports an error.
  const auto interrupted = [](const std::filesystem::path&, const std::filesystem::path&,
                                std::error_code& error) { error = std::make_error_code(std::errc::interrupted); };
  // The first 100 characters are not a whole document, so had they reached the save file, the load
  // below would have fallen back to the start values.
  const std::string partial = encodeSaveDocument(newer->saved.currentTableConfiguration, newer->saved.settings,
                                                 newer->saved.gatheredData)
                                  .dump()
                                  .substr(0, 100);
  ASSERT_FALSE(platform::writeFileAtomically(folder / kSaveFileName, partial, interrupted));
  EXPECT_EQ(readText(folder / kSaveFileName), previous);
  EXPECT_EQ(loaded()->saved.gatheredData.expPoints, 52000);
}

TEST_F(SaveFiles, AFailedSaveKeepsThePreviousFile) {
  ASSERT_TRUE(saveGame(*seasonedPlayer()));
  const std::string previous = readText(folder / kSaveFileName);
  // A directory now holds the temporary file's name, so the new content cannot be written and the
  // save fails before it touches the target.
  std::filesystem::create_directory(folder / "data.json.tmp");
  // A fresh App holds start values, so if its save got through, the file would no longer equal the
  // previous text.
  EXPECT_FALSE(saveGame(*freshApp()));
  EXPECT_EQ(readText(folder / kSaveFileName), previous);
}

TEST_F(SaveFiles, AchievementsMissingFromTheFileKeepTheirStart) {
  auto player = seasonedPlayer();
  ASSERT_TRUE(saveGCData(*player));
  json document = json::parse(readText(folder / kAchievementsFileName));
  // Only this record is gone, so it must show its start value while the others come from the file.
  document["achievData"].erase("achievement_5_1");
  writeText(folder / kAchievementsFileName, document.dump());
  const auto app = loaded();
  EXPECT_EQ(app->saved.achievData.at("achievement_1_1"), (AchievementRecord{true, true, 5, 5, 5}));
  EXPECT_EQ(app->saved.achievData.at("achievement_5_1"), startAchievements().at("achievement_5_1"));
}

}  // namespace
}  // namespace sol
