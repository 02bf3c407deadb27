#pragma once

// The audio backend used when no audio device can be opened: it plays
// nothing but keeps time, so a sound "ends" when it would have ended (by the
// file's length and the loop count, on the frame clock) and the app's
// completion logic runs as with sound.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/clock/frame_clock.h"

namespace platform::sdl {

// Playing time of a WAV or Ogg Vorbis file in milliseconds; nothing when it
// cannot be read.
std::optional<double> soundDurationMilliseconds(const std::string& path);

class SilentAudio final : public AudioBackend {
 public:
  using DurationProbe = std::function<std::optional<double>(const std::string& path)>;

  explicit SilentAudio(DurationProbe probe = soundDurationMilliseconds) : probe_(std::move(probe)) {}
  // The clock sounds end by; until it is set, sounds end at the next check.
  void setClock(const FrameClock* clock) { clock_ = clock; }

  SoundId load(const std::string& path, SoundKind kind) override;
  bool play(int channel, SoundId sound, int loops, int fadeInMilliseconds) override;
  void stop(int channel) override { endsAt_.erase(channel); }
  void setVolume(int, double) override {}
  bool isActive(int channel) const override;
  std::vector<int> takeFinishedChannels() override;

 private:
  static constexpr double kNever = -1;
  double now() const { return clock_ != nullptr ? clock_->nowMilliseconds() : 0; }

  DurationProbe probe_;
  const FrameClock* clock_ = nullptr;
  std::vector<double> durations_;  // SoundId - 1 -> ms
  std::map<int, double> endsAt_;   // channel -> ms, or kNever
};

}  // namespace platform::sdl
