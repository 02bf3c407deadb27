#pragma once

#include <gtest/gtest.h>

#include "app/state/app_hooks_test_support.h"

namespace sol::testing {

// A fresh app with a seeded random source; `deal` is the deal in play.
struct TableFixture : ::testing::Test {
  TableFixture() { noteAppHooks(app); }
  platform::SeededRandom random{17};
  App app{random};
  TableConfiguration& deal = app.currentTableConfiguration;
};

}  // namespace sol::testing
