#pragma once

#include <string_view>

#include "table/rules/rule_vocabulary.h"

namespace sol {

// Which face-up column cards may be picked up (with the cards above them).
enum class PickUp {
  topOrRun,        // the top card, or a card heading a valid run
  topOnly,         // the top card only
  anyFaceUp,       // every face-up card, run or not
  uncoveredPlace,  // a pyramid place that nothing covers
};

// How a second touch of the selected card picks its foundation.
enum class SecondTapRule {
  none,                    // no second touch here
  firstAcceptingSameSuit,  // Ace: first empty; else first foundation of its suit that accepts
  lastSameSuit,            // Ace: first empty; else the last foundation of its suit
  reserveRule,             // the last foundation of its suit (an Ace: or empty)
  firstAccepting,          // the first foundation that accepts
  tournamentRule,          // Aces try 1-4 first, Kings 5-8 first
  aceOfHeartsRule,         // the Ace of hearts: first empty; else the first accepting
  foundationOne,           // always foundation 1
};

// When the second touch applies at all.
enum class SecondTapWhen {
  oneCardIsLead,  // one card selected and the touched card is it
  isLead,         // the touched card is the lead, however many are selected
  always,         // any card of the zone
};

struct SecondTap {
  constexpr SecondTap() = default;
  constexpr SecondTap(SecondTapRule chosenRule, SecondTapWhen condition)
      : rule(chosenRule), when(condition) {}

  SecondTapRule rule = SecondTapRule::none;
  SecondTapWhen when = SecondTapWhen::oneCardIsLead;
};

// What a touch on a face-up column card does while a selection is held.
enum class ColumnCardTouch {
  placement,         // the selection goes onto it
  pairToFoundation,  // the pair (or lone King) leaves for foundation 1
  secondTapOnly,     // only the second touch of the selected card plays
};

// What a touch on the stock's top card does.
enum class StockDeal {
  none,
  toWaste,                    // one card to the single waste
  toEveryColumnWhenNoneEmpty, // one card onto each column, refused while one is empty
  toEveryColumn,              // one card onto each column
  fourPassesOverColumns,      // tournament's four rounds
  oneToEachWaste,             // one card onto each of the three wastes
  montanaReshuffle,
};

// What the empty stock's slot does while redeals are left.
enum class Redeal { none, recycleWastes, regatherColumns, reshuffle };

// What happens by itself once a move has landed.
enum class FollowUp { none, removeFinishedRuns, refillFromReserve, refillFromStock };

enum class WinTest {
  none,
  cleanColumnsEmptyStockAndWastes,
  cleanColumns,
  cleanColumnsEmptyStock,
  cleanColumnsEmptyStockAndReserve,
  emptyStockAndFirstWaste,
  foundationOneFull,
  emptyStockAndColumns,
  montanaRowsInSuit,
};

namespace vocab {
// The second touches most games share.
inline constexpr SecondTap kSameSuit{SecondTapRule::firstAcceptingSameSuit, SecondTapWhen::oneCardIsLead};
inline constexpr SecondTap kLastSameSuit{SecondTapRule::lastSameSuit, SecondTapWhen::oneCardIsLead};
inline constexpr SecondTap kTournament{SecondTapRule::tournamentRule, SecondTapWhen::oneCardIsLead};
inline constexpr SecondTap kFoundationOne{SecondTapRule::foundationOne, SecondTapWhen::oneCardIsLead};
}  // namespace vocab

// One game's rules, all in one row. A field left out keeps the default:
// onto a card one lower of the other colour, Kings on empty columns,
// foundations from the Ace up by suit, runs down in alternating colours face
// up, pick-up of the top card or a run.
struct GameRules {
  std::string_view key;
  CardOnCardTest onCard = vocab::oneLowerOtherColour;
  bool wasteTopsAreTargets = false;  // wastes' top cards take placements too
  EmptyColumnTest onEmptyColumn = vocab::kingOnly;
  CardOnBaseTest baseStart = vocab::aceStart;
  CardOnBaseTest baseOnto = vocab::sameSuitOneHigher;
  RunLink run = vocab::runOneLowerOtherColourFaceUp;
  PickUp pickUp = PickUp::topOrRun;
  ColumnCardTouch columnCardTouch = ColumnCardTouch::placement;
  // Moves onto an empty column score "king_moved" or "card_moved".
  bool scoresEmptyColumnMoves = false;
  SecondTap columnTap{};
  SecondTap wasteTap{};
  SecondTap cellTap{};
  SecondTap reserveTap{SecondTapRule::reserveRule, SecondTapWhen::oneCardIsLead};
  StockDeal stockDeal = StockDeal::none;
  Redeal redeal = Redeal::none;
  FollowUp followUp = FollowUp::none;
  WinTest win = WinTest::none;
};


}  // namespace sol
