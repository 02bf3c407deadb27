#pragma once

// Plain parts of the app state that the shell's modules keep: the loading
// screen, the tick's counters and the two light sweeps.

#include <array>
#include <string_view>

#include "platform/display/display_object.h"
#include "platform/timer/frame_listeners.h"
#include "platform/tween/tween_manager.h"

namespace sol {

// What the experience bar shows: the level reached and how full its bar is.
struct LevelProgress {
  int level = 1;
  double ratio = 0;
};

// The loading screen and the progress of the four loading steps.
struct LoadingScreen {
  platform::DisplayObject backdrop;
  platform::DisplayObject splash;
  platform::DisplayObject bar;
  platform::DisplayObject fill;
  platform::DisplayObject barFrame;
  platform::DisplayObject caption;  // the caption text's group
  bool built = false;
  std::array<bool, 4> stepsDone{};
  platform::FrameListenerId listener = 0;
};

// Frame counters of the scene's tick; never reset by a change of screen.
struct TickCounters {
  int clock = 0;      // play-clock frames in a deal, 1 to 60 elsewhere
  int countUp = 0;    // winning-screen count-up pacing
  int fireworks = 0;  // winning-screen fireworks pacing
};

// A light that sweeps across its track now and then: the flash along the
// experience bar and the band across the background. `time` counts frames
// down to the next sweep; `initX` is where a sweep starts.
struct SweepingLight {
  platform::DisplayObject object;
  double initX = 0;
  int time = 0;
  platform::TweenId sweep = 0;  // the running sweep's tween, if any
};

// Frames of the firework particles, in order.
inline constexpr std::array<std::string_view, 5> particleFrames{"hud_particle_1", "hud_particle_2", "hud_particle_3",
                                                                "hud_particle_4", "hud_particle_5"};

}  // namespace sol
