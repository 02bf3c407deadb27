#include "table/games/games.h"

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

static_assert(kDefinitions.size() == gameCount, "one definition per game of the registry");

// Each definition sits at its own game's index and names itself alike in
// every part.
constexpr bool definitionsMatchTheGameList() {
  for (std::size_t i = 0; i < kDefinitions.size(); ++i) {
    const GameDefinition& game = *kDefinitions[i];
    if (gameIndex(game.game) != i || game.rules.key != gameKeys[i] || gameRows[i].menuPlace != static_cast<int>(i) + 1) {
      return false;
    }
  }
  return true;
}
static_assert(definitionsMatchTheGameList());

}  // namespace

const GameDefinition& gameDefinition(GameId game) { return *kDefinitions[gameIndex(game)]; }

const GameDefinition* findGameDefinition(std::string_view key) {
  const auto game = gameFromKey(key);
  return game ? &gameDefinition(*game) : nullptr;
}

}  // namespace sol
