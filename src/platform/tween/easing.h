#pragma once

// Easing curves: progress 0..1 in, eased progress out (exactly 0 and 1 at
// the ends).

namespace platform {

enum class Easing { Linear, InSine, OutSine };

double ease(Easing easing, double progress);

}  // namespace platform
