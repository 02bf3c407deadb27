#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace sol {

// Codes that travel where a type code goes.
inline constexpr std::string_view kContinueCode = "CONTINUE";  // redraw the saved deal
inline constexpr std::string_view kComingSoonCode = "CSOON";   // a coming-soon menu card
inline constexpr std::string_view kComingSoonKey = "coming_soon";

// The menu order: the 32 games, then five coming-soon places.
inline constexpr std::array<std::string_view, 37> gamesOrder{
    "klondike_medium", "spider_1suit", "freecell_2suits", "klondike_hard", "alaska",
    "acme",            "spider_2suit", "yukon",           "allinrow",      "acme_2",
    "blackhole",       "stonewall",    "flowergarden",    "tournament",    "fourteenout",
    "ants",            "spiderette",   "fourtyandeight",  "spider_4suit",  "congress",
    "aceofhearts",     "canister",     "penguin",         "unlimited",     "checker",
    "greatpyramid",    "bigforty",     "blockade",        "captivequeens", "carpet",
    "road",            "montana",      kComingSoonKey,    kComingSoonKey,  kComingSoonKey,
    kComingSoonKey,    kComingSoonKey};

inline constexpr int gameCount = 32;

enum class DeckKind {
  single,        // 52 cards
  doubled,       // two of each card
  spadesOnly,    // 104 spades
  heartsSpades,  // 104 hearts and spades
  twoToJack,     // the 40 cards "2" to "J" of one deck
};

// One game's row of the catalogue: everything about it but its rules.
struct GameInfo {
  std::string_view typeCode;
  std::string_view key;
  int menuPlace;  // index in gamesOrder, from 1
  int columns;
  int foundations;
  int wastePiles;
  int freeCells;
  int pilecyclesleft;     // redeal allowance the deal starts with
  bool askedToComplete;   // true: never offered auto-completion
  int maxScore;           // reference top score (maxScoresPerGame)
  std::string_view icon;  // big icon frame (suitArtsLinks)
  DeckKind deck;
};

// The 32 games in type order: the type codes alphabetically, except that
// congress ("QTYPE") follows spider_4suit ("TTYPE").
inline constexpr std::array<GameInfo, gameCount> gameCatalogue{{
    {"ATYPE", "klondike_hard", 4, 7, 4, 1, 0, 0, false, 8195, "hud_game_icons_big_klondike2", DeckKind::single},
    {"BTYPE", "freecell_2suits", 3, 8, 4, 0, 4, 0, false, 5720, "hud_game_icons_big_redcell", DeckKind::single},
    {"CTYPE", "spider_1suit", 2, 10, 1, 0, 0, 0, false, 21100, "hud_game_icons_big_spider_1suit", DeckKind::spadesOnly},
    {"DTYPE", "klondike_medium", 1, 7, 4, 1, 0, 3, false, 8195, "hud_game_icons_big_klondike", DeckKind::single},
    {"ETYPE", "spider_2suit", 7, 10, 1, 0, 0, 0, false, 23700, "hud_game_icons_big_spider_2suit", DeckKind::heartsSpades},
    {"FTYPE", "alaska", 5, 7, 4, 0, 0, 0, false, 6875, "hud_game_icons_big_alaska", DeckKind::single},
    {"GTYPE", "yukon", 8, 7, 4, 0, 0, 0, false, 6875, "hud_game_icons_big_yukon", DeckKind::single},
    {"HTYPE", "acme", 6, 4, 4, 1, 0, 1, false, 7645, "hud_game_icons_big_acme_1", DeckKind::single},
    {"ITYPE", "allinrow", 9, 13, 1, 0, 0, 0, true, 5720, "hud_game_icons_big_allinrow", DeckKind::single},
    {"JTYPE", "blackhole", 11, 17, 1, 0, 0, 0, true, 5610, "hud_game_icons_big_blackhole", DeckKind::single},
    {"KTYPE", "acme_2", 10, 4, 4, 1, 0, 1, false, 6985, "hud_game_icons_big_acme_2", DeckKind::single},
    {"LTYPE", "stonewall", 12, 6, 4, 0, 0, 0, false, 6710, "hud_game_icons_big_stonewall", DeckKind::single},
    {"MTYPE", "flowergarden", 13, 6, 4, 0, 0, 0, false, 5720, "hud_game_icons_big_flowergarden", DeckKind::single},
    {"NTYPE", "tournament", 14, 6, 8, 0, 8, 3, false, 11440, "hud_game_icons_big_tournament", DeckKind::doubled},
    {"OTYPE", "fourteenout", 15, 12, 1, 0, 0, 0, true, 5720, "hud_game_icons_big_fourteenout", DeckKind::single},
    {"PTYPE", "ants", 16, 4, 4, 0, 0, 0, true, 5280, "hud_game_icons_big_ants", DeckKind::spadesOnly},
    {"RTYPE", "spiderette", 17, 7, 1, 0, 0, 0, false, 17840, "hud_game_icons_big_spider_spiderette", DeckKind::single},
    {"STYPE", "fourtyandeight", 18, 8, 8, 1, 0, 1, false, 14960, "hud_game_icons_big_48", DeckKind::doubled},
    {"TTYPE", "spider_4suit", 19, 10, 1, 0, 0, 0, false, 25500, "hud_game_icons_big_spider_4suit", DeckKind::doubled},
    {"QTYPE", "congress", 20, 8, 8, 1, 0, 0, false, 11440, "hud_game_icons_big_congress", DeckKind::doubled},
    {"UTYPE", "aceofhearts", 21, 7, 1, 0, 0, 0, true, 5720, "hud_game_icons_big_aceofhearts", DeckKind::single},
    {"VTYPE", "canister", 22, 8, 4, 0, 0, 0, false, 5720, "hud_game_icons_big_canister", DeckKind::single},
    {"WTYPE", "penguin", 23, 7, 4, 0, 7, 0, false, 5390, "hud_game_icons_big_penguin", DeckKind::single},
    {"XTYPE", "unlimited", 24, 7, 8, 1, 0, 1000, false, 9900, "hud_game_icons_big_unlimited", DeckKind::doubled},
    {"YTYPE", "checker", 25, 8, 1, 0, 4, 0, false, 23400, "hud_game_icons_big_checker", DeckKind::doubled},
    {"ZTYPE", "greatpyramid", 26, 15, 1, 3, 0, 1, false, 5720, "hud_game_icons_big_greatpyramid", DeckKind::single},
    {"ABTYPE", "bigforty", 27, 10, 4, 1, 0, 1000, false, 5720, "hud_game_icons_big_bigforty", DeckKind::single},
    {"ACTYPE", "blockade", 28, 10, 8, 0, 0, 0, false, 11440, "hud_game_icons_big_blockade", DeckKind::doubled},
    {"ADTYPE", "captivequeens", 29, 0, 12, 1, 0, 3, false, 5720, "hud_game_icons_big_captive", DeckKind::single},
    {"AETYPE", "carpet", 30, 20, 4, 1, 0, 0, false, 5720, "hud_game_icons_big_carpet", DeckKind::single},
    {"AFTYPE", "road", 31, 8, 4, 0, 0, 0, false, 8195, "hud_game_icons_big_road", DeckKind::single},
    {"AGTYPE", "montana", 32, 44, 0, 0, 0, 5, false, 5720, "hud_game_icons_big_montana", DeckKind::twoToJack},
}};

// The catalogue row of a game key or a type code; nullptr for anything else.
const GameInfo* findGameByKey(std::string_view key);
const GameInfo* findGameByType(std::string_view typeCode);

// The type code of a game key; nothing for "coming_soon" or any other text.
std::optional<std::string_view> returnGameType(std::string_view key);
// The reference top score and the big icon frame of a game key.
std::optional<int> maxScoresPerGame(std::string_view key);
std::optional<std::string_view> suitArtsLinks(std::string_view key);

// A game key in upper case, as the text keys spell it ("TXT_CAPITAL_" + ...).
std::string upperKey(std::string_view key);

}  // namespace sol
