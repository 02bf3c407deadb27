/*
 * Stands in for real output with a table of playing channels and a record of calls. A sound leaves
 * the table through stop(), through finish() or when takeFinishedChannels() finds its end time
 * passed; only the last two queue its channel as finished. Without a clock nothing ends by time.
 */
#include "platform/audio/fake_audio_backend.h"

#include <iostream>

namespace platform {

SoundId FakeAudioBackend::load(const std::string& path, SoundKind) {
  // Recorded before the missing check, so failed loads show up in calls() too.
  calls_.push_back({"load", 0, path, 0, 0, 0});
  if (missing_.contains(path)) {
    std::cerr << "sound not found: " << path << "\n";
    return 0;
  }
  loaded_.push_back(path);
  // The id is the index plus one: the first load gives 1, which keeps 0 for failure.
  return static_cast<SoundId>(loaded_.size());
}

bool FakeAudioBackend::play(int channel, SoundId sound, int loops, int fadeInMilliseconds) {
  if (sound < 1 || sound > static_cast<SoundId>(loaded_.size())) {
    return false;
  }
  const std::string& path = loaded_[static_cast<std::size_t>(sound - 1)];
  calls_.push_back({"play", channel, path, loops, fadeInMilliseconds, 0});
  Active playing{path, -1};
  const auto duration = durations_.find(path);
  if (duration != durations_.end() && loops >= 0 && clock_ != nullptr) {
    // A 50 ms sound with loops 2 plays three times and ends 150 ms from now.
    playing.endsAt = clock_->nowMilliseconds() + duration->second * (loops + 1);
  }
  active_[channel] = playing;
  return true;
}

void FakeAudioBackend::stop(int channel) {
  calls_.push_back({"stop", channel, {}, 0, 0, 0});
  active_.erase(channel);
}

void FakeAudioBackend::setVolume(int channel, double volume) {
  calls_.push_back({"volume", channel, {}, 0, 0, volume});
}

bool FakeAudioBackend::isActive(int channel) const {
  const auto found = active_.find(channel);
  if (found == active_.end()) {
    return false;
  }
  const double endsAt = found->second.endsAt;
  // A sound past its end time is already inactive, even while its entry waits to be collected.
  return endsAt < 0 || clock_ == nullptr || endsAt > clock_->nowMilliseconds();
}

void FakeAudioBackend::finish(int channel) {
  if (active_.erase(channel) > 0) {
    finished_.push_back(channel);
  }
}

std::string FakeAudioBackend::playingOn(int channel) const {
  const auto found = active_.find(channel);
  return found == active_.end() ? "" : found->second.path;
}

void FakeAudioBackend::endDueByClock() {
  if (clock_ == nullptr) {
    return;
  }
  const double now = clock_->nowMilliseconds();
  for (auto at = active_.begin(); at != active_.end();) {
    // Erasing yields the next entry, so the loop steps forward itself only when it keeps one.
    if (at->second.endsAt >= 0 && at->second.endsAt <= now) {
      finished_.push_back(at->first);
      at = active_.erase(at);
    } else {
      ++at;
    }
  }
}

std::vector<int> FakeAudioBackend::takeFinishedChannels() {
  endDueByClock();
  std::vector<int> finished;
  // The swap empties the queue, so an end is reported once.
  finished.swap(finished_);
  return finished;
}

}  // namespace platform
