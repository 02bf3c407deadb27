#pragma once

#include "records/card.h"

namespace sol {

// Placement tests of the current selection (moveStack) against a
// destination: a top card (face, number), a foundation or a column, from 1.
class PlacementQuestions {
 public:
  virtual bool canBePlacedOnCard(Card face, int number) = 0;
  virtual bool canBePlacedOnBase(int base) = 0;
  virtual bool canBePlacedOnColumn(int column) = 0;

 protected:
  ~PlacementQuestions() = default;
};

}  // namespace sol
