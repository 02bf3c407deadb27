/*
 * Maps plays onto numbered channels and turns the end of a sound into a queued completion. play()
 * and stop() record an end through endPlay(), which moves the callback into due_, and
 * deliverCompletions() later runs that queue. Ends that the backend reports by itself enter
 * through collectFinished(), which has to run before a channel is stopped or reused.
 */
#include "platform/audio/audio.h"

#include <algorithm>

namespace platform {

Sound Audio::loadSound(const std::string& path) {
  return {backend_->load(path, SoundKind::Whole), SoundKind::Whole, path};
}

Sound Audio::loadStream(const std::string& path) {
  return {backend_->load(path, SoundKind::Stream), SoundKind::Stream, path};
}

int Audio::play(const Sound& sound, PlayOptions options) {
  if (!sound.loaded()) {
    return 0;
  }
  int channel = sound.kind == SoundKind::Stream ? kMusicChannel : options.channel;
  // The search starts at 2 to keep channel 1 for music; when every channel is busy it gives 0,
  // which fails the check below.
  if (channel == 0) {
    channel = findFreeChannel(2);
  }
  if (!validChannel(channel)) {
    return 0;
  }
  // Natural ends are taken first. Otherwise a sound that has just finished would be reported as
  // stopped, and its late report would end the new play.
  collectFinished();
  if (slot(channel).active) {
    backend_->stop(channel);
    endPlay(channel, false);
  }
  if (!backend_->play(channel, sound.id, options.loops, std::max(0, options.fadeIn))) {
    return 0;
  }
  // Filled only once the backend accepts the sound, so a refused play drops its callback uncalled.
  slot(channel) = {true, std::move(options.onComplete)};
  return channel;
}

void Audio::stop(int channel) {
  if (!validChannel(channel)) {
    return;
  }
  collectFinished();
  backend_->stop(channel);
  if (slot(channel).active) {
    endPlay(channel, false);
  }
}

void Audio::stopAll() {
  for (int channel = 1; channel <= kChannelCount; ++channel) {
    stop(channel);
  }
}

void Audio::setVolume(int channel, double volume) {
  if (validChannel(channel)) {
    volumes_[static_cast<std::size_t>(channel - 1)] = std::clamp(volume, 0.0, 1.0);
    backend_->setVolume(channel, volumes_[static_cast<std::size_t>(channel - 1)]);
  }
}

double Audio::volume(int channel) const {
  return validChannel(channel) ? volumes_[static_cast<std::size_t>(channel - 1)] : 0.0;
}

bool Audio::isChannelActive(int channel) const { return validChannel(channel) && backend_->isActive(channel); }

int Audio::findFreeChannel(int from) const {
  for (int channel = std::max(1, from); channel <= kChannelCount; ++channel) {
    if (!isChannelActive(channel)) {
      return channel;
    }
  }
  return 0;
}

void Audio::collectFinished() {
  for (const int channel : backend_->takeFinishedChannels()) {
    if (validChannel(channel) && slot(channel).active) {
      endPlay(channel, true);
    }
  }
}

void Audio::endPlay(int channel, bool completed) {
  Playing& playing = slot(channel);
  if (playing.onComplete) {
    due_.emplace_back(std::move(playing.onComplete), completed);
  }
  playing = {};
}

void Audio::deliverCompletions() {
  collectFinished();
  // Callbacks may play or stop sounds; those completions wait for the next frame.
  auto due = std::move(due_);
  due_.clear();
  for (auto& [callback, completed] : due) {
    callback(completed);
  }
}

}  // namespace platform
