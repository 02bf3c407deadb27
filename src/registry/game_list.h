#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "registry/game_info.h"

namespace sol {

// The registry of the games: what every other part counts and looks games up
// by. A game is its value here, its catalogue row below and its definition
// (rules, deal, layout, points, bonus) in table/games.
//
// The games, in menu order. Inside the app a game is this value; its key
// string is spoken only at the edges (save files, the tool, text keys).
enum class GameId {
  klondikeMedium,
  spider1Suit,
  freecell2Suits,
  klondikeHard,
  alaska,
  acme,
  spider2Suit,
  yukon,
  allInRow,
  acme2,
  blackHole,
  stonewall,
  flowerGarden,
  tournament,
  fourteenOut,
  ants,
  spiderette,
  fortyAndEight,
  spider4Suit,
  congress,
  aceOfHearts,
  canister,
  penguin,
  unlimited,
  checker,
  greatPyramid,
  bigForty,
  blockade,
  captiveQueens,
  carpet,
  road,
  montana,
};

// Each game's catalogue row, indexed by GameId: type code, key, menu place,
// columns, foundations, waste piles, free cells, redeal allowance,
// askedToComplete, reference top score, big icon frame, deck.
inline constexpr auto gameRows = std::to_array<GameInfo>({
    {"DTYPE", "klondike_medium", 1, 7, 4, 1, 0, 3, false, 8195,
     "hud_game_icons_big_klondike", DeckKind::single},
    {"CTYPE", "spider_1suit", 2, 10, 1, 0, 0, 0, false, 21100,
     "hud_game_icons_big_spider_1suit", DeckKind::spadesOnly},
    {"BTYPE", "freecell_2suits", 3, 8, 4, 0, 4, 0, false, 5720,
     "hud_game_icons_big_redcell", DeckKind::single},
    {"ATYPE", "klondike_hard", 4, 7, 4, 1, 0, 0, false, 8195,
     "hud_game_icons_big_klondike2", DeckKind::single},
    {"FTYPE", "alaska", 5, 7, 4, 0, 0, 0, false, 6875,
     "hud_game_icons_big_alaska", DeckKind::single},
    {"HTYPE", "acme", 6, 4, 4, 1, 0, 1, false, 7645,
     "hud_game_icons_big_acme_1", DeckKind::single},
    {"ETYPE", "spider_2suit", 7, 10, 1, 0, 0, 0, false, 23700,
     "hud_game_icons_big_spider_2suit", DeckKind::heartsSpades},
    {"GTYPE", "yukon", 8, 7, 4, 0, 0, 0, false, 6875,
     "hud_game_icons_big_yukon", DeckKind::single},
    {"ITYPE", "allinrow", 9, 13, 1, 0, 0, 0, true, 5720,
     "hud_game_icons_big_allinrow", DeckKind::single},
    {"KTYPE", "acme_2", 10, 4, 4, 1, 0, 1, false, 6985,
     "hud_game_icons_big_acme_2", DeckKind::single},
    {"JTYPE", "blackhole", 11, 17, 1, 0, 0, 0, true, 5610,
     "hud_game_icons_big_blackhole", DeckKind::single},
    {"LTYPE", "stonewall", 12, 6, 4, 0, 0, 0, false, 6710,
     "hud_game_icons_big_stonewall", DeckKind::single},
    {"MTYPE", "flowergarden", 13, 6, 4, 0, 0, 0, false, 5720,
     "hud_game_icons_big_flowergarden", DeckKind::single},
    {"NTYPE", "tournament", 14, 6, 8, 0, 8, 3, false, 11440,
     "hud_game_icons_big_tournament", DeckKind::doubled},
    {"OTYPE", "fourteenout", 15, 12, 1, 0, 0, 0, true, 5720,
     "hud_game_icons_big_fourteenout", DeckKind::single},
    {"PTYPE", "ants", 16, 4, 4, 0, 0, 0, true, 5280,
     "hud_game_icons_big_ants", DeckKind::spadesOnly},
    {"RTYPE", "spiderette", 17, 7, 1, 0, 0, 0, false, 17840,
     "hud_game_icons_big_spider_spiderette", DeckKind::single},
    {"STYPE", "fourtyandeight", 18, 8, 8, 1, 0, 1, false, 14960,
     "hud_game_icons_big_48", DeckKind::doubled},
    {"TTYPE", "spider_4suit", 19, 10, 1, 0, 0, 0, false, 25500,
     "hud_game_icons_big_spider_4suit", DeckKind::doubled},
    {"QTYPE", "congress", 20, 8, 8, 1, 0, 0, false, 11440,
     "hud_game_icons_big_congress", DeckKind::doubled},
    {"UTYPE", "aceofhearts", 21, 7, 1, 0, 0, 0, true, 5720,
     "hud_game_icons_big_aceofhearts", DeckKind::single},
    {"VTYPE", "canister", 22, 8, 4, 0, 0, 0, false, 5720,
     "hud_game_icons_big_canister", DeckKind::single},
    {"WTYPE", "penguin", 23, 7, 4, 0, 7, 0, false, 5390,
     "hud_game_icons_big_penguin", DeckKind::single},
    {"XTYPE", "unlimited", 24, 7, 8, 1, 0, 1000, false, 9900,
     "hud_game_icons_big_unlimited", DeckKind::doubled},
    {"YTYPE", "checker", 25, 8, 1, 0, 4, 0, false, 23400,
     "hud_game_icons_big_checker", DeckKind::doubled},
    {"ZTYPE", "greatpyramid", 26, 15, 1, 3, 0, 1, false, 5720,
     "hud_game_icons_big_greatpyramid", DeckKind::single},
    {"ABTYPE", "bigforty", 27, 10, 4, 1, 0, 1000, false, 5720,
     "hud_game_icons_big_bigforty", DeckKind::single},
    {"ACTYPE", "blockade", 28, 10, 8, 0, 0, 0, false, 11440,
     "hud_game_icons_big_blockade", DeckKind::doubled},
    {"ADTYPE", "captivequeens", 29, 0, 12, 1, 0, 3, false, 5720,
     "hud_game_icons_big_captive", DeckKind::single},
    {"AETYPE", "carpet", 30, 20, 4, 1, 0, 0, false, 5720,
     "hud_game_icons_big_carpet", DeckKind::single},
    {"AFTYPE", "road", 31, 8, 4, 0, 0, 0, false, 8195,
     "hud_game_icons_big_road", DeckKind::single},
    {"AGTYPE", "montana", 32, 44, 0, 0, 0, 5, false, 5720,
     "hud_game_icons_big_montana", DeckKind::twoToJack},
});

inline constexpr int gameCount = static_cast<int>(gameRows.size());

constexpr std::size_t gameIndex(GameId game) { return static_cast<std::size_t>(game); }

// The key of each game, indexed by GameId.
inline constexpr std::array<std::string_view, gameCount> gameKeys = [] {
  std::array<std::string_view, gameCount> keys{};
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = gameRows[i].key;
  return keys;
}();

constexpr std::string_view gameKey(GameId game) { return gameKeys[gameIndex(game)]; }

// The game a key names; nothing for any other text.
constexpr std::optional<GameId> gameFromKey(std::string_view key) {
  for (std::size_t i = 0; i < gameKeys.size(); ++i) {
    if (gameKeys[i] == key) return static_cast<GameId>(i);
  }
  return std::nullopt;
}

}  // namespace sol
