#pragma once

// A recording audio backend for tests and headless runs. It logs every call
// and ends sounds either when a test calls finish(channel) or, for sounds
// given a duration, when the clock passes it (looping sounds never end).

#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/clock/frame_clock.h"

namespace platform {

class FakeAudioBackend final : public AudioBackend {
 public:
  struct Call {
    std::string what;  // "load", "play", "stop", "volume"
    int channel = 0;
    std::string path;
    int loops = 0;
    int fadeIn = 0;
    double volume = 0;
  };

  explicit FakeAudioBackend(const FrameClock* clock = nullptr) : clock_(clock) {}
  // The clock that ends sounds with a duration.
  void setClock(const FrameClock* clock) { clock_ = clock; }

  // Sounds at this path last this long (ms) per play.
  void setDuration(const std::string& path, double milliseconds) { durations_[path] = milliseconds; }
  // Paths that fail to load.
  void setMissing(const std::string& path) { missing_[path] = true; }
  // Ends the channel's sound as if it had played to its end.
  void finish(int channel);

  const std::vector<Call>& calls() const { return calls_; }
  // The path playing on a channel ("" when none).
  std::string playingOn(int channel) const;

  SoundId load(const std::string& path, SoundKind kind) override;
  bool play(int channel, SoundId sound, int loops, int fadeInMilliseconds) override;
  void stop(int channel) override;
  void setVolume(int channel, double volume) override;
  bool isActive(int channel) const override;
  std::vector<int> takeFinishedChannels() override;

 private:
  struct Active {
    std::string path;
    double endsAt = -1;  // ms; -1 never by itself
  };

  void endDueByClock();

  const FrameClock* clock_;
  std::map<std::string, double> durations_;
  std::map<std::string, bool> missing_;
  std::vector<std::string> loaded_;  // SoundId - 1 -> path
  std::map<int, Active> active_;
  std::vector<int> finished_;
  std::vector<Call> calls_;
};

}  // namespace platform
