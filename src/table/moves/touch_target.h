#pragma once

#include "records/card.h"

namespace sol {

// What a touch landed on: a card picture (its card and number) or a
// slot picture of a zone, with its index from 1.
struct TouchTarget {
  enum class Kind {
    card,
    columnSlot,   // "column"
    baseSlot,     // "base"
    cellSlot,     // "empty"
    reserveSlot,  // "reserve"
    stockSlot,    // the stock's slot ("pile" in montana)
    unnamedSlot,  // a waste slot
  };
  Kind kind = Kind::card;
  Card face;
  int number = 0;
  int index = 0;

  static TouchTarget card(Card cardFace, int cardNumber) { return {Kind::card, cardFace, cardNumber, 0}; }
  static TouchTarget slot(Kind slotKind, int slotIndex) { return {slotKind, {}, 0, slotIndex}; }
};

}  // namespace sol
