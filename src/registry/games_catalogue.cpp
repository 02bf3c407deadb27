/*
 * Looks up games by key and converts between a game, its row and its key. The optional-returning
 * lookups go through findGameByKey and turn its null into an empty optional, so an unknown key is
 * an ordinary answer there, while gameOf throws.
 */
#include "registry/games_catalogue.h"

#include <cctype>
#include <stdexcept>

namespace sol {

// Indexes gameRows, not the type-sorted gameCatalogue, whose positions do not follow GameId.
const GameInfo& gameInfo(GameId game) { return gameRows[gameIndex(game)]; }

const GameInfo* findGameByKey(std::string_view key) {
  for (const auto& game : gameCatalogue) {
    if (game.key == key) {
      return &game;
    }
  }
  return nullptr;
}

std::optional<std::string_view> returnGameType(std::string_view key) {
  const GameInfo* game = findGameByKey(key);
  return game ? std::optional(game->typeCode) : std::nullopt;
}

std::optional<int> maxScoresPerGame(std::string_view key) {
  const GameInfo* game = findGameByKey(key);
  return game ? std::optional(game->maxScore) : std::nullopt;
}

std::optional<std::string_view> suitArtsLinks(std::string_view key) {
  const GameInfo* game = findGameByKey(key);
  return game ? std::optional(game->icon) : std::nullopt;
}

GameId gameOf(const GameInfo& info) {
  const auto game = gameFromKey(info.key);
  if (!game) {
    throw std::logic_error("a catalogue row names no game: " + std::string(info.key));
  }
  return *game;
}

std::string upperKey(std::string_view key) {
  std::string upper(key);
  for (char& c : upper) {
    // The unsigned char step keeps toupper defined for bytes that are negative as char.
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return upper;
}

}  // namespace sol
