#pragma once

// The audio backend of a desktop run: SDL_mixer when the device opens,
// else (said once on stderr) a silent backend that keeps time.

#include <memory>

#include "platform/audio/audio_backend.h"
#include "platform/sdl/silent_audio.h"

namespace platform::sdl {

struct AudioOutput {
  std::unique_ptr<AudioBackend> backend;
  SilentAudio* silent = nullptr;  // set when the fallback is in use; needs the frame clock
};

AudioOutput openAudioOutput();

}  // namespace platform::sdl
