#pragma once

#include "table/games/game_definition.h"
#include "table/games/definitions/klondike_medium.h"

namespace sol::games::klondike_hard {

using namespace vocabulary;

// Klondike with no redeal of the waste: only the catalogue row differs from
// klondike_medium.
inline constexpr GameDefinition definition{
    .game = GameId::klondikeHard,
    .rules = renamed(klondike_medium::definition.rules, "klondike_hard"),
    .deal = klondike_medium::definition.deal,
    .layout = klondike_medium::definition.layout,
    .points = klondike_medium::definition.points,
    .bonus = klondike_medium::definition.bonus,
};

}  // namespace sol::games::klondike_hard
