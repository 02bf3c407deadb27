/*
 * Stands in for a sound device by arithmetic alone. Loading measures a file's length and hands out
 * an id, playing turns that length into an end time for the channel, and the later queries compare
 * end times with the clock. A channel stays in the map until it is stopped, replayed or collected
 * as finished.
 */
#include "platform/sdl/silent_audio.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace platform::sdl {
namespace {

std::optional<double> wavDuration(const std::string& path) {
  SDL_AudioSpec spec{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(path.c_str(), &spec, &samples, &length) == nullptr) {
    return std::nullopt;
  }
  SDL_FreeWAV(samples);
  // Bytes per second, for example 44100 x 1 channel x 2 bytes = 88200, so 44100 bytes last 500 ms.
  // A zero rate must be caught before the division.
  const double bytesPerSecond = static_cast<double>(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  if (bytesPerSecond <= 0) {
    return std::nullopt;
  }
  return length / bytesPerSecond * 1000.0;
}

std::optional<double> oggDuration(const std::string& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) {
    return std::nullopt;
  }
  // The -1 asks for the whole file rather than one logical stream; a negative answer is an error
  // code, not a time.
  const double seconds = ov_time_total(&file, -1);
  ov_clear(&file);
  if (seconds < 0) {
    return std::nullopt;
  }
  return seconds * 1000.0;
}

}  // namespace

std::optional<double> soundDurationMilliseconds(const std::string& path) {
  const std::string extension = std::filesystem::path(path).extension().string();
  return extension == ".ogg" ? oggDuration(path) : wavDuration(path);
}

SoundId SilentAudio::load(const std::string& path, SoundKind) {
  const std::optional<double> duration = probe_(path);
  if (!duration) {
    std::cerr << "sound not loaded: " << path << "\n";
    return 0;
  }
  durations_.push_back(*duration);
  // Ids are the position plus one, which leaves 0 free to mean a failed load.
  return static_cast<SoundId>(durations_.size());
}

bool SilentAudio::play(int channel, SoundId sound, int loops, int) {
  if (sound < 1 || sound > static_cast<SoundId>(durations_.size()) || channel < 1 || channel > kChannelCount) {
    return false;
  }
  const double duration = durations_[static_cast<std::size_t>(sound - 1)];
  // The loop count is of repeats after the first playing: 500 ms with loops = 2 ends 1500 ms from
  // now. A negative count goes on until stopped.
  endsAt_[channel] = loops < 0 ? kNever : now() + duration * (loops + 1);
  return true;
}

bool SilentAudio::isActive(int channel) const {
  const auto found = endsAt_.find(channel);
  // kNever is -1 and would look long past, so it is tested before the comparison with the clock.
  return found != endsAt_.end() && (found->second == kNever || found->second > now());
}

std::vector<int> SilentAudio::takeFinishedChannels() {
  std::vector<std::pair<double, int>> ended;  // (end time, channel)
  for (auto at = endsAt_.begin(); at != endsAt_.end();) {
    if (at->second != kNever && at->second <= now()) {
      ended.emplace_back(at->second, at->first);
      // Erasing makes sure each ending is reported once; erase() returns the next entry, so the
      // loop must not step again.
      at = endsAt_.erase(at);
    } else {
      ++at;
    }
  }
  // Orders by end time, so completions are handled as they would have happened; equal times go by
  // channel number.
  std::sort(ended.begin(), ended.end());
  std::vector<int> channels;
  for (const auto& [time, channel] : ended) {
    channels.push_back(channel);
  }
  return channels;
}

}  // namespace platform::sdl
