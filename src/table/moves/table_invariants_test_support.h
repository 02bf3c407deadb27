#pragma once

// What must hold of a deal record after any action on it: the checks shared
// by the random-play soaks.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "records/table_configuration.h"
#include "table/moves/selection.h"
#include "table/rules/rules_for.h"

namespace sol::testing {

using CardIdentity = std::pair<Card, int>;

// Face and number of every card lying on the table, sorted.
inline std::vector<CardIdentity> identities(const TableConfiguration& deal) {
  std::vector<CardIdentity> all;
  for (const CardRecord* card : cardsLyingOnTable(deal)) {
    all.emplace_back(card->face, card->number);
  }
  std::sort(all.begin(), all.end());
  return all;
}

// The zones keep the counts the game dealt, and a cell holds at most one card.
inline bool sameShape(const TableConfiguration& deal, const TableConfiguration& dealt) {
  const bool cellsHoldOne = std::all_of(deal.emptyCell.begin(), deal.emptyCell.end(),
                                        [](const CardList& cell) { return cell.size() <= 1; });
  return cellsHoldOne && deal.columns.size() == dealt.columns.size() && deal.base.size() == dealt.base.size() &&
         deal.pileshow.size() == dealt.pileshow.size() && deal.emptyCell.size() == dealt.emptyCell.size();
}

// Spider runs lie on their foundation King first; other foundations grow by
// the game's rule.
inline bool foundationsInOrder(const TableConfiguration& deal) {
  const GameRules& rules = rulesFor(deal.game);
  const bool finishedRuns = rules.followUp == FollowUp::removeFinishedRuns && rules.baseOnto == vocab::noBuild;
  const bool builtByRule = rules.baseOnto != vocab::noBuild && deal.game != GameId::spiderette;
  for (std::size_t f = 0; f < deal.base.size(); ++f) {
    const CardList& pile = deal.base[f];
    for (std::size_t i = 0; i < pile.size(); ++i) {
      const bool fits = finishedRuns   ? pile[i].face.rank == 13 - static_cast<int>(i % 13)
                        : i == 0 || !builtByRule ? true
                                      : rules.baseOnto({deal, pile[i], static_cast<int>(f) + 1, &pile[i - 1]});
      if (!fits) {
        return false;
      }
    }
  }
  return true;
}

// What is wrong with the table against the deal as dealt, or "" when it is sound.
inline std::string tableFault(const TableConfiguration& deal, const TableConfiguration& dealt) {
  if (deal.game != dealt.game) return "the game changed";
  if (identities(deal) != identities(dealt)) return "cards were lost or duplicated";
  if (!selectionMatchesTable(deal)) return "the selection does not match the table";
  if (!sameShape(deal, dealt)) return "a zone changed its shape";
  if (!foundationsInOrder(deal)) return "a foundation is out of order";
  return {};
}

}  // namespace sol::testing
