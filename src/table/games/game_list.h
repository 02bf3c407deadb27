#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace sol {

// The 32 games, in menu order. Inside the app a game is this value; its key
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

inline constexpr int gameCount = static_cast<int>(GameId::montana) + 1;

constexpr std::size_t gameIndex(GameId game) { return static_cast<std::size_t>(game); }

// The key of each game, indexed by Game.
inline constexpr std::array<std::string_view, gameCount> gameKeys{
    "klondike_medium", "spider_1suit", "freecell_2suits", "klondike_hard", "alaska",
    "acme",            "spider_2suit", "yukon",           "allinrow",      "acme_2",
    "blackhole",       "stonewall",    "flowergarden",    "tournament",    "fourteenout",
    "ants",            "spiderette",   "fourtyandeight",  "spider_4suit",  "congress",
    "aceofhearts",     "canister",     "penguin",         "unlimited",     "checker",
    "greatpyramid",    "bigforty",     "blockade",        "captivequeens", "carpet",
    "road",            "montana"};

constexpr std::string_view gameKey(GameId game) { return gameKeys[gameIndex(game)]; }

// The game a key names; nothing for any other text.
constexpr std::optional<GameId> gameFromKey(std::string_view key) {
  for (std::size_t i = 0; i < gameKeys.size(); ++i) {
    if (gameKeys[i] == key) return static_cast<GameId>(i);
  }
  return std::nullopt;
}

}  // namespace sol
