#pragma once

// What a touch, a stock action or a follow-up did to the deal, as data for
// the view: the record has already been changed when one of these is made.

#include <string>
#include <string_view>
#include <vector>

#include "platform/device/random_source.h"
#include "progression/points/score_sink.h"
#include "records/card_position.h"
#include "records/table_configuration.h"

namespace sol {

// How cards travel to their destination.
enum class DestinationMode {
  place,             // to the zone the position names (column, base, cell or waste)
  dealtOntoColumns,  // "all": one stock card onto each column
  dealtFourPasses,   // "allx4": tournament's four rounds over the columns
  revealInColumn,    // column "reveal": the column's top turned where it lies
  revealInReserve,   // reserve "reveal": the reserve's top turned where it lies
  shuffleMontana,    // "shuffle_montana": each card to its new slot
  revealThreeWastes, // shownPile "revealx3": card i onto waste i
};

struct Destination {
  CardPosition position;  // the zone, for DestinationMode::place
  DestinationMode mode = DestinationMode::place;
  bool operator==(const Destination&) const = default;
};

// One animation's worth: these cards (copies, in animation order) to there.
struct Transition {
  CardList cards;
  Destination destination;
};

struct TableChange {
  enum class Kind {
    nothing,     // nothing changed (a touch on nothing selectable, a refused stock action)
    selected,    // a selection was made
    revealed,    // a face-down top was turned
    moved,       // a legal move was carried out
    dealt,       // a stock action changed the table (deal, recycle, re-gather, reshuffle)
    illegal,     // the move was refused: the selection shakes and is emptied
    deselected,  // the selection was emptied without a move or a shake
    followedUp,  // finished runs left or empty columns were refilled
  };
  Kind kind = Kind::nothing;
  bool snapshotTaken = false;
  std::vector<std::string> scoreEvents;  // in the order they were booked
  std::vector<Transition> transitions;   // what to animate, in order
  CardList shaken;                       // the refused selection, for the shake
};

// What the table's actions work on: the deal record, the sink its play
// events are booked into, and the source every shuffle draws from.
struct DealInPlay {
  TableConfiguration& deal;
  ScoreSink& sink;
  platform::RandomSource& random;
};

// Books one play event (addScore) and notes it in the change.
void score(const TableConfiguration& deal, ScoreSink& sink, TableChange& change,
           std::string_view event);

// A destination naming one zone by its index.
Destination toColumn(int index);
Destination toFoundation(int index);
Destination toCell(int index);
Destination toWaste(int index);
Destination byMode(DestinationMode mode);

}  // namespace sol
