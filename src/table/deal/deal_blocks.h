#pragma once

// The building blocks the games' deals are written with, and the deals that
// several games share.

#include <cstddef>
#include <optional>

#include "records/table_configuration.h"
#include "table/deal/dealer.h"

namespace sol::deal {

// Lays a shuffled deck out into a game's fresh template.
using DealFunction = void (*)(Dealer&, TableConfiguration&);

using Face = std::optional<bool>;
inline constexpr Face kUp = true;
inline constexpr Face kDown = false;
inline constexpr Face kSkip = std::nullopt;

inline Face alwaysUp(int, int, std::size_t) { return kUp; }

bool isAce(Card card);
bool isAceOrKing(Card card);

// The index of a card a deal searched its deck for; the deck must hold one.
std::size_t found(std::optional<std::size_t> index);

// `count` cards face up onto the reserve.
void faceUpReserve(Dealer& dealer, TableConfiguration& deal, int count);

// Column c gets c cards, only the last face up.
void stairDeal(Dealer& dealer, TableConfiguration& deal);
// Columns 1-4 get six cards, 5-10 five; only the top card face up.
void spiderDeal(Dealer& dealer, TableConfiguration& deal);
// Column 1 one card; column c then c - 1 cards down and five up.
void tieredDeal(Dealer& dealer, TableConfiguration& deal);
// Aces onto the foundations in the order they lie from the deck's start,
// one card on each column, a reserve of 13 with its top up.
void acmeDeal(Dealer& dealer, TableConfiguration& deal);

// Passes over every column, one card face up to each, until the passes
// are done or the deck is empty.
template <int PassCount>
void allUpPasses(Dealer& dealer, TableConfiguration& deal) {
  dealer.passes(deal.columns, PassCount, alwaysUp);
}

}  // namespace sol::deal
