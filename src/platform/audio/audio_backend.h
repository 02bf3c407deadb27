#pragma once

// What an audio output must do (SDL_mixer in the app, a recording fake in
// tests). Channels are numbered 1..kChannelCount; channel 1 carries the
// music and is the only channel that plays streams (Mix_Music), the others
// play whole sounds (Mix_Chunk).

#include <string>
#include <vector>

namespace platform {

constexpr int kChannelCount = 32;
constexpr int kMusicChannel = 1;

enum class SoundKind { Whole, Stream };

// Backend-specific number of a loaded sound; 0 is "not loaded".
using SoundId = int;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // 0 (and a message on stderr) when the file cannot be loaded.
  virtual SoundId load(const std::string& path, SoundKind kind) = 0;
  // loops: 0 plays once, n plays n + 1 times, -1 repeats without end.
  virtual bool play(int channel, SoundId sound, int loops, int fadeInMilliseconds) = 0;
  virtual void stop(int channel) = 0;
  virtual void setVolume(int channel, double volume) = 0;  // 0..1
  virtual bool isActive(int channel) const = 0;
  // Channels whose sound ended by itself since the last call, in the order
  // they ended; never channels ended by stop(). Called on the main thread;
  // an implementation fed from an audio thread queues them under a lock.
  virtual std::vector<int> takeFinishedChannels() = 0;
};

}  // namespace platform
