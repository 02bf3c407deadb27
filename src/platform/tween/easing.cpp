/*
 * Maps linear progress to eased progress, clamping first so that out-of-range input gives exactly
 * 0 or 1. The sine curves use a quarter turn.
 */
#include "platform/tween/easing.h"

#include <cmath>
#include <numbers>

namespace platform {

double ease(Easing easing, double progress) {
  if (progress <= 0) {
    return 0;
  }
  if (progress >= 1) {
    return 1;
  }
  const double quarterTurn = progress * std::numbers::pi / 2;
  switch (easing) {
    case Easing::Linear: return progress;
    case Easing::InSine: return 1 - std::cos(quarterTurn);
    case Easing::OutSine: return std::sin(quarterTurn);
  }
  return progress;
}

}  // namespace platform
