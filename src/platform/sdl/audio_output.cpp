/*
 * Opens the mixer, or falls back to silence.
 */
#include "platform/sdl/audio_output.h"

#include <iostream>

#include "platform/sdl/mixer_audio.h"

namespace platform::sdl {

AudioOutput openAudioOutput() {
  if (auto mixer = MixerAudio::open()) {
    return {std::move(mixer), nullptr};
  }
  std::cerr << "playing without sound\n";
  auto silent = std::make_unique<SilentAudio>();
  // Taken before the move empties the pointer; the returned backend keeps ownership.
  SilentAudio* raw = silent.get();
  return {std::move(silent), raw};
}

}  // namespace platform::sdl
