// Damaged save files met at start-up, through the whole running game: each
// case checks what the player keeps, that the damaged original is still on
// disk, and that the report on stderr stays short.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/catalogue/table_templates.h"
#include "app/persistence/save_and_load.h"
#include "app/persistence/temp_folder_test_support.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "records/save_document.h"
#include "records/star_rules.h"

namespace sol {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

using testing::asideCopies;
using testing::writeText;

// A klondike deal with every card in the columns, each ace on a foundation.
TableConfiguration savedDeal() {
  const GameInfo& game = *findGameByKey("klondike_medium");
  TableConfiguration deal = tableTemplate(game);
  const auto deck = deckFor(game);
  std::size_t aces = 0;
  for (std::size_t i = 0; i < deck.size(); ++i) {
    CardRecord card{deck[i], true, static_cast<int>(i) + 1};
    if (deck[i].rank == kAce) {
      deal.base[aces++].push_back(card);
    } else {
      deal.columns[i % deal.columns.size()].push_back(card);
    }
  }
  deal.currentTime = 40;
  return deal;
}

// A player well into the game whose star flags agree with the statistics.
struct Player {
  Settings settings{"small", "rev_default_2", "hud_background_violet", false, false, false, true, true, true, true};
  Statistics statistics = startStatistics();

  Player() {
    statistics.expPoints = 5200;
    statistics.allGamesPlayed = 30;
    statistics.allGamesWon = 12;
    statistics.allTimePlayed = 7200;
    statistics.allCardsDealt = 1560;
    statistics.tutorial_1_shown = true;
    statistics.games["yukon"] = {18, 11, 5000, 4000, {}};  // under 0.7 of its reference score
    statistics.games["alaska"] = {12, 1, 2200, 900, {}};
    for (auto& [key, game] : statistics.games) {
      for (int star = 1; star <= kStarsPerGame; ++star) {
        game.stars[static_cast<std::size_t>(star - 1)] = starConditionHolds(star, game, *maxScoresPerGame(key));
      }
    }
  }
  json document() const { return encodeSaveDocument(savedDeal(), settings, statistics); }
};

struct Started {
  std::unique_ptr<platform::headless::Headless> run;
  std::unique_ptr<Game> game;
  std::string errors;
  int starsFlown = 0;

  App& app() const { return *game->app; }
  fs::path documents() const { return run->documents(); }
};

platform::headless::HeadlessOptions headlessOptions() {
  platform::headless::HeadlessOptions options;
  options.language = "en";
  options.resources = SOLITAIRE_RESOURCE_DIR;
  return options;
}

// Writes the files, starts the game and lets the menu's awards run out.
Started startWith(const std::function<void(const fs::path&)>& writeFiles) {
  Started started;
  started.run = std::make_unique<platform::headless::Headless>(headlessOptions());
  writeFiles(started.documents());
  std::ostringstream errors;
  std::streambuf* const stderrBuffer = std::cerr.rdbuf(errors.rdbuf());
  started.game = startGame(started.run->platform());
  started.run->advanceMs(60'000);
  std::cerr.rdbuf(stderrBuffer);
  started.errors = errors.str();
  const auto& events = started.run->platform().analytics().events();
  started.starsFlown = static_cast<int>(
      std::count_if(events.begin(), events.end(), [](const auto& event) { return event.name == "Gained Star"; }));
  return started;
}

std::string nested(const std::string& open, const std::string& close, int depth) {
  std::string text;
  text.reserve(static_cast<std::size_t>(depth) * 2 + 1);
  for (int i = 0; i < depth; ++i) text += open;
  text += "1";
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

const GameStatistics& yukon(const App& app) { return app.saved.gatheredData.games.at("yukon"); }

enum class Aside { none, copied, moved };

struct Case {
  const char* what;
  std::function<std::string(json& data)> damageData;  // the text of "data.json"
  std::function<std::string(json& gc)> damageGC;      // the text of "gcdata.json"; empty: none
  Aside dataAside;
  std::function<void(const Started&)> check;
};

std::string dumped(const json& document) { return document.dump(); }

const Case kCases[] = {
    {"a deeply nested setting", [](json&) { return R"({"music": )" + nested("[", "]", 100'000) + "}"; }, {},
     Aside::copied,
     [](const Started& s) { EXPECT_TRUE(s.app().saved.settings.music); }},
    {"a deeply nested game name",
     [](json& d) {
       d["currentTableConfiguration"]["gameName"] = "@";
       std::string text = d.dump();
       text.replace(text.find("\"@\""), 3, nested("{\"a\":", "}", 100'000));
       return text;
     },
     {}, Aside::copied,
     [](const Started& s) {
       EXPECT_TRUE(s.app().saved.currentTableConfiguration.isEmpty());
       EXPECT_EQ(s.app().saved.gatheredData.expPoints, 5200);
     }},
    {"deeply nested achievements", dumped,
     [](json&) { return R"({"achievData": {"achievement_1_1": {"unlocked": )" + nested("[", "]", 100'000) + "}}}"; },
     Aside::none, [](const Started& s) { EXPECT_TRUE(s.app().saved.achievData.at("achievement_1_1").unlocked); }},
    {"truncated to a half",
     [](json& d) {
       const std::string text = d.dump();
       return text.substr(0, text.size() / 2);
     },
     {}, Aside::moved,
     [](const Started& s) { EXPECT_EQ(s.app().saved.gatheredData.expPoints, 1); }},
    {"truncated by one byte",
     [](json& d) {
       const std::string text = d.dump();
       return text.substr(0, text.size() - 1);
     },
     {}, Aside::moved, [](const Started& s) { EXPECT_EQ(s.app().saved.settings.cardSize, "large"); }},
    {"a flipped bit in a number",
     [](json& d) {
       std::string text = d.dump();
       text[text.find("5200")] ^= 0x40;  // '5' becomes 'u'
       return text;
     },
     {}, Aside::moved, [](const Started& s) { EXPECT_EQ(s.app().saved.settings.cardSize, "large"); }},
    {"a flipped bit in a key",
     [](json& d) {
       std::string text = d.dump();
       text[text.find("\"expPoints\"") + 1] ^= 0x01;  // "dxpPoints"
       return text;
     },
     {}, Aside::copied,
     [](const Started& s) {
       EXPECT_EQ(s.app().saved.gatheredData.expPoints, 1);
       EXPECT_EQ(yukon(s.app()).games_won, 11);
     }},
    {"wrong types",
     [](json& d) {
       d["sounds"] = "no";
       d["gatheredData"]["allGamesWon"] = json::array();
       d["gatheredData"]["alaska"] = 3;
       return d.dump();
     },
     {}, Aside::copied,
     [](const Started& s) {
       EXPECT_TRUE(s.app().saved.settings.sounds);
       EXPECT_EQ(s.app().saved.gatheredData.allGamesWon, 11) << "the wins the games still prove";
       EXPECT_EQ(s.app().saved.gatheredData.games.at("alaska"), GameStatistics{});
       EXPECT_EQ(yukon(s.app()).games_won, 11);
       EXPECT_FALSE(s.app().saved.settings.music);
     }},
    {"unfit star flags the statistics prove",
     [](json& d) {
       d["gatheredData"]["yukon"]["stars"] = "all";
       d["gatheredData"]["alaska"].erase("stars");
       return d.dump();
     },
     {}, Aside::copied,
     [](const Started& s) {
       EXPECT_EQ(yukon(s.app()).stars, (std::array<bool, 5>{false, true, true, true, true}));
       EXPECT_EQ(s.starsFlown, 0) << "no star is awarded a second time";
     }},
    {"an unlocked flag that does not read but was shown", dumped,
     [](json& gc) {
       gc["achievData"]["achievement_1_1"]["unlocked"] = "yes";
       gc["achievData"]["achievement_1_1"]["shown"] = true;
       return gc.dump();
     },
     Aside::none, [](const Started& s) { EXPECT_TRUE(s.app().saved.achievData.at("achievement_1_1").unlocked); }},
    {"counts beyond what play reaches",
     [](json& d) {
       d["gatheredData"]["allGamesPlayed"] = 2147483647;
       d["gatheredData"]["yukon"]["total_time_played"] = 2147483647;
       d["currentTableConfiguration"]["currentTime"] = 2147483647;
       return d.dump();
     },
     {}, Aside::copied,
     [](const Started& s) {
       EXPECT_EQ(s.app().saved.gatheredData.allGamesPlayed, 30) << "the deals the games prove";
       EXPECT_EQ(yukon(s.app()).total_time_played, 0);
       EXPECT_EQ(yukon(s.app()).games_played, 18);
       EXPECT_EQ(s.app().saved.currentTableConfiguration.currentTime, 0);
       EXPECT_EQ(s.app().saved.currentTableConfiguration.gameName, "klondike_medium");
     }},
    {"a best score no play reaches",
     [](json& d) {
       d["gatheredData"]["alaska"]["maxscore"] = 1e308;
       return d.dump();
     },
     {}, Aside::copied,
     [](const Started& s) {
       EXPECT_EQ(s.app().saved.gatheredData.games.at("alaska").maxscore, 0);
       EXPECT_FALSE(s.app().saved.achievData.at("achievement_5_1").unlocked);
     }},
    {"an achievement threshold from the file",
     dumped,
     [](json& gc) {
       gc["achievData"]["achievement_3_1"]["maxSteps"] = 1;
       return gc.dump();
     },
     Aside::none,
     [](const Started& s) {
       EXPECT_EQ(s.app().saved.achievData.at("achievement_3_1").maxSteps, 15);
       EXPECT_FALSE(s.app().saved.achievData.at("achievement_3_1").unlocked);
     }},
    {"a face-down card on a foundation",
     [](json& d) {
       d["currentTableConfiguration"]["base"][0][0]["revealed"] = false;
       return d.dump();
     },
     {}, Aside::copied,
     [](const Started& s) {
       EXPECT_TRUE(s.app().saved.currentTableConfiguration.isEmpty());
       EXPECT_EQ(s.app().saved.gatheredData.expPoints, 5200);
     }},
    {"a long text value",
     [](json& d) {
       d["pickedBackground"] = std::string(900'000, 'x');
       return d.dump();
     },
     {}, Aside::copied,
     [](const Started& s) {
       EXPECT_EQ(s.app().saved.settings.pickedBackground, "hud_background_green");
       EXPECT_EQ(s.app().saved.settings.cardReversePickedByUser, "rev_default_2");
     }},
};

TEST(DamagedSaves, EachCaseKeepsWhatIsSoundAndTheDamagedOriginal) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    json data = Player().document();
    const std::string dataText = c.damageData(data);
    std::string gcText;
    const Started started = startWith([&](const fs::path& folder) {
      writeText(folder / kSaveFileName, dataText);
      if (c.damageGC) {
        json gc = encodeGCDataDocument(startAchievements());
        gcText = c.damageGC(gc);
        writeText(folder / kAchievementsFileName, gcText);
      }
    });
    ASSERT_EQ(started.app().location, Location::mainMenu);
    c.check(started);
    const auto dataCopies = asideCopies(started.documents(), kSaveFileName);
    if (c.dataAside == Aside::none) {
      EXPECT_TRUE(dataCopies.empty());
    } else {
      ASSERT_EQ(dataCopies.size(), 1u);
      EXPECT_EQ(dataCopies[0], dataText);
    }
    if (c.damageGC) {
      EXPECT_EQ(asideCopies(started.documents(), kAchievementsFileName), std::vector<std::string>{gcText});
    }
    EXPECT_LT(started.errors.size(), 6000u) << started.errors.substr(0, 2000);
    EXPECT_FALSE(started.errors.empty());
  }
}

TEST(DamagedSaves, AFileLargerThanAnySaveIsSetAsideUnread) {
  const Started started = startWith([](const fs::path& folder) {
    writeText(folder / kSaveFileName, Player().document().dump());
    fs::resize_file(folder / kSaveFileName, std::uintmax_t{100} << 30);  // sparse: costs no disk
  });
  EXPECT_EQ(started.app().saved.gatheredData.expPoints, 1);
  EXPECT_EQ(fs::file_size(started.documents() / (std::string(kSaveFileName) + ".bad.1")), std::uintmax_t{100} << 30);
  EXPECT_NE(started.errors.find("larger than any save"), std::string::npos);
}

TEST(DamagedSaves, AStrayTemporaryFileIsRemovedAndTheSaveKept) {
  const Started started = startWith([](const fs::path& folder) {
    writeText(folder / kSaveFileName, Player().document().dump());
    writeText(folder / (std::string(kSaveFileName) + ".tmp"), "{\"half");
  });
  EXPECT_EQ(started.app().saved.gatheredData.expPoints, 5200);
  EXPECT_FALSE(fs::exists(started.documents() / (std::string(kSaveFileName) + ".tmp")));
  EXPECT_TRUE(asideCopies(started.documents(), kSaveFileName).empty());
}

TEST(DamagedSaves, ASoundPlayerStartsWithoutAReport) {
  const Started started =
      startWith([](const fs::path& folder) { writeText(folder / kSaveFileName, Player().document().dump()); });
  EXPECT_EQ(started.app().saved.gatheredData, Player().statistics);
  EXPECT_EQ(started.starsFlown, 0);
  EXPECT_EQ(started.errors, "");
}

}  // namespace
}  // namespace sol
