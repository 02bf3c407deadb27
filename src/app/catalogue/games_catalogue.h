#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "table/games/game_info.h"
#include "table/games/game_list.h"

namespace sol {

// Codes that travel where a type code goes.
inline constexpr std::string_view kContinueCode = "CONTINUE";  // redraw the saved deal
inline constexpr std::string_view kComingSoonCode = "CSOON";   // a coming-soon menu card
inline constexpr std::string_view kComingSoonKey = "coming_soon";

// The menu order: the 32 games, then five coming-soon places.
inline constexpr std::array<std::string_view, 37> gamesOrder = [] {
  std::array<std::string_view, 37> order{};
  std::fill(std::copy(gameKeys.begin(), gameKeys.end(), order.begin()), order.end(), kComingSoonKey);
  return order;
}();

// The 32 games' catalogue rows in type order: the type codes alphabetically,
// except that congress ("QTYPE") follows spider_4suit ("TTYPE").
extern const std::array<GameInfo, gameCount> gameCatalogue;

// The catalogue row of a game.
const GameInfo& gameInfo(GameId game);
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
