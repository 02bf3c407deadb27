#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "records/card_record.h"
#include "registry/game_list.h"

namespace sol {

// The deal in play. A record without a game is "the empty record": no deal.
// Every zone list runs from bottom (front) to top (back).
struct TableConfiguration {
  std::optional<GameId> game;    // saved as its key, "gameName"; none: no deal
  bool askedToComplete = false;  // true: the auto-complete offer is not made
  int pilecyclesleft = 0;        // refills of the empty stock still allowed
  double currentScore = 0;       // points of this deal (may be negative)
  int currentTime = 0;           // whole seconds played in this deal
  // Seconds of currentTime already in the statistics: a locked game's deal
  // is booked at its in-game restart and may still be continued.
  int bookedTime = 0;
  // Dealt by the locked-game popup for a video: the one way to a deal of a
  // game that the player's level has not opened.
  bool videoDeal = false;
  CardLists columns;
  CardLists base;                // foundations
  CardList pile;                 // stock; its top is the last element
  CardLists pileshow;            // wastes
  CardLists emptyCell;           // free cells, each empty or one card
  CardList reserve;              // its top is the last element
  CardList moveStack;            // the selection: copies, lead card first
  // The undo chain: the deal as it was before the last change, which holds
  // the next older one, and so on. Snapshots never change once taken, so
  // copies of a record may share them. Null ends the chain.
  std::shared_ptr<const TableConfiguration> previousStates;

  bool isEmpty() const { return !game.has_value(); }
  // Compares the undo chains by content, not by address.
  bool operator==(const TableConfiguration& other) const;
};

// Every card lying in a zone of the deal (columns, foundations, wastes, cells,
// stock, reserve); the selection and the undo chain hold copies and are left out.
std::vector<const CardRecord*> cardsLyingOnTable(const TableConfiguration& deal);

}  // namespace sol
