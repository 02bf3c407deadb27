#include "table/deal/game_deals.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "app/catalogue/table_templates.h"
#include "records/card_functions.h"
#include "table/deal/dealer.h"

namespace sol {
namespace {

using Face = std::optional<bool>;
constexpr Face kUp = true;
constexpr Face kSkip = std::nullopt;

Face alwaysUp(int, int, std::size_t) { return kUp; }

bool isAce(const std::string& name) { return returnCardValue(name) == 1; }
bool isAceOrKing(const std::string& name) {
  const int value = returnCardValue(name);
  return value == 1 || value == 13;
}

std::size_t found(std::optional<std::size_t> index) {
  if (!index) {
    throw std::logic_error("a deal searched its deck for a card it does not hold");
  }
  return *index;
}

// Column c gets c cards, only the last face up.
void stairDeal(Dealer& dealer, TableConfiguration& deal) {
  dealer.passes(deal.columns, 7, [](int pass, int column, std::size_t) {
    return column < pass ? kSkip : Face(column == pass);
  });
}

// Columns 1-4 get six cards, 5-10 five; only the top card face up.
void spiderDeal(Dealer& dealer, TableConfiguration& deal) {
  dealer.passes(deal.columns, 6, [](int pass, int column, std::size_t) {
    return column > 4 && pass == 1 ? kSkip : Face(pass == 6);
  });
}

// Column 1 one card; column c then c - 1 cards down and five up.
void tieredDeal(Dealer& dealer, TableConfiguration& deal) {
  dealer.passes(deal.columns, 11, [](int pass, int column, std::size_t height) {
    if (column == 1) {
      return pass == 1 ? kUp : kSkip;
    }
    const auto size = static_cast<std::size_t>(column);
    return height >= size + 4 ? kSkip : Face(height + 1 >= size);
  });
}

// Aces onto the foundations in the order they lie from the deck's start,
// one card on each column, a reserve of 13 with its top up.
void acmeDeal(Dealer& dealer, TableConfiguration& deal) {
  for (auto& foundation : deal.base) {
    foundation.push_back(dealer.takeAt(found(dealer.findFromStart(isAce)), true));
  }
  dealer.passes(deal.columns, 1, alwaysUp);
  for (int i = 1; i <= 13; ++i) {
    deal.reserve.push_back(dealer.take(i == 13));
  }
}

void blackholeDeal(Dealer& dealer, TableConfiguration& deal) {
  const auto spadeAce = dealer.findFromStart([](const std::string& name) { return name == "cA_S"; });
  deal.base[0].push_back(dealer.takeAt(found(spadeAce), true));
  dealer.passes(deal.columns, 3, alwaysUp);
}

void stonewallDeal(Dealer& dealer, TableConfiguration& deal) {
  dealer.passes(deal.columns, 6, [](int pass, int, std::size_t) { return Face(pass % 2 == 0); });
  for (int i = 0; i < 16; ++i) {
    deal.reserve.push_back(dealer.take(true));
  }
}

void flowergardenDeal(Dealer& dealer, TableConfiguration& deal) {
  dealer.passes(deal.columns, 6, alwaysUp);
  for (int i = 0; i < 16; ++i) {
    deal.reserve.push_back(dealer.take(true));
  }
}

// At least one cell must start with an Ace or a King: when none of the eight
// cards bound for the cells is one, the first from the end goes to cell 2.
void tournamentDeal(Dealer& dealer, TableConfiguration& deal) {
  const auto& deck = dealer.deck();
  const auto cellCards = deck.end() - static_cast<std::ptrdiff_t>(deal.emptyCell.size());
  if (std::none_of(cellCards, deck.end(), isAceOrKing)) {
    dealer.moveToSecondLast(found(dealer.findFromEnd(isAceOrKing)));
  }
  for (auto& cell : deal.emptyCell) {
    cell.push_back(dealer.take(true));
  }
  dealer.passes(deal.columns, 4, alwaysUp);
}

void antsDeal(Dealer& dealer, TableConfiguration& deal) {
  for (auto& foundation : deal.base) {
    foundation.push_back(dealer.take(true));
  }
  dealer.passes(deal.columns, 1, alwaysUp);
}

// Three Aces onto foundations 1-3, the fourth under column 1, then every
// column up to seven cards.
void penguinDeal(Dealer& dealer, TableConfiguration& deal) {
  for (std::size_t i = 0; i < 3; ++i) {
    deal.base[i].push_back(dealer.takeAt(found(dealer.findFromEnd(isAce)), true));
  }
  deal.columns[0].push_back(dealer.takeAt(found(dealer.findFromEnd(isAce)), true));
  dealer.passes(deal.columns, 7,
                [](int, int, std::size_t height) { return height < 7 ? kUp : kSkip; });
}

void checkerDeal(Dealer& dealer, TableConfiguration& deal) {
  dealer.passes(deal.columns, 8, [](int pass, int column, std::size_t) {
    return Face(pass % 2 == column % 2 || pass == 8);
  });
}

// Four gaps drawn from 1 to 52, so draws above 44 or repeated ones leave the
// last slots empty instead.
void montanaDeal(Dealer& dealer, TableConfiguration& deal) {
  std::array<int, 4> gaps{};
  for (auto& gap : gaps) {
    gap = dealer.random().between(1, 52);
  }
  for (std::size_t slot = 0; slot < deal.columns.size() && !dealer.empty(); ++slot) {
    if (std::find(gaps.begin(), gaps.end(), static_cast<int>(slot) + 1) == gaps.end()) {
      deal.columns[slot].push_back(dealer.take(true));
    }
  }
}

// Passes over every column, one card face up to each, until the passes
// are done or the deck is empty.
template <int PassCount>
void allUpPasses(Dealer& dealer, TableConfiguration& deal) {
  dealer.passes(deal.columns, PassCount, alwaysUp);
}

// Column c gets c cards, all face up.
void aceofheartsDeal(Dealer& dealer, TableConfiguration& deal) {
  dealer.passes(deal.columns, 7, [](int pass, int column, std::size_t) {
    return column < pass ? kSkip : kUp;
  });
}

// Columns 1-4 get a card in every pass, columns 5-8 from pass 2 on.
void canisterDeal(Dealer& dealer, TableConfiguration& deal) {
  dealer.passes(deal.columns, 7, [](int pass, int column, std::size_t) {
    return column > 4 && pass == 1 ? kSkip : kUp;
  });
}

void unlimitedDeal(Dealer& dealer, TableConfiguration& deal) {
  dealer.passes(deal.columns, 7, [](int pass, int, std::size_t) { return Face(pass % 2 == 1); });
}

void captivequeensDeal(Dealer& dealer, TableConfiguration& deal) {
  deal.pileshow[0].push_back(dealer.take(true));
}

void carpetDeal(Dealer& dealer, TableConfiguration& deal) {
  dealer.passes(deal.columns, 1, alwaysUp);
  deal.pileshow[0].push_back(dealer.take(true));
}

using DealFunction = void (*)(Dealer&, TableConfiguration&);

struct DealRow {
  std::string_view typeCode;
  DealFunction layOut;
};

// How each game lays its cards out, in type order.
constexpr std::array<DealRow, gameCount> kDeals{{
    {"ATYPE", stairDeal},          {"BTYPE", allUpPasses<7>},  {"CTYPE", spiderDeal},
    {"DTYPE", stairDeal},          {"ETYPE", spiderDeal},      {"FTYPE", tieredDeal},
    {"GTYPE", tieredDeal},         {"HTYPE", acmeDeal},        {"ITYPE", allUpPasses<4>},
    {"JTYPE", blackholeDeal},      {"KTYPE", acmeDeal},        {"LTYPE", stonewallDeal},
    {"MTYPE", flowergardenDeal},   {"NTYPE", tournamentDeal},  {"OTYPE", allUpPasses<5>},
    {"PTYPE", antsDeal},           {"RTYPE", stairDeal},       {"STYPE", allUpPasses<5>},
    {"TTYPE", spiderDeal},         {"QTYPE", allUpPasses<1>},  {"UTYPE", aceofheartsDeal},
    {"VTYPE", canisterDeal},       {"WTYPE", penguinDeal},     {"XTYPE", unlimitedDeal},
    {"YTYPE", checkerDeal},        {"ZTYPE", allUpPasses<1>},  {"ABTYPE", allUpPasses<4>},
    {"ACTYPE", allUpPasses<1>},    {"ADTYPE", captivequeensDeal}, {"AETYPE", carpetDeal},
    {"AFTYPE", allUpPasses<7>},    {"AGTYPE", montanaDeal},
}};

void layOut(const GameInfo& game, Dealer& dealer, TableConfiguration& deal) {
  for (const auto& row : kDeals) {
    if (row.typeCode == game.typeCode) {
      row.layOut(dealer, deal);
      return;
    }
  }
  throw std::logic_error("no deal for type code " + std::string(game.typeCode));
}

}  // namespace

TableConfiguration dealGame(const GameInfo& game, std::vector<std::string> shuffledDeck,
                            platform::RandomSource& random) {
  TableConfiguration deal = tableTemplate(game);
  Dealer dealer(std::move(shuffledDeck), random);
  layOut(game, dealer, deal);
  dealer.restToStock(deal.pile);
  return deal;
}

int cardsCountedPerDeal(const GameInfo& game) {
  if (game.deck == DeckKind::twoToJack) {
    return 40;
  }
  const bool twoDecks = game.deck != DeckKind::single && game.key != "ants";
  return twoDecks ? 104 : 52;
}

}  // namespace sol
