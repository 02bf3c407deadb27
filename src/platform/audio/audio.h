#pragma once

// The audio service the app plays through: 32 channels (1 = music), loaded
// sounds and streams, per-channel volume, stop, and a completion callback
// per play that tells a sound that finished (completed = true) from one
// that was stopped or replaced (completed = false). Completions are always
// delivered on the main thread, in the frame step (deliverCompletions),
// never from inside play() or stop().

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace platform {

struct Sound {
  SoundId id = 0;
  SoundKind kind = SoundKind::Whole;
  std::string path;
  bool loaded() const { return id != 0; }
};

struct PlayOptions {
  // 0: the first free channel from 2 (streams always use channel 1).
  int channel = 0;
  int loops = 0;  // 0 once, -1 forever
  int fadeIn = 0;  // ms
  std::function<void(bool completed)> onComplete;
};

class Audio {
 public:
  explicit Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

  Sound loadSound(const std::string& path);
  Sound loadStream(const std::string& path);

  // The channel it plays on, or 0 when nothing was played (no free channel,
  // a sound that is not loaded, a bad channel). A sound already on the
  // chosen channel is stopped first.
  int play(const Sound& sound, PlayOptions options = {});
  void stop(int channel);
  void stopAll();
  void setVolume(int channel, double volume);
  double volume(int channel) const;
  bool isChannelActive(int channel) const;
  // First channel from `from` up that plays nothing, or 0.
  int findFreeChannel(int from = 1) const;

  // Runs the completion callbacks that are due; the frame step calls it.
  void deliverCompletions();

  AudioBackend& backend() { return *backend_; }

 private:
  struct Playing {
    bool active = false;
    std::function<void(bool)> onComplete;
  };

  static bool validChannel(int channel) { return channel >= 1 && channel <= kChannelCount; }
  Playing& slot(int channel) { return channels_[static_cast<std::size_t>(channel - 1)]; }
  const Playing& slot(int channel) const { return channels_[static_cast<std::size_t>(channel - 1)]; }
  void collectFinished();
  void endPlay(int channel, bool completed);

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Playing> channels_ = std::vector<Playing>(kChannelCount);
  std::vector<double> volumes_ = std::vector<double>(kChannelCount, 1.0);
  std::vector<std::pair<std::function<void(bool)>, bool>> due_;
};

}  // namespace platform
