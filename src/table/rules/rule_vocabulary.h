#pragma once

// The small vocabulary every game's rules are written in: each test answers
// one question about one card and one place, and knows nothing of games.

#include "records/card_position.h"
#include "records/table_configuration.h"

namespace sol {

// The selection's lead card offered onto a card lying on the table.
struct CardOnCard {
  const TableConfiguration& deal;
  const CardRecord& lead;
  const CardPosition& leadAt;
  const CardRecord& target;
  const CardPosition& targetAt;
};

// A single card offered to a foundation (1-based index); top is null when
// the foundation is empty.
struct CardOnBase {
  const TableConfiguration& deal;
  const CardRecord& card;
  int index;
  const CardRecord* top;
};

// The selection's lead offered to an empty column (1-based index).
struct CardOnEmptyColumn {
  const TableConfiguration& deal;
  const CardRecord& lead;
  const CardPosition& leadAt;
  int index;
};

using CardOnCardTest = bool (*)(const CardOnCard&);
using CardOnBaseTest = bool (*)(const CardOnBase&);
using EmptyColumnTest = bool (*)(const CardOnEmptyColumn&);
// May `above` lie on `below` inside a run that moves as one?
using RunLink = bool (*)(const CardRecord& below, const CardRecord& above);

namespace vocab {

// --- Onto a card ----------------------------------------------------------
bool never(const CardOnCard&);
bool oneLowerAnySuit(const CardOnCard&);
bool oneLowerOtherColour(const CardOnCard&);
bool oneLowerSameSuit(const CardOnCard&);
bool oneAwaySameSuit(const CardOnCard&);
// Values adding up to 14, two different cards.
bool pairTo14(const CardOnCard&);
// An uncovered target whose value adds up to 13 with the lead, or a King
// offered onto itself.
bool pyramidPair(const CardOnCard&);

// A lead from a waste, a cell or the reserve counts as from another column.
template <CardOnCardTest test>
bool fromAnotherColumn(const CardOnCard& offer) {
  return offer.leadAt.column != offer.targetAt.column && test(offer);
}

// --- Onto an empty column -------------------------------------------------
bool anyCard(const CardOnEmptyColumn&);
bool kingOnly(const CardOnEmptyColumn&);
bool nothing(const CardOnEmptyColumn&);
bool onlyFromWaste(const CardOnEmptyColumn&);
// A 2 at a row's first slot, else the successor in suit of the left neighbour.
bool montanaSlot(const CardOnEmptyColumn&);

template <EmptyColumnTest test>
bool onceReserveEmpty(const CardOnEmptyColumn& offer) {
  return offer.deal.reserve.empty() && test(offer);
}
template <EmptyColumnTest test>
bool onceStockEmpty(const CardOnEmptyColumn& offer) {
  return offer.deal.pile.empty() && test(offer);
}

// --- Starting a foundation ------------------------------------------------
bool anyStart(const CardOnBase&);
bool noStart(const CardOnBase&);
bool aceStart(const CardOnBase&);
bool kingStart(const CardOnBase&);
bool aceOfHeartsStart(const CardOnBase&);
// Aces on 1-4 and Kings on 5-8, one foundation of each kind per suit.
bool tournamentStart(const CardOnBase&);
// A 5 on 1-4, a 6 on 5-8, a Queen on 9-12.
bool captiveQueensStart(const CardOnBase&);

// --- Onto a foundation's top card -----------------------------------------
bool noBuild(const CardOnBase&);
bool sameSuitOneHigher(const CardOnBase&);
// One higher or lower, King and Ace adjacent, any suit.
bool oneAwayWrapping(const CardOnBase&);
// One higher, an Ace after a King, any suit.
bool oneHigherWrapping(const CardOnBase&);
// 1-4 up by suit, 5-8 down by suit.
bool tournamentBuild(const CardOnBase&);
// 1-4: 5 down to A then K; 5-8: 6 up to J; 9-12: nothing.
bool captiveQueensBuild(const CardOnBase&);

// --- Runs ------------------------------------------------------------------
bool runOneLowerAnySuit(const CardRecord& below, const CardRecord& above);
bool runOneLowerSameColour(const CardRecord& below, const CardRecord& above);
bool runOneLowerSameSuit(const CardRecord& below, const CardRecord& above);
bool runOneLowerOtherColourFaceUp(const CardRecord& below, const CardRecord& above);
bool runNever(const CardRecord& below, const CardRecord& above);

}  // namespace vocab

// Pyramid places (1..15, five rows): a place is uncovered when it has no
// covering places or both of them are empty.
bool isPyramidPlaceUncovered(const TableConfiguration& deal, int place);

}  // namespace sol
