#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "platform/device/random_source.h"

namespace sol::testing {

// Gives the queued numbers in turn, then always the low end of the range;
// notes every range it was asked for.
class ScriptedRandom final : public platform::RandomSource {
 public:
  explicit ScriptedRandom(std::deque<int> script = {}) : script_(std::move(script)) {}

  int between(int lo, int hi) override {
    asked.emplace_back(lo, hi);
    if (script_.empty()) {
      return lo;
    }
    const int value = script_.front();
    script_.pop_front();
    return value;
  }
  double unit() override { return 0.0; }

  std::vector<std::pair<int, int>> asked;

 private:
  std::deque<int> script_;
};

}  // namespace sol::testing
