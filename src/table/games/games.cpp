/*
 * Ties each GameId to its constexpr definition and builds the catalogue rows from those same
 * definitions. kDefinitions is indexed by GameId, while kTypeOrder gives a separate listing order;
 * static_asserts hold both to the enum, so a mismatch stops the build. Lookups by GameId index the
 * table directly, and lookups by text or by catalogue row go through gameFromKey first. Adding a
 * game means extending GameId, gameKeys, kDefinitions and kTypeOrder together.
 */
#include "table/games/games.h"

#include <stdexcept>
#include <string>

#include "app/catalogue/games_catalogue.h"

#include "table/games/klondike_medium.h"
#include "table/games/spider_1suit.h"
#include "table/games/freecell_2suits.h"
#include "table/games/klondike_hard.h"
#include "table/games/alaska.h"
#include "table/games/acme.h"
#include "table/games/spider_2suit.h"
#include "table/games/yukon.h"
#include "table/games/allinrow.h"
#include "table/games/acme_2.h"
#include "table/games/blackhole.h"
#include "table/games/stonewall.h"
#include "table/games/flowergarden.h"
#include "table/games/tournament.h"
#include "table/games/fourteenout.h"
#include "table/games/ants.h"
#include "table/games/spiderette.h"
#include "table/games/fourtyandeight.h"
#include "table/games/spider_4suit.h"
#include "table/games/congress.h"
#include "table/games/aceofhearts.h"
#include "table/games/canister.h"
#include "table/games/penguin.h"
#include "table/games/unlimited.h"
#include "table/games/checker.h"
#include "table/games/greatpyramid.h"
#include "table/games/bigforty.h"
#include "table/games/blockade.h"
#include "table/games/captivequeens.h"
#include "table/games/carpet.h"
#include "table/games/road.h"
#include "table/games/montana.h"

namespace sol {
namespace {

// Every game's definition, indexed by GameId.
constexpr auto kDefinitions = std::to_array<const GameDefinition*>({
    &games::klondike_medium::definition,
    &games::spider_1suit::definition,
    &games::freecell_2suits::definition,
    &games::klondike_hard::definition,
    &games::alaska::definition,
    &games::acme::definition,
    &games::spider_2suit::definition,
    &games::yukon::definition,
    &games::allinrow::definition,
    &games::acme_2::definition,
    &games::blackhole::definition,
    &games::stonewall::definition,
    &games::flowergarden::definition,
    &games::tournament::definition,
    &games::fourteenout::definition,
    &games::ants::definition,
    &games::spiderette::definition,
    &games::fourtyandeight::definition,
    &games::spider_4suit::definition,
    &games::congress::definition,
    &games::aceofhearts::definition,
    &games::canister::definition,
    &games::penguin::definition,
    &games::unlimited::definition,
    &games::checker::definition,
    &games::greatpyramid::definition,
    &games::bigforty::definition,
    &games::blockade::definition,
    &games::captivequeens::definition,
    &games::carpet::definition,
    &games::road::definition,
    &games::montana::definition,
});

// std::to_array takes its length from the initializer, so a left-out entry would go unnoticed here
// without this check.
static_assert(kDefinitions.size() == gameCount, "one definition per game");

// Each definition sits at its own game's index and names itself alike in
// every part.
constexpr bool definitionsMatchTheGameList() {
  for (std::size_t i = 0; i < kDefinitions.size(); ++i) {
    const GameDefinition& game = *kDefinitions[i];
    // A definition carries its key twice, in info and in rules, and both must equal gameKeys at
    // this index. Menu places start at 1, so klondike_medium at index 0 has menuPlace 1 and
    // montana at index 31 has 32.
    if (gameIndex(game.game) != i || game.info.key != gameKeys[i] || game.rules.key != gameKeys[i] ||
        game.info.menuPlace != static_cast<int>(i) + 1) {
      return false;
    }
  }
  return true;
}
static_assert(definitionsMatchTheGameList());

using enum GameId;
// The order the catalogue lists the games in.
constexpr std::array<GameId, gameCount> kTypeOrder{
    klondikeHard, freecell2Suits, spider1Suit,  klondikeMedium, spider2Suit,   alaska,
    yukon,        acme,           allInRow,     blackHole,      acme2,         stonewall,
    flowerGarden, tournament,     fourteenOut,  ants,           spiderette,    fortyAndEight,
    spider4Suit,  congress,       aceOfHearts,  canister,       penguin,       unlimited,
    checker,      greatPyramid,   bigForty,     blockade,       captiveQueens, carpet,
    road,         montana};

constexpr bool typeOrderHoldsEveryGameOnce() {
  // The order has exactly gameCount entries, so finding no repeat also proves that no game is
  // missing. An initializer one entry short would be filled up with value 0, klondikeMedium, and
  // be caught as a repeat.
  std::array<bool, gameCount> seen{};
  for (const GameId game : kTypeOrder) {
    if (seen[gameIndex(game)]) return false;
    seen[gameIndex(game)] = true;
  }
  return true;
}
static_assert(typeOrderHoldsEveryGameOnce());

constexpr std::array<GameInfo, gameCount> catalogueInTypeOrder() {
  std::array<GameInfo, gameCount> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // A row's position is its place in kTypeOrder, not its menuPlace: row 0 is klondikeHard, whose
    // menuPlace is 4. The copied string_views keep pointing at the definitions' static text.
    rows[i] = kDefinitions[gameIndex(kTypeOrder[i])]->info;
  }
  return rows;
}

}  // namespace

// Made here, where every definition is known while compiling, so that it is
// complete before any start-up code reads it.
constinit const std::array<GameInfo, gameCount> gameCatalogue = catalogueInTypeOrder();

// The index is not range-checked, so game must be one of the enumerators.
const GameDefinition& gameDefinition(GameId game) { return *kDefinitions[gameIndex(game)]; }

const GameDefinition* findGameDefinition(std::string_view key) {
  const auto game = gameFromKey(key);
  return game ? &gameDefinition(*game) : nullptr;
}

GameId gameOf(const GameInfo& info) {
  // Goes by the key because a row's position in gameCatalogue follows kTypeOrder and says nothing
  // about its GameId. A default-made row has an empty key, which matches no game and so throws.
  const auto game = gameFromKey(info.key);
  if (!game) {
    throw std::logic_error("a catalogue row names no game: " + std::string(info.key));
  }
  return *game;
}

}  // namespace sol
