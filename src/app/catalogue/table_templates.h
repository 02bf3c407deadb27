#pragma once

#include <string>
#include <vector>

#include "app/catalogue/games_catalogue.h"
#include "records/table_configuration.h"

namespace sol {

// A fresh empty template of the game: its key, redeal allowance and
// auto-complete flag, and as many empty columns, foundations, wastes and
// cells as the game has. Each call builds a new one, so a deal may change it.
TableConfiguration tableTemplate(const GameInfo& game);

// The four decks, in their fixed order (the values sorted as text: "10", "2",
// .., "9", "A", "J", "K", "Q"; suits "D", "H", "S", "W").
std::vector<std::string> deckSingle();
std::vector<std::string> deckDouble();
std::vector<std::string> deckSpadesOnly();
std::vector<std::string> deckHeartsSpades();
// The unshuffled deck a game is dealt from (montana: deckSingle less Aces,
// Queens and Kings).
std::vector<std::string> deckFor(const GameInfo& game);

}  // namespace sol
