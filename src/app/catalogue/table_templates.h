#pragma once

#include "registry/games_catalogue.h"
#include "records/table_configuration.h"

namespace sol {

// A fresh empty template of the game: its key, redeal allowance and
// auto-complete flag, and as many empty columns, foundations, wastes and
// cells as the game has. Each call builds a new one, so a deal may change it.
TableConfiguration tableTemplate(const GameInfo& game);

// The four decks, in their fixed order (the values sorted as text: "10", "2",
// .., "9", "A", "J", "K", "Q"; suits "D", "H", "S", "W").
Deck deckSingle();
Deck deckDouble();
Deck deckSpadesOnly();
Deck deckHeartsSpades();
// The unshuffled deck a game is dealt from (montana: deckSingle less Aces,
// Queens and Kings).
Deck deckFor(const GameInfo& game);

}  // namespace sol
