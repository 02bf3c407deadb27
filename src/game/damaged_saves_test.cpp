// Damaged save files met at start-up, through the whole running game: each
// case checks what the player keeps, that the damaged original is still on
// disk, and that the report on stderr stays short.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/catalogue/table_templates.h"
#include "progression/points/add_score.h"
#include "records/card_name_test_support.h"
#include "table/deal/game_deals.h"
#include "app/persistence/save_and_load.h"
#include "app/persistence/temp_folder_test_support.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "platform/storage/file_faults_test_support.h"
#include "records/save_document.h"
#include "records/star_rules.h"
#include "table/save_checks/game_knowledge.h"

namespace sol {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

using testing::asideCopies;
using testing::readText;
using testing::writeText;

// A klondike deal with every card in the columns, each ace on a foundation.
TableConfiguration savedDeal() {
  const GameInfo& game = *findGameByKey("klondike_medium");
  TableConfiguration deal = tableTemplate(game);
  const auto deck = deckFor(game);
  std::size_t aces = 0;
  for (std::size_t i = 0; i < deck.size(); ++i) {
    // Serial numbers follow the deck order from 1, so no two cards share one.
    CardRecord card{deck[i], true, static_cast<int>(i) + 1};
    if (deck[i].rank == kAce) {
      deal.base[aces++].push_back(card);
    } else {
      // The column follows from the deck index, not from a count of cards placed, so an ace uses
      // up its column's turn.
      deal.columns[i % deal.columns.size()].push_back(card);
    }
  }
  deal.currentTime = 40;
  return deal;
}

// A player well into the game whose star flags agree with the statistics.
struct Player {
  // Small cards, the violet background and music off all differ from what a lost setting falls
  // back to (large, green, on), so a check can tell a kept value from a reset one.
  Settings settings{"small", "rev_default_2", "hud_background_violet", false, false, false, true, true, true, true};
  Statistics statistics = startStatistics();

  Player() {
    // The totals agree with the two played games below: 18 + 12 = 30 deals, 11 + 1 = 12 wins, 5000
    // + 2200 = 7200 seconds. 1560 cards are 30 deals of 52. Cases that lose a total rely on these
    // sums, so change them together.
    statistics.expPoints = 5200;
    statistics.allGamesPlayed = 30;
    statistics.allGamesWon = 12;
    statistics.allTimePlayed = 7200;
    statistics.allCardsDealt = 1560;
    statistics.tutorial_1_shown = true;
    statistics.games[GameId::yukon] = {18, 11, 5000, 4000, {}};  // under 0.7 of its reference score
    statistics.games[GameId::alaska] = {12, 1, 2200, 900, {}};
    for (auto& [id, game] : statistics.games) {
      for (int star = 1; star <= kStarsPerGame; ++star) {
        // The flags come from the star rule itself. A flag left false while its condition holds
        // would be awarded in the menu and upset the checks that no star flies. Stars count from
        // 1, the array from 0.
        game.stars[static_cast<std::size_t>(star - 1)] = starConditionHolds(star, game, gameInfo(id).maxScore);
      }
    }
  }
  json document() const { return encodeSaveDocument(savedDeal(), settings, statistics); }
};

// Takes the card of that name out of whichever column or foundation holds it.
CardRecord takeCard(TableConfiguration& deal, const char* name) {
  const Card face = testing::cardNamed(name);
  for (CardLists* zone : {&deal.columns, &deal.base}) {
    for (CardList& list : *zone) {
      const auto found = std::find_if(list.begin(), list.end(), [face](const CardRecord& c) { return c.face == face; });
      if (found != list.end()) {
        // Copied before the erase, which ends the life of the element the iterator points to.
        const CardRecord card = *found;
        list.erase(found);
        return card;
      }
    }
  }
  // A name that matches no card stops the test instead of leaving the deal undamaged.
  throw std::invalid_argument(name);
}

// The player's deal changed; its other keys as saved.
std::string withDeal(json& data, const std::function<void(TableConfiguration&)>& change) {
  // Starts from a fresh savedDeal(), so a deal already changed in `data` is replaced, not built
  // upon.
  TableConfiguration deal = savedDeal();
  change(deal);
  data["currentTableConfiguration"] = deal;
  return data.dump();
}

// Every card on the foundations, each suit from its King down to its Ace.
void kingsFirst(TableConfiguration& deal) {
  std::vector<CardRecord> cards;
  // The list holds pointers into the deal, so the cards are copied out before the zones are
  // cleared.
  for (const CardRecord* card : cardsLyingOnTable(deal)) cards.push_back(*card);
  for (auto* zone : {&deal.columns, &deal.base}) {
    for (CardList& list : *zone) list.clear();
  }
  std::sort(cards.begin(), cards.end(), [](const CardRecord& a, const CardRecord& b) { return a.face.rank > b.face.rank; });
  // The suit picks the foundation, so each receives its own cards in falling rank. Cards of equal
  // rank go to different foundations, which is why their order after the sort does not matter.
  for (const CardRecord& card : cards) deal.base[static_cast<std::size_t>(card.face.suit)].push_back(card);
}

// A sound deal of montana, the game that opens last.
TableConfiguration montanaDeal() {
  // The fixed seed gives the same deal on each call, so the two montana cases differ in the video
  // flag and not in the cards.
  platform::SeededRandom random(3);
  const GameInfo& game = *findGameByKey("montana");
  return dealGame(game, deckFor(game), random);
}

struct Started {
  // Declared before the game, so it is destroyed after it: the game runs on the platform this
  // object owns.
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

// Writes the files, starts the game (its files written through `files` when
// given) and lets the menu's awards run out.
Started startWith(const std::function<void(const fs::path&)>& writeFiles, platform::FileCalls* files = nullptr) {
  Started started;
  platform::headless::HeadlessOptions options = headlessOptions();
  options.files = files;
  // The order matters: the headless run provides the documents folder, the files go into it, and
  // only then does the game start and read them.
  started.run = std::make_unique<platform::headless::Headless>(options);
  writeFiles(started.documents());
  std::ostringstream errors;
  // std::cerr writes into the local stream until the old buffer is put back. That has to happen
  // before this function returns, or std::cerr would keep a pointer to a destroyed buffer.
  std::streambuf* const stderrBuffer = std::cerr.rdbuf(errors.rdbuf());
  started.game = startGame(started.run->platform());
  started.run->advanceMs(60'000);
  std::cerr.rdbuf(stderrBuffer);
  started.errors = errors.str();
  const auto& events = started.run->platform().analytics().events();
  // A star award is recognised by its usage event, so this counts stars given during the run, not
  // flags already set in the save.
  started.starsFlown = static_cast<int>(
      std::count_if(events.begin(), events.end(), [](const auto& event) { return event.name == "Gained Star"; }));
  return started;
}

// Loads the files as the next start would; what it reported.
std::string reloadReport(const fs::path& folder, SavedDocument& into) {
  std::ostringstream errors;
  std::streambuf* const stderrBuffer = std::cerr.rdbuf(errors.rdbuf());
  // Loads without starting a game, so nothing is awarded or saved between the read and the
  // comparison.
  loadGame(into, folder, gameKnowledge());
  std::cerr.rdbuf(stderrBuffer);
  return errors.str();
}

std::string nested(const std::string& open, const std::string& close, int depth) {
  std::string text;
  text.reserve(static_cast<std::size_t>(depth) * 2 + 1);
  // nested("[", "]", 3) gives "[[[1]]]". The text is well formed at any depth, so a case built
  // with it tests the nesting and not a syntax error.
  for (int i = 0; i < depth; ++i) text += open;
  text += "1";
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

const GameStatistics& yukon(const App& app) { return app.saved.gatheredData.games.at(GameId::yukon); }

// What should become of the damaged "data.json". Cases marked copied keep at least part of the
// record or reset single values; cases marked moved have text that does not parse, and everything
// falls back to the start values. The test checks both alike, by one aside file with the original
// bytes.
enum class Aside { none, copied, moved };

// One kind of damage and what must survive it. The damage functions get a sound document, which
// they may edit or ignore, and return text instead of JSON, because some damage cannot be held in
// a JSON value. If damageGC is set, an aside copy of "gcdata.json" is expected as well.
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
       // "@" marks the place. The deep value is put into the finished text, where the marker with
       // its quotes takes three bytes, so no JSON value of that depth has to be built here.
       d["currentTableConfiguration"]["gameName"] = "@";
       std::string text = d.dump();
       text.replace(text.find("\"@\""), 3, nested("{\"a\":", "}", 100'000));
       return text;
     },
     {}, Aside::copied,
     [](const Started& s) {
       // An unreadable game name costs the deal but not the statistics beside it.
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
       // The byte lost is the closing brace. Although every value is still there, the record is
       // not used in part: the card size comes back as "large", not the player's "small".
       return text.substr(0, text.size() - 1);
     },
     {}, Aside::moved, [](const Started& s) { EXPECT_EQ(s.app().saved.settings.cardSize, "large"); }},
    {"a flipped bit in a number",
     [](json& d) {
       std::string text = d.dump();
       // 0x35 with bit 0x40 flipped is 0x75. A bare u200 is not a JSON value, so the whole file is
       // unreadable.
       text[text.find("5200")] ^= 0x40;  // '5' becomes 'u'
       return text;
     },
     {}, Aside::moved, [](const Started& s) { EXPECT_EQ(s.app().saved.settings.cardSize, "large"); }},
    {"a flipped bit in a key",
     [](json& d) {
       std::string text = d.dump();
       // The + 1 steps over the quotation mark. The text stays valid JSON, so only the experience
       // is missing and falls back to 1, while yukon's record is kept.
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
       // 11 and not the player's 12: alaska's record is lost in the same file, and its one win
       // with it, so the sum over the games is yukon's 11.
       EXPECT_EQ(s.app().saved.gatheredData.allGamesWon, 11) << "the wins the games still prove";
       EXPECT_EQ(s.app().saved.gatheredData.games.at(GameId::alaska), GameStatistics{});
       EXPECT_EQ(yukon(s.app()).games_won, 11);
       // Music off is the player's own value, which shows that the bad "sounds" entry did not
       // reset its neighbour.
       EXPECT_FALSE(s.app().saved.settings.music);
     }},
    {"unfit star flags the statistics prove",
     [](json& d) {
       // One flag list has the wrong type and the other is gone. Both must be worked out again
       // from the counts, times and scores, which are still sound.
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
       // 2147483647 is the largest 32-bit int, so the values read as numbers and are refused for
       // their size. The total is rebuilt as 18 + 12 = 30, while the two times have nothing to be
       // rebuilt from and become 0.
       d["gatheredData"]["allGamesPlayed"] = 2147483647;
       d["gatheredData"]["yukon"]["total_time_played"] = 2147483647;
       d["currentTableConfiguration"]["currentTime"] = 2147483647;
       return d.dump();
     },
     {}, Aside::copied,
     [](const Started& s) {
       EXPECT_EQ(s.app().saved.gatheredData.allGamesPlayed, 30) << "the deals the games prove";
       EXPECT_EQ(yukon(s.app()).total_time_played, 0);
       // One refused count does not take the rest of the game's record with it.
       EXPECT_EQ(yukon(s.app()).games_played, 18);
       EXPECT_EQ(s.app().saved.currentTableConfiguration.currentTime, 0);
       EXPECT_EQ(s.app().saved.currentTableConfiguration.game, GameId::klondikeMedium);
     }},
    {"a best score no play reaches",
     [](json& d) {
       // Still a finite double, so it parses; it is the size that rules it out.
       d["gatheredData"]["alaska"]["maxscore"] = 1e308;
       return d.dump();
     },
     {}, Aside::copied,
     [](const Started& s) {
       EXPECT_EQ(s.app().saved.gatheredData.games.at(GameId::alaska).maxscore, 0);
       // An unlock here would mean the refused score had been counted before it was dropped.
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
       // 15 is the value from startAchievements(). The file's 1 must not replace it, or the
       // achievement could unlock after a single step.
       EXPECT_EQ(s.app().saved.achievData.at("achievement_3_1").maxSteps, 15);
       EXPECT_FALSE(s.app().saved.achievData.at("achievement_3_1").unlocked);
     }},
    {"a face-down card on a foundation",
     [](json& d) {
       // The first card on the first foundation is an ace that savedDeal() placed face up.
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
    {"a byte that is not UTF-8 in a setting",
     [](json& d) {
       std::string text = d.dump();
       // Offset 17 lands inside "violet", as "hud_background_" is 15 bytes long. 0xFF occurs in no
       // UTF-8 text. It is set after dump(), which throws on a string that is not valid UTF-8.
       text[text.find("hud_background_violet") + 17] = '\xFF';
       return text;
     },
     {}, Aside::copied,
     [](const Started& s) {
       EXPECT_EQ(s.app().saved.settings.pickedBackground, "hud_background_green");
       EXPECT_EQ(s.app().saved.settings.cardReversePickedByUser, "rev_default_2");
       EXPECT_EQ(s.app().saved.gatheredData.expPoints, 5200);
       EXPECT_EQ(s.app().saved.currentTableConfiguration.game, GameId::klondikeMedium);
     }},
    {"junk after a complete record (a torn append)", [](json& d) { return d.dump() + "{\"currentTableConf"; }, {},
     Aside::copied,
     [](const Started& s) {
       // Everything up to the end of the first complete record is used, so the player loses
       // nothing to the torn tail.
       EXPECT_EQ(s.app().saved.settings.pickedBackground, "hud_background_violet");
       EXPECT_EQ(s.app().saved.gatheredData, Player().statistics);
       EXPECT_EQ(s.app().saved.currentTableConfiguration.game, GameId::klondikeMedium);
     }},
    {"one 20 MB text",
     [](json& d) {
       d["pickedBackground"] = std::string(20'000'000, 'x');
       return d.dump();
     },
     {}, Aside::copied,
     [](const Started& s) {
       EXPECT_EQ(s.app().saved.settings.pickedBackground, "hud_background_green");
       EXPECT_EQ(s.app().saved.gatheredData, Player().statistics);
     }},
    {"a number past what a double holds",
     [](json& d) {
       // A JSON number here is held as a double, which has no room for 1e999, so the digits
       // replace a marker in the finished text.
       d["music"] = "@";
       std::string text = d.dump();
       text.replace(text.find("\"@\""), 3, "1e999");
       return text;
     },
     {}, Aside::copied,
     [](const Started& s) {
       // The player had music off, so true shows that the setting fell back.
       EXPECT_TRUE(s.app().saved.settings.music);
       EXPECT_EQ(s.app().saved.gatheredData, Player().statistics);
     }},
    {"every card on the foundations, kings first", [](json& d) { return withDeal(d, kingsFirst); }, {},
     Aside::copied,
     [](const Started& s) {
       EXPECT_TRUE(s.app().saved.currentTableConfiguration.isEmpty()) << "no continue card";
       // Full foundations in a file must not be taken for a win: the count stays at the player's
       // 12.
       EXPECT_EQ(s.app().saved.gatheredData.allGamesWon, 12);
       EXPECT_EQ(s.starsFlown, 0);
     }},
    {"a lone 3 of diamonds on a foundation",
     [](json& d) {
       return withDeal(d, [](TableConfiguration& deal) {
         // The ace goes to a column to free its foundation for the 3. Both cards are moved and
         // none removed, so the deck stays complete and the foundation is the thing at fault.
         deal.columns[0].push_back(takeCard(deal, "cA_W"));
         deal.base[3].push_back(takeCard(deal, "c3_D"));
       });
     },
     {}, Aside::copied,
     [](const Started& s) {
       EXPECT_TRUE(s.app().saved.currentTableConfiguration.isEmpty());
       EXPECT_EQ(s.app().saved.gatheredData, Player().statistics);
     }},
    {"an ace with a card of another suit on it",
     [](json& d) {
       // The rank is the right one to follow an ace, so the suit alone breaks the rule.
       return withDeal(d, [](TableConfiguration& deal) { deal.base[0].push_back(takeCard(deal, "c2_S")); });
     },
     {}, Aside::copied, [](const Started& s) { EXPECT_TRUE(s.app().saved.currentTableConfiguration.isEmpty()); }},
    {"every card face down",
     [](json& d) {
       return withDeal(d, [](TableConfiguration& deal) {
         // The aces leave the foundations first. A face-down card there is refused for a reason of
         // its own, which would hide what this case is about.
         for (const char* ace : {"cA_D", "cA_H", "cA_S", "cA_W"}) deal.columns[0].push_back(takeCard(deal, ace));
         for (CardList& column : deal.columns) {
           for (CardRecord& card : column) card.revealed = false;
         }
       });
     },
     {}, Aside::copied, [](const Started& s) { EXPECT_TRUE(s.app().saved.currentTableConfiguration.isEmpty()); }},
    {"a deal of a game the level has not opened",
     [](json& d) {
       // The deal itself is sound. It is refused because 5200 experience does not reach the level
       // that opens montana.
       d["currentTableConfiguration"] = montanaDeal();
       return d.dump();
     },
     {}, Aside::copied,
     [](const Started& s) {
       EXPECT_TRUE(s.app().saved.currentTableConfiguration.isEmpty());
       EXPECT_EQ(s.app().saved.gatheredData, Player().statistics);
     }},
    {"the same deal dealt for a video",
     [](json& d) {
       TableConfiguration deal = montanaDeal();
       // The flag lets the deal stand whatever the level, which here falls back to that of 1
       // experience point.
       deal.videoDeal = true;
       d["currentTableConfiguration"] = deal;
       d["gatheredData"]["expPoints"] = "x";  // and even when the level is lost
       return d.dump();
     },
     {}, Aside::copied,
     [](const Started& s) {
       EXPECT_EQ(s.app().saved.currentTableConfiguration.game, GameId::montana);
       EXPECT_TRUE(s.app().saved.currentTableConfiguration.videoDeal);
     }},
    {"more wins than deals",
     [](json& d) {
       d["gatheredData"]["yukon"]["games_won"] = 19;
       return d.dump();
     },
     {}, Aside::copied,
     [](const Started& s) {
       // The 19 wins are cut to the 18 deals, not reset to 0.
       EXPECT_EQ(yukon(s.app()).games_won, 18);
       EXPECT_EQ(yukon(s.app()).games_played, 18);
       EXPECT_EQ(s.starsFlown, 0);
     }},
    {"more experience than play and the wins bring",
     [](json& d) {
       // Too much experience is lowered to the most that play can explain, not reset to 1. The
       // share of the wins is 12 × 562 = 6744 points on top of experienceCeiling().
       d["gatheredData"]["expPoints"] = 999'999'999;
       return d.dump();
     },
     {}, Aside::copied,
     [](const Started& s) {
       // Yukon's 11 wins and alaska's one, each worth at most 562.
       EXPECT_EQ(s.app().saved.gatheredData.expPoints, experienceCeiling() + 12 * 562);
       EXPECT_EQ(yukon(s.app()).games_won, 11);
     }},
    {"five stars on a locked game never played",
     [](json& d) {
       d["gatheredData"]["montana"]["stars"] = {true, true, true, true, true};
       return d.dump();
     },
     {}, Aside::copied,
     [](const Started& s) {
       EXPECT_EQ(s.app().saved.gatheredData.games.at(GameId::montana).stars, (std::array<bool, 5>{}));
       EXPECT_EQ(s.starsFlown, 0);
       // Clearing montana's flags leaves the stars of a game that was really played as they were.
       EXPECT_EQ(yukon(s.app()), Player().statistics.games.at(GameId::yukon));
     }},
    {"totals below the sums of the games",
     [](json& d) {
       d["gatheredData"]["allGamesPlayed"] = 5;
       d["gatheredData"]["allTimePlayed"] = 10;
       return d.dump();
     },
     {}, Aside::copied,
     [](const Started& s) {
       // Totals may not lie below what the games add up to, so they are raised to 18 + 12 deals
       // and 5000 + 2200 seconds.
       EXPECT_EQ(s.app().saved.gatheredData.allGamesPlayed, 30);
       EXPECT_EQ(s.app().saved.gatheredData.allTimePlayed, 7200);
     }},
    {"a best score on a game never played",
     [](json& d) {
       // The number fits an int, so it is not refused for its type; a game with no deals simply
       // cannot have a best score.
       d["gatheredData"]["montana"]["maxscore"] = 2'000'000'000;
       return d.dump();
     },
     {}, Aside::copied,
     [](const Started& s) {
       EXPECT_EQ(s.app().saved.gatheredData.games.at(GameId::montana), GameStatistics{});
       EXPECT_EQ(s.starsFlown, 0) << "no star from a score no play made";
     }},
};

// Runs each case through a full start: damage a fresh document, start the game on it, check what
// was kept, compare the aside copy with the text written, then load the folder again. The second
// load shows that the game's own save repaired the damage, so the player is not told of it at each
// start.
TEST(DamagedSaves, EachCaseKeepsWhatIsSoundAndTheDamagedOriginal) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, since the damage functions change it in place.
    json data = Player().document();
    const std::string dataText = c.damageData(data);
    std::string gcText;
    const Started started = startWith([&](const fs::path& folder) {
      writeText(folder / kSaveFileName, dataText);
      if (c.damageGC) {
        // Starts from locked records, so an unlock seen by a check was made while loading or
        // running.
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
      // Compared byte for byte, so an aside file written again from the parsed part would fail.
      EXPECT_EQ(dataCopies[0], dataText);
    }
    if (c.damageGC) {
      EXPECT_EQ(asideCopies(started.documents(), kAchievementsFileName), std::vector<std::string>{gcText});
    }
    // The limit holds for the 20 MB text and the 100,000 levels too, so a report may not quote a
    // damaged value in full.
    EXPECT_LT(started.errors.size(), 6000u) << started.errors.substr(0, 2000);
    EXPECT_FALSE(started.errors.empty());
    // What the game saved on its way to the menu is sound: the next start
    // finds the same and reports nothing.
    SavedDocument next;
    EXPECT_EQ(reloadReport(started.documents(), next), "");
    Statistics shown = started.app().saved.gatheredData;
    // The flag is already set in the running game but not yet on disk, so it is taken from the
    // reloaded record to keep it out of the comparison.
    shown.tutorial_1_shown = next.gatheredData.tutorial_1_shown;  // saved once the open intro is closed
    EXPECT_EQ(next.gatheredData, shown);
    // Compared in encoded form, which covers the fields that a save writes.
    EXPECT_EQ(json(next.currentTableConfiguration), json(started.app().saved.currentTableConfiguration));
  }
}

TEST(DamagedSaves, AMegabyteOfSpacesInsideASoundFileChangesNothing) {
  std::string text = Player().document().dump();
  // The 1,048,576 spaces stand before a key, where JSON gives them no meaning. Size alone must not
  // make a record count as damaged.
  text.insert(text.find("\"gatheredData\""), std::string(1 << 20, ' '));
  const Started started = startWith([&](const fs::path& folder) { writeText(folder / kSaveFileName, text); });
  EXPECT_EQ(started.app().saved.gatheredData, Player().statistics);
  EXPECT_EQ(started.app().saved.currentTableConfiguration.game, GameId::klondikeMedium);
  EXPECT_EQ(started.errors, "");
  EXPECT_TRUE(asideCopies(started.documents(), kSaveFileName).empty());
}

TEST(DamagedSaves, AFileLargerThanAnySaveIsSetAsideUnread) {
  const Started started = startWith([](const fs::path& folder) {
    writeText(folder / kSaveFileName, Player().document().dump());
    // The count has to be 64 bits wide, as 100 × 2^30 does not fit an int. The sound record at the
    // start of the file is not used, which the experience of 1 below confirms.
    fs::resize_file(folder / kSaveFileName, std::uintmax_t{100} << 30);  // sparse: costs no disk
  });
  EXPECT_EQ(started.app().saved.gatheredData.expPoints, 1);
  // The aside file has the full 100 GiB, so the original was set aside whole and not cut to a
  // readable size.
  EXPECT_EQ(fs::file_size(started.documents() / (std::string(kSaveFileName) + ".bad.1")), std::uintmax_t{100} << 30);
  EXPECT_NE(started.errors.find("larger than any save"), std::string::npos);
}

TEST(DamagedSaves, AStrayTemporaryFileIsRemovedAndTheSaveKept) {
  const Started started = startWith([](const fs::path& folder) {
    writeText(folder / kSaveFileName, Player().document().dump());
    // Half-written text, as an interrupted save leaves behind. Both name forms have to go, plain
    // ".tmp" and ".tmp." with six more characters, and for each of the three files the game
    // writes.
    writeText(folder / (std::string(kSaveFileName) + ".tmp"), "{\"half");
    for (const char* leftover : {"data.json.tmp.Ab12cd", "gcdata.json.tmp.x9y8z7", "notifications.json.tmp.QQQQQQ"}) {
      writeText(folder / leftover, "{\"half");
    }
  });
  EXPECT_EQ(started.app().saved.gatheredData.expPoints, 5200);
  EXPECT_FALSE(fs::exists(started.documents() / (std::string(kSaveFileName) + ".tmp")));
  for (const char* leftover : {"data.json.tmp.Ab12cd", "gcdata.json.tmp.x9y8z7", "notifications.json.tmp.QQQQQQ"}) {
    EXPECT_FALSE(fs::exists(started.documents() / leftover)) << leftover;
  }
  // Temporary files are deleted outright; they are not damage worth an aside copy.
  EXPECT_TRUE(asideCopies(started.documents(), kSaveFileName).empty());
}

TEST(DamagedSaves, ASoundPlayerStartsWithoutAReport) {
  // The control for the other tests: the unchanged player must load with no report, star or
  // message. If this fails, suspect the Player values before the handling of damage.
  const Started started =
      startWith([](const fs::path& folder) { writeText(folder / kSaveFileName, Player().document().dump()); });
  EXPECT_EQ(started.app().saved.gatheredData, Player().statistics);
  EXPECT_EQ(started.starsFlown, 0);
  EXPECT_EQ(started.errors, "");
  EXPECT_TRUE(started.run->platform().messages().shown().empty());
}

// --- Files the folder does not let the game read, links, full disks ----------

using platform::testing::FileFaults;
using platform::testing::inside;
using platform::testing::named;

// One obstacle in the documents folder. Unlike in Case, check runs after the game has closed and
// saved, so it sees whether that save touched a file it had to leave alone.
struct FolderCase {
  const char* what;
  // Writes the player's files and sets the faults met at start-up.
  std::function<void(const fs::path& folder, FileFaults& faults)> arrange;
  const char* toldAtOnce;  // in the message box; null: no message box
  std::function<void(const Started&, const fs::path& folder)> check;  // after a save
};

std::string playerText() { return Player().document().dump(); }
std::string damagedPlayerText() {
  json data = Player().document();
  // The lightest damage: one setting of the wrong type, enough to call for an aside copy before
  // the file may be written.
  data["sounds"] = "no";
  return data.dump();
}

void writePlayer(const fs::path& folder) { writeText(folder / kSaveFileName, playerText()); }

const FolderCase kFolderCases[] = {
    {"a save file the player may not read",
     [](const fs::path& folder, FileFaults& faults) {
       writePlayer(folder);
       faults.fail(FileFaults::Call::open, named(kSaveFileName), EACCES);
     },
     "data.json",
     [](const Started& s, const fs::path& folder) {
       // The game ran on start values, yet the file still has the player's text after the closing
       // save. Writing those values out would have destroyed the real progress.
       EXPECT_EQ(s.app().saved.gatheredData.expPoints, 1);
       EXPECT_EQ(readText(folder / kSaveFileName), playerText());
     }},
    {"achievements the player may not read",
     [](const fs::path& folder, FileFaults& faults) {
       writePlayer(folder);
       // Differs from what the game would write for its 17 records, so an overwrite would show.
       writeText(folder / kAchievementsFileName, "{\"achievData\": {}}");
       faults.fail(FileFaults::Call::open, named(kAchievementsFileName), EACCES);
     },
     "gcdata.json",
     [](const Started& s, const fs::path& folder) {
       EXPECT_EQ(readText(folder / kAchievementsFileName), "{\"achievData\": {}}");
       EXPECT_EQ(s.app().saved.gatheredData.expPoints, 5200);
     }},
    {"a data folder that cannot be searched",
     [](const fs::path& folder, FileFaults& faults) {
       writePlayer(folder);
       // Status calls fail for whatever lies in the folder, so the game cannot tell a missing file
       // from a hidden one. It must then create nothing, not even the achievements file that was
       // never there.
       faults.fail(FileFaults::Call::status, inside(folder), EACCES);
     },
     "folder cannot be searched",
     [](const Started&, const fs::path& folder) {
       EXPECT_EQ(readText(folder / kSaveFileName), playerText());
       EXPECT_FALSE(fs::exists(folder / kAchievementsFileName));
     }},
    {"a link to a save on a drive that is not there",
     [](const fs::path& folder, FileFaults&) {
       // The link's target does not exist. Taking that for a first start would put a new save in
       // place of the link, or make the missing folder.
       fs::create_symlink(folder / "drive/data.json", folder / kSaveFileName);
     },
     "data.json",
     [](const Started&, const fs::path& folder) {
       EXPECT_EQ(fs::read_symlink(folder / kSaveFileName), folder / "drive/data.json");
       EXPECT_FALSE(fs::exists(folder / "drive"));
     }},
    {"a link to a save in a synced folder",
     [](const fs::path& folder, FileFaults&) {
       fs::create_directory(folder / "synced");
       // Written with indentation, so its bytes differ from the compact playerText(). The
       // comparison below can therefore hold only if the game has saved to this file since.
       writeText(folder / "synced/data.json", Player().document().dump(1));
       fs::create_symlink(folder / "synced/data.json", folder / kSaveFileName);
     },
     nullptr,
     [](const Started& s, const fs::path& folder) {
       EXPECT_EQ(s.app().saved.gatheredData.expPoints, 5200);
       // Renaming a finished file onto the link itself would have turned it into a plain file and
       // cut the tie to the synced folder.
       EXPECT_TRUE(fs::is_symlink(folder / kSaveFileName));
       EXPECT_EQ(readText(folder / "synced/data.json"), playerText()) << "the save went to the link's target";
     }},
    {"damage with a copy of a huge number there",
     [](const fs::path& folder, FileFaults&) {
       writeText(folder / kSaveFileName, damagedPlayerText());
       writeText(folder / "data.json.bad.999999999", "first copy");
     },
     nullptr,
     [](const Started&, const fs::path& folder) {
       EXPECT_EQ(readText(folder / "data.json.bad.999999999"), "first copy");
       // The next number follows the highest one present, 999999999 + 1, although 1 is free.
       // Copies thus stay in the order they were made.
       EXPECT_EQ(readText(folder / "data.json.bad.1000000000"), damagedPlayerText());
     }},
    {"damage met on a full disk",
     [](const fs::path& folder, FileFaults& faults) {
       writeText(folder / kSaveFileName, damagedPlayerText());
       // The final dot keeps the fault to names that go on after "data.json", such as aside copies
       // and temporary files, and off the save itself.
       faults.fail(FileFaults::Call::write, named("data.json."), ENOSPC);
     },
     "could not be copied aside",
     [](const Started&, const fs::path& folder) {
       EXPECT_TRUE(asideCopies(folder, kSaveFileName).empty()) << "no empty or partial copy";
       // With no copy made, this file holds the one record of the damage, so it stays as it is
       // even though the disk has room again at the close.
       EXPECT_EQ(readText(folder / kSaveFileName), damagedPlayerText());
     }},
    {"damage whose copy finds every name taken",
     [](const fs::path& folder, FileFaults& faults) {
       writeText(folder / kSaveFileName, damagedPlayerText());
       // Each numbered name is reported as taken, so the search for a free one has to end and
       // count as a failed copy.
       faults.fail(FileFaults::Call::renameNoReplace, named("data.json.bad."), EEXIST);
     },
     "could not be copied aside",
     [](const Started&, const fs::path& folder) {
       EXPECT_EQ(readText(folder / kSaveFileName), damagedPlayerText());
     }},
};

TEST(DamagedSaves, FilesTheGameCannotUseAreToldAndNeverSavedOver) {
  for (const FolderCase& c : kFolderCases) {
    SCOPED_TRACE(c.what);
    // Declared before the game that writes through it, and so destroyed after it. Each case gets
    // its own, so no fault carries over to the next.
    FileFaults faults;
    fs::path folder;
    Started started = startWith(
        [&](const fs::path& documents) {
          folder = documents;
          c.arrange(documents, faults);
        },
        &faults);
    ASSERT_EQ(started.app().location, Location::mainMenu);
    // The fault was met at start-up; the save at the close may succeed.
    faults.clear();
    // Closing makes the game save. With the faults gone the write would succeed, so a file that is
    // still unchanged was spared by the game's own decision.
    closeGame(*started.game);
    const auto& shown = started.run->platform().messages().shown();
    if (c.toldAtOnce == nullptr) {
      EXPECT_TRUE(shown.empty());
    } else {
      // One message box per obstacle, and the same wording must also be in the report on stderr.
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_NE(shown[0].text.find(c.toldAtOnce), std::string::npos) << shown[0].text;
      EXPECT_NE(started.errors.find(c.toldAtOnce), std::string::npos) << started.errors;
    }
    c.check(started, folder);
    EXPECT_LT(started.errors.size(), 6000u) << started.errors.substr(0, 2000);
  }
}

}  // namespace
}  // namespace sol
