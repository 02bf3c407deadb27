#pragma once

// Small tables for tests: zones written as lists of card names, "-" in front
// of a name for a face-down card; numbers are handed out in writing order
// (columns, base, pile, pileshow, emptyCell, reserve).

#include <string>
#include <vector>

#include "records/card_name_test_support.h"
#include "records/table_configuration.h"

namespace sol::testing {

using Names = std::vector<std::string>;
using NameLists = std::vector<Names>;

struct Layout {
  std::string game;
  NameLists columns;
  NameLists base;
  Names pile;
  NameLists pileshow;
  NameLists emptyCell;
  Names reserve;
};

class Numberer {
 public:
  CardRecord card(const std::string& written) {
    const bool down = !written.empty() && written.front() == '-';
    return cardRecord(down ? written.substr(1) : written, !down, next_++);
  }
  CardList list(const Names& names) {
    CardList cards;
    for (const auto& name : names) {
      cards.push_back(card(name));
    }
    return cards;
  }
  CardLists lists(const NameLists& names) {
    CardLists cards;
    for (const auto& list : names) {
      cards.push_back(this->list(list));
    }
    return cards;
  }

 private:
  int next_ = 1;
};

inline TableConfiguration build(const Layout& layout) {
  Numberer numberer;
  TableConfiguration deal;
  deal.game = gameFromKey(layout.game);
  deal.columns = numberer.lists(layout.columns);
  deal.base = numberer.lists(layout.base);
  deal.pile = numberer.list(layout.pile);
  deal.pileshow = numberer.lists(layout.pileshow);
  deal.emptyCell = numberer.lists(layout.emptyCell);
  deal.reserve = numberer.list(layout.reserve);
  return deal;
}

// n empty lists.
inline NameLists empties(std::size_t n) { return NameLists(n); }

// The 52 cards of one deck, suit by suit, each from the Ace to the King.
inline Names fullDeck() {
  Names deck;
  for (const char* suit : {"D", "H", "S", "W"}) {
    for (const char* value : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"}) {
      deck.push_back(std::string("c") + value + "_" + suit);
    }
  }
  return deck;
}

// Thirteen cards from the King down to the Ace, their suits cycling through `suits`.
inline Names kingToAce(const std::string& suits) {
  Names run;
  std::size_t i = 0;
  for (const char* value : {"K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2", "A"}) {
    run.push_back(std::string("c") + value + "_" + suits[i++ % suits.size()]);
  }
  return run;
}

// The first card of that name, wherever it lies (zones in writing order).
inline const CardRecord* findByName(const TableConfiguration& deal, const std::string& name) {
  const Card face = cardNamed(name);
  const auto inList = [face](const CardList& list) -> const CardRecord* {
    for (const auto& card : list) {
      if (card.face == face) {
        return &card;
      }
    }
    return nullptr;
  };
  for (const CardLists* zone : {&deal.columns, &deal.base, &deal.pileshow, &deal.emptyCell}) {
    for (const auto& list : *zone) {
      if (const auto* card = inList(list)) {
        return card;
      }
    }
  }
  if (const auto* card = inList(deal.pile)) {
    return card;
  }
  return inList(deal.reserve);
}

// Selects the named card as the lead, with the cards above it in its column.
inline void select(TableConfiguration& deal, const std::string& name) {
  deal.moveStack.clear();
  const Card face = cardNamed(name);
  for (const auto& column : deal.columns) {
    for (std::size_t i = 0; i < column.size(); ++i) {
      if (column[i].face == face) {
        deal.moveStack.assign(column.begin() + static_cast<std::ptrdiff_t>(i), column.end());
        return;
      }
    }
  }
  if (const auto* card = findByName(deal, name)) {
    deal.moveStack = {*card};
  }
}

}  // namespace sol::testing
