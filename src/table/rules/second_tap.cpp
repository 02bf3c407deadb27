/*
 * Decides whether touching a card while others are selected sends the selection to a foundation,
 * and to which one. secondTapToFoundation takes the tap rule of the touched card's zone, checks
 * that it applies now, and hands the lead, the first card of moveStack, to the matching helper.
 * The helpers pick a foundation counted from 1, with 0 for none, and chosen tests whether the move
 * is legal there. The table is only read; no card moves here.
 */
#include "table/rules/second_tap.h"

#include <vector>

#include "table/rules/rules_for.h"
#include "table/rules/placement.h"

namespace sol {
namespace {

int foundationCount(const TableConfiguration& deal) { return static_cast<int>(deal.base.size()); }

const CardList& foundation(const TableConfiguration& deal, int k) {
  return deal.base[static_cast<std::size_t>(k - 1)];
}

bool hasSuitOf(const TableConfiguration& deal, int k, const CardRecord& card) {
  const CardList& pile = foundation(deal, k);
  return !pile.empty() && pile.back().face.suit == card.face.suit;
}

// An Ace goes to the lowest-numbered empty foundation without a test; with
// none empty there is nowhere to go.
SecondTapAnswer aceResult(const TableConfiguration& deal) {
  for (int k = 1; k <= foundationCount(deal); ++k) {
    if (foundation(deal, k).empty()) {
      return {true, true, k};
    }
  }
  return {true, false, 0};
}

SecondTapAnswer chosen(const TableConfiguration& deal, int k) {
  // `applies` stays true when no foundation was found: the touch still counts as the second one,
  // only without a legal move.
  if (k == 0) {
    return {true, false, 0};
  }
  return {true, canBePlacedOnBase(deal, k), k};
}

int firstAcceptingOf(const TableConfiguration& deal, const std::vector<int>& order) {
  for (const int k : order) {
    // The order may name foundations this table lacks, such as 5 to 8 when there are four, so the
    // bound is tested first.
    if (k <= foundationCount(deal) && canBePlacedOnBase(deal, k)) {
      return k;
    }
  }
  return 0;
}

std::vector<int> range(int first, int last) {
  std::vector<int> order;
  for (int k = first; k <= last; ++k) {
    order.push_back(k);
  }
  return order;
}

// An Ace: the Ace result. Otherwise a foundation showing the lead's suit:
// the first of them that accepts it, or else the last of them.
SecondTapAnswer sameSuit(const TableConfiguration& deal, const CardRecord& lead,
                         bool stopAtFirstAccepting) {
  if (lead.face.rank == kAce) {
    return aceResult(deal);
  }
  int choice = 0;
  for (int k = 1; k <= foundationCount(deal); ++k) {
    if (hasSuitOf(deal, k, lead)) {
      // Kept even when the pile refuses: with the suit showing on 2 and 5 and neither accepting,
      // the answer is 5, not legal.
      choice = k;
      if (stopAtFirstAccepting && canBePlacedOnBase(deal, k)) {
        break;
      }
    }
  }
  return chosen(deal, choice);
}

SecondTapAnswer reserveRule(const TableConfiguration& deal, const CardRecord& lead) {
  const bool ace = lead.face.rank == kAce;
  int choice = 0;
  for (int k = 1; k <= foundationCount(deal); ++k) {
    if (hasSuitOf(deal, k, lead) || (ace && foundation(deal, k).empty())) {
      // Later matches overwrite earlier ones: on four foundations with 2, 3 and 4 empty, an Ace
      // goes to 4, where aceResult would take 2.
      choice = k;
    }
  }
  return chosen(deal, choice);
}

SecondTapAnswer tournamentRule(const TableConfiguration& deal, const CardRecord& lead) {
  const int value = lead.face.rank;
  // Aces try 1-4 before 5-8 as every other card does; Kings the other way round.
  const std::vector<int> order =
      value == kKing ? std::vector<int>{5, 6, 7, 8, 1, 2, 3, 4} : range(1, 8);
  return chosen(deal, firstAcceptingOf(deal, order));
}

SecondTapAnswer aceOfHeartsRule(const TableConfiguration& deal, const CardRecord& lead) {
  if (lead.face == Card{kAce, Suit::hearts} && deal.moveStack.size() == 1) {
    return aceResult(deal);
  }
  const int accepting = firstAcceptingOf(deal, range(1, foundationCount(deal)));
  // When none accepts, the last foundation is reported as a refused move; with no foundations the
  // count is 0 and chosen reports none.
  return chosen(deal, accepting != 0 ? accepting : foundationCount(deal));
}

SecondTap tapOfZone(const GameRules& rules, const CardPosition& at) {
  // The first zone with a positive index decides, so the column is read last.
  if (at.reserve > 0) {
    return rules.reserveTap;
  }
  if (at.shownPile > 0) {
    return rules.wasteTap;
  }
  if (at.emptyCell > 0) {
    return rules.cellTap;
  }
  return at.column > 0 ? rules.columnTap : SecondTap{};
}

bool appliesNow(SecondTapWhen when, const TableConfiguration& deal, const CardRecord& touched) {
  // front() needs a selection, even for `always`; secondTapToFoundation returns before this call
  // when moveStack is empty.
  const bool isLead = touched.number == deal.moveStack.front().number;
  switch (when) {
    case SecondTapWhen::oneCardIsLead:
      return isLead && deal.moveStack.size() == 1;
    case SecondTapWhen::isLead:
      return isLead;
    case SecondTapWhen::always:
      return true;
  }
  return false;
}

}  // namespace

SecondTapAnswer secondTapToFoundation(const TableConfiguration& deal, const CardRecord& touched,
                                      const CardPosition& touchedAt) {
  if (deal.moveStack.empty()) {
    return {};
  }
  const SecondTap tap = tapOfZone(rulesFor(deal.game), touchedAt);
  if (tap.rule == SecondTapRule::none || !appliesNow(tap.when, deal, touched)) {
    return {};
  }
  const CardRecord& lead = deal.moveStack.front();
  switch (tap.rule) {
    case SecondTapRule::firstAcceptingSameSuit:
      return sameSuit(deal, lead, true);
    case SecondTapRule::lastSameSuit:
      return sameSuit(deal, lead, false);
    case SecondTapRule::reserveRule:
      return reserveRule(deal, lead);
    case SecondTapRule::firstAccepting:
      return chosen(deal, firstAcceptingOf(deal, range(1, foundationCount(deal))));
    case SecondTapRule::tournamentRule:
      return tournamentRule(deal, lead);
    case SecondTapRule::aceOfHeartsRule:
      return aceOfHeartsRule(deal, lead);
    case SecondTapRule::foundationOne:
      // Foundation 1 is the only one tried, even if another would accept the lead.
      return chosen(deal, foundationCount(deal) >= 1 ? 1 : 0);
    case SecondTapRule::none:
      break;
  }
  return {};
}

}  // namespace sol
