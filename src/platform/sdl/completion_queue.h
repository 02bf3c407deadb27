#pragma once

// Hands the channels whose sound ended from SDL_mixer's audio thread to the
// main thread. Halts the app asks for are bracketed by beginHalt/endHalt:
// an end reported in between is the halt itself (a stop, not a finish) and
// is dropped, and so is any end of that channel still waiting, which
// belonged to the sound being replaced.
//
// The lock is never held while SDL_mixer is called, because the mixer calls
// reportEnded with its own audio lock held.

#include <array>
#include <mutex>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace platform::sdl {

class CompletionQueue {
 public:
  // Any thread.
  void reportEnded(int channel);

  // Main thread.
  void beginHalt(int channel);
  void endHalt(int channel);
  std::vector<int> take();

 private:
  static bool valid(int channel) { return channel >= 1 && channel <= kChannelCount; }

  std::mutex mutex_;
  std::vector<int> ended_;
  std::array<bool, kChannelCount + 1> halting_{};
};

// Runs `halt` with the channel's ends counted as stops.
template <typename Halt>
void haltOwnChannel(CompletionQueue& queue, int channel, Halt&& halt) {
  queue.beginHalt(channel);
  halt();
  queue.endHalt(channel);
}

}  // namespace platform::sdl
