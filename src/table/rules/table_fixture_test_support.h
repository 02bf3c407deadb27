#pragma once

#include <gtest/gtest.h>

#include "platform/device/random_source.h"
#include "records/table_configuration.h"
#include "table/change/table_change.h"
#include "table/undo/undo_chain.h"

namespace sol::testing {

// A deal in play without the app: `deal` is its record, `experience` the
// player's total, and `play` what the table's actions are given, booking
// into `sink` and shuffling from a seeded source.
struct TableFixture : ::testing::Test {
  platform::SeededRandom random{17};
  TableConfiguration deal;
  int experience = 1;
  int shownExperience = 0;
  RecordScoreSink sink{deal, experience, shownExperience};
  DealInPlay play{deal, sink, random};

  // The undo button, outside the win sequence.
  bool undo() { return loadPreviousState(deal, sink, false); }
};

}  // namespace sol::testing
