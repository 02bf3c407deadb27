/*
 * Implements the tests from which the games' rules are composed, as plain functions that fit the
 * function pointer types, so that a rules row can name them and the templates can wrap them. Each
 * reads the offer it is given and the deal behind it, and changes nothing. Places and foundations
 * count from 1, so they are lowered by one before indexing. The foundation tests come in two sets:
 * those that start a pile must not touch top, while those that build on one may dereference it.
 */
#include "table/rules/rule_vocabulary.h"

#include <array>
#include <cstdlib>

#include "table/rules/montana_rows.h"

namespace sol {
namespace {

int value(const CardRecord& card) { return card.face.rank; }
bool sameSuit(const CardRecord& a, const CardRecord& b) {
  return a.face.suit == b.face.suit;
}
bool sameColour(const CardRecord& a, const CardRecord& b) {
  return a.face.colour() == b.face.colour();
}
bool oneLower(const CardRecord& lower, const CardRecord& higher) {
  return value(lower) + 1 == value(higher);
}

// The first foundation of the group [first, last] whose bottom card has the suit.
bool groupHoldsSuit(const TableConfiguration& deal, int first, int last, Suit suit) {
  // The second bound keeps a table with fewer foundations than the group from being read past its
  // end.
  for (int i = first; i <= last && i <= static_cast<int>(deal.base.size()); ++i) {
    const CardList& pile = deal.base[static_cast<std::size_t>(i - 1)];
    if (!pile.empty() && pile.front().face.suit == suit) {
      return true;
    }
  }
  return false;
}

// The two places covering each pyramid place; 0 for none.
constexpr std::array<std::array<int, 2>, 15> kPyramidCover{{
    {2, 3}, {4, 5}, {5, 6}, {7, 8}, {8, 9}, {9, 10},
    {11, 12}, {12, 13}, {13, 14}, {14, 15},
    {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
}};

bool placeEmpty(const TableConfiguration& deal, int place) {
  const auto index = static_cast<std::size_t>(place - 1);
  // A place beyond the last column counts as empty, so a pyramid laid with a single column has its
  // place 1 uncovered.
  return index >= deal.columns.size() || deal.columns[index].empty();
}

}  // namespace

bool isPyramidPlaceUncovered(const TableConfiguration& deal, int place) {
  if (place < 1 || place > static_cast<int>(kPyramidCover.size())) {
    return false;
  }
  const auto& cover = kPyramidCover[static_cast<std::size_t>(place - 1)];
  // A first entry of 0 marks the bottom row, places 11 to 15. Elsewhere both covering places must
  // be empty: place 5 stays covered while either 8 or 9 holds a card.
  return cover[0] == 0 || (placeEmpty(deal, cover[0]) && placeEmpty(deal, cover[1]));
}

namespace vocab {

bool never(const CardOnCard&) { return false; }
bool oneLowerAnySuit(const CardOnCard& o) { return oneLower(o.lead, o.target); }
bool oneLowerOtherColour(const CardOnCard& o) {
  return oneLower(o.lead, o.target) && !sameColour(o.lead, o.target);
}
bool oneLowerSameSuit(const CardOnCard& o) {
  return oneLower(o.lead, o.target) && sameSuit(o.lead, o.target);
}
bool oneAwaySameSuit(const CardOnCard& o) {
  return std::abs(value(o.lead) - value(o.target)) == 1 && sameSuit(o.lead, o.target);
}
bool pairTo14(const CardOnCard& o) {
  // Two sevens also make 14, so only the card number keeps a seven from being paired with itself.
  return value(o.lead) + value(o.target) == 14 && o.lead.number != o.target.number;
}
bool pyramidPair(const CardOnCard& o) {
  // A waste top has no pyramid place to look up, so shownPile is asked first.
  const bool uncovered = o.targetAt.shownPile > 0 || isPyramidPlaceUncovered(o.deal, o.targetAt.column);
  if (!uncovered) {
    return false;
  }
  const bool pair = value(o.lead) + value(o.target) == 13 && o.lead.number != o.target.number;
  const bool loneKing = value(o.lead) == kKing && o.lead.number == o.target.number;
  return pair || loneKing;
}

bool anyCard(const CardOnEmptyColumn&) { return true; }
bool kingOnly(const CardOnEmptyColumn& o) { return value(o.lead) == kKing; }
bool nothing(const CardOnEmptyColumn&) { return false; }
bool onlyFromWaste(const CardOnEmptyColumn& o) { return o.leadAt.shownPile > 0; }
bool montanaSlot(const CardOnEmptyColumn& o) {
  if (isRowStart(o.index)) {
    return value(o.lead) == 2;
  }
  // Slot 5 reads element 3, which is slot 4. For an index below 2 the cast gives a huge value, but
  // the test that follows returns before it is used.
  const auto left = static_cast<std::size_t>(o.index - 2);
  if (o.index < 2 || left >= o.deal.columns.size() || o.deal.columns[left].empty()) {
    return false;
  }
  const CardRecord& neighbour = o.deal.columns[left].back();
  return oneLower(neighbour, o.lead) && sameSuit(neighbour, o.lead);
}

bool anyStart(const CardOnBase&) { return true; }
bool noStart(const CardOnBase&) { return false; }
bool aceStart(const CardOnBase& o) { return value(o.card) == kAce; }
bool kingStart(const CardOnBase& o) { return value(o.card) == kKing; }
bool aceOfHeartsStart(const CardOnBase& o) {
  return value(o.card) == kAce && o.card.face.suit == Suit::hearts;
}
// The suit is compared with the bottom card of each pile in the group, since that card was its
// start: with the Ace of hearts on foundation 1, a second one is refused on 2 to 4.
bool tournamentStart(const CardOnBase& o) {
  const Suit suit = o.card.face.suit;
  if (value(o.card) == kAce && o.index >= 1 && o.index <= 4) {
    return !groupHoldsSuit(o.deal, 1, 4, suit);
  }
  if (value(o.card) == kKing && o.index >= 5 && o.index <= 8) {
    return !groupHoldsSuit(o.deal, 5, 8, suit);
  }
  return false;
}
bool captiveQueensStart(const CardOnBase& o) {
  const int v = value(o.card);
  if (o.index <= 4) {
    return v == 5;
  }
  return o.index <= 8 ? v == 6 : v == kQueen;
}

bool noBuild(const CardOnBase&) { return false; }
bool sameSuitOneHigher(const CardOnBase& o) {
  return sameSuit(o.card, *o.top) && oneLower(*o.top, o.card);
}
bool oneAwayWrapping(const CardOnBase& o) {
  const int distance = std::abs(value(o.card) - value(*o.top));
  // A distance of 12 occurs only between Ace (1) and King (13).
  return distance == 1 || distance == 12;
}
bool oneHigherWrapping(const CardOnBase& o) {
  return oneLower(*o.top, o.card) || (value(*o.top) == kKing && value(o.card) == kAce);
}
bool tournamentBuild(const CardOnBase& o) {
  if (!sameSuit(o.card, *o.top)) {
    return false;
  }
  return o.index >= 5 ? oneLower(o.card, *o.top) : oneLower(*o.top, o.card);
}
bool captiveQueensBuild(const CardOnBase& o) {
  if (!sameSuit(o.card, *o.top) || o.index > 8) {
    return false;
  }
  const int v = value(o.card);
  if (o.index <= 4) {
    const bool down = oneLower(o.card, *o.top) || (value(*o.top) == kAce && v == kKing);
    // The limit of 4 closes the pile after its King: a Queen is one lower than the King and would
    // pass as `down`, but 12 is above 4.
    return down && (v == kKing || v <= 4);
  }
  return oneLower(*o.top, o.card) && v <= kJack;
}

bool runOneLowerAnySuit(const CardRecord& below, const CardRecord& above) {
  return oneLower(above, below);
}
bool runOneLowerSameColour(const CardRecord& below, const CardRecord& above) {
  return oneLower(above, below) && sameColour(above, below);
}
bool runOneLowerSameSuit(const CardRecord& below, const CardRecord& above) {
  return oneLower(above, below) && sameSuit(above, below);
}
bool runOneLowerOtherColourFaceUp(const CardRecord& below, const CardRecord& above) {
  // Only the upper card is tested for being face up; the bottom card of the run is not looked at.
  return oneLower(above, below) && !sameColour(above, below) && above.revealed;
}
bool runNever(const CardRecord&, const CardRecord&) { return false; }

}  // namespace vocab
}  // namespace sol
