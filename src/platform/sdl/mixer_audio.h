#pragma once

// The audio backend on SDL_mixer: 44.1 kHz stereo, 32 channels. Channel n
// is mixer channel n - 1; channel 1 also carries the streamed music
// (Mix_Music), so a whole sound and a stream on channel 1 replace each
// other. Ends are reported through a CompletionQueue; halts made here are
// never reported as finished.
//
// SDL_mixer's end hooks are plain functions of a process-wide mixer, so at
// most one MixerAudio is open at a time.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/sdl/completion_queue.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace platform::sdl {

struct MixerLibrary;

class MixerAudio final : public AudioBackend {
 public:
  // Null (with the reason on stderr) when the device cannot be opened or a
  // mixer is open already.
  static std::unique_ptr<MixerAudio> open();
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  SoundId load(const std::string& path, SoundKind kind) override;
  bool play(int channel, SoundId sound, int loops, int fadeInMilliseconds) override;
  void stop(int channel) override;
  void setVolume(int channel, double volume) override;
  bool isActive(int channel) const override;
  std::vector<int> takeFinishedChannels() override;

 private:
  struct Loaded {
    Mix_Chunk* chunk = nullptr;
    _Mix_Music* music = nullptr;
  };

  explicit MixerAudio(std::unique_ptr<MixerLibrary> mix);
  const Loaded* find(SoundId sound) const;
  bool playMusic(_Mix_Music* music, int loops, int fadeInMilliseconds);
  bool playChunk(int channel, Mix_Chunk* chunk, int loops, int fadeInMilliseconds);

  std::unique_ptr<MixerLibrary> mix_;
  CompletionQueue queue_;
  std::vector<Loaded> sounds_;
};

}  // namespace platform::sdl
