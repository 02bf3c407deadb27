#pragma once

// The six yes-or-no questions every move asks, answered by the game's row
// of rules. They only read the deal; the selection is its moveStack, whose
// first card (the lead) is the one compared with a destination.

#include "records/table_configuration.h"
#include "table/rules/placement_questions.h"

namespace sol {

// May the selection go onto that card (the top of a column; in
// greatpyramid also the top of a waste)?
bool canBePlacedOnCard(const TableConfiguration& deal, Card face, int number);
// May the selection (one card only) go onto foundation `index` (from 1)?
bool canBePlacedOnBase(const TableConfiguration& deal, int index);
// May the selection go onto an empty column? Only montana reads the index.
bool canBePlacedOnColumn(const TableConfiguration& deal, int index = 0);
// Do that column card and every card above it form a run that moves as one?
bool isItStackValid(const TableConfiguration& deal, Card face, int number);
// May that face-up column card be picked up with the cards above it?
bool canBePickedUp(const TableConfiguration& deal, Card face, int number);
// May a tap turn that face-down card up (the top of its column or of the reserve)?
bool canBeRevealed(const TableConfiguration& deal, Card face, int number);

// The table's placement questions about one deal record (the app's deal in
// play), asked anew of whatever it holds at the time.
class DealPlacement final : public PlacementQuestions {
 public:
  explicit DealPlacement(const TableConfiguration& dealInPlay) : deal_(dealInPlay) {}

  bool canBePlacedOnCard(Card face, int number) override { return sol::canBePlacedOnCard(deal_, face, number); }
  bool canBePlacedOnBase(int base) override { return sol::canBePlacedOnBase(deal_, base); }
  bool canBePlacedOnColumn(int column) override { return sol::canBePlacedOnColumn(deal_, column); }

 private:
  const TableConfiguration& deal_;
};

}  // namespace sol
