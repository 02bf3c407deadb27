#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "registry/game_list.h"

namespace sol {

// Codes that travel where a type code goes.
inline constexpr std::string_view kContinueCode = "CONTINUE";  // redraw the saved deal
inline constexpr std::string_view kComingSoonCode = "CSOON";   // a coming-soon menu card
inline constexpr std::string_view kComingSoonKey = "coming_soon";

inline constexpr int kComingSoonPlaces = 5;

// The menu order: every game, then the coming-soon places.
inline constexpr std::array<std::string_view, gameCount + kComingSoonPlaces> gamesOrder = [] {
  std::array<std::string_view, gameCount + kComingSoonPlaces> order{};
  std::fill(std::copy(gameKeys.begin(), gameKeys.end(), order.begin()), order.end(), kComingSoonKey);
  return order;
}();

// Type codes in their order: one letter before two, then alphabetically
// ("ZTYPE" before "ABTYPE").
constexpr bool typeCodeBefore(std::string_view a, std::string_view b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// The catalogue rows in type order: by type code, except that congress
// ("QTYPE"), a later addition, keeps its place after spider_4suit ("TTYPE").
inline constexpr std::array<GameInfo, gameCount> gameCatalogue = [] {
  std::array<GameInfo, gameCount> rows = gameRows;
  std::sort(rows.begin(), rows.end(),
            [](const GameInfo& a, const GameInfo& b) { return typeCodeBefore(a.typeCode, b.typeCode); });
  const auto keyed = [&rows](std::string_view key) {
    return std::find_if(rows.begin(), rows.end(), [key](const GameInfo& row) { return row.key == key; });
  };
  const auto congress = keyed("congress");
  std::rotate(congress, congress + 1, keyed("spider_4suit") + 1);
  return rows;
}();

// The catalogue row of a game, and the game of a catalogue row.
const GameInfo& gameInfo(GameId game);
GameId gameOf(const GameInfo& info);
// Lookups by a game key, for words that come from outside (the tool's
// arguments, a test's table): inside, a game is its GameId and its row is
// gameInfo(game).
// The catalogue row of a game key; nullptr for anything else.
const GameInfo* findGameByKey(std::string_view key);

// The type code of a game key; nothing for "coming_soon" or any other text.
std::optional<std::string_view> returnGameType(std::string_view key);
// The reference top score and the big icon frame of a game key.
std::optional<int> maxScoresPerGame(std::string_view key);
std::optional<std::string_view> suitArtsLinks(std::string_view key);

// A game key in upper case, as the text keys spell it ("TXT_CAPITAL_" + ...).
std::string upperKey(std::string_view key);

}  // namespace sol
