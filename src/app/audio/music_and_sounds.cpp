/*
 * Turns a music mode or an effect key into calls on the audio service held in the app's
 * AudioState. An effect goes from its table row to a channel and then to a loaded sound, and
 * starts only when it has both; a row with a music level also lowers channel 1 until the effect's
 * completion callback restores it. Game music keeps itself going, as a track that finishes starts
 * another random one from its own callback.
 */
#include "app/audio/music_and_sounds.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/state/app_state.h"

namespace sol {
namespace {

constexpr int kWinChannel = 2;
constexpr int kFirstFirecrackerChannel = 3;
constexpr int kFirstEffectChannel = 2;
constexpr int kMusicFadeInMs = 2000;
constexpr std::array<std::string_view, 4> kGameTracks{"music_1", "music_2", "music_3", "music_4"};

platform::PlayOptions onChannel(int channel, std::function<void(bool)> onComplete = {}) {
  platform::PlayOptions options;
  options.channel = channel;
  options.onComplete = std::move(onComplete);
  return options;
}

// A loop count of 0 plays the track once, so that its completion can start the next one; the menu
// track passes -1 to repeat without end.
platform::PlayOptions musicOptions(int loops, std::function<void(bool)> onComplete = {}) {
  platform::PlayOptions options = onChannel(platform::kMusicChannel, std::move(onComplete));
  options.loops = loops;
  options.fadeIn = kMusicFadeInMs;
  return options;
}

enum class ChannelRule { AnyFree, Win, FirstFreeFromThree };

// One row of the effects table. Key and sound may differ: "start_game" plays the "card_shuffle"
// sound. Without a musicLevel the music keeps its volume and the effect needs no completion
// callback.
struct Effect {
  std::string_view key;
  std::string_view sound;  // a name in the effects table; "" picks a firecracker
  std::optional<double> musicLevel;  // the music's volume while it plays
  ChannelRule channel;
};

constexpr Effect kEffects[] = {
    {"card_tap", "card_tap", std::nullopt, ChannelRule::AnyFree},
    {"card_shuffle", "card_shuffle", std::nullopt, ChannelRule::AnyFree},
    {"card_flip", "card_flip", std::nullopt, ChannelRule::AnyFree},
    {"button_press", "button_press", std::nullopt, ChannelRule::AnyFree},
    {"start_game", "card_shuffle", std::nullopt, ChannelRule::AnyFree},
    {"level_up", "level_up", 0.2, ChannelRule::AnyFree},
    {"lock_unlocked", "lock_unlocked", 0.2, ChannelRule::AnyFree},
    {"star_awarded", "star_awarded", 0.2, ChannelRule::AnyFree},
    {"game_won", "game_won", 0.1, ChannelRule::Win},
    {"reshuffle_ingame", "reshuffle_ingame", 0.1, ChannelRule::AnyFree},
    {"cracker", "", 0.1, ChannelRule::FirstFreeFromThree},
};

const Effect* findEffect(std::string_view key) {
  const auto* found = std::find_if(std::begin(kEffects), std::end(kEffects),
                                   [key](const Effect& effect) { return effect.key == key; });
  return found == std::end(kEffects) ? nullptr : found;
}

// 0 when no channel is free; the win effect replaces whatever plays on its own.
int channelFor(const platform::Audio& audio, ChannelRule rule) {
  switch (rule) {
    case ChannelRule::Win:
      return kWinChannel;
    case ChannelRule::FirstFreeFromThree:
      return audio.findFreeChannel(kFirstFirecrackerChannel);
    case ChannelRule::AnyFree:
      break;
  }
  return audio.findFreeChannel(kFirstEffectChannel);
}

platform::Sound soundFor(App& app, const Effect& effect) {
  if (effect.sound.empty()) {
    // The range includes both ends: two firecrackers give between(0, 1), so the pick is a valid
    // index.
    const int pick = app.random.between(0, static_cast<int>(app.audio.firecrackerSounds.size()) - 1);
    return app.audio.firecrackerSounds.at(static_cast<std::size_t>(pick));
  }
  // The map compares with std::less<>, so a string_view is looked up without building a
  // std::string. A name that is not found gives an empty Sound, which playSound skips as not
  // loaded.
  const auto found = app.audio.effects.find(effect.sound);
  return found == app.audio.effects.end() ? platform::Sound{} : found->second;
}

platform::Sound musicTrack(const App& app, std::string_view name) {
  const auto found = app.audio.musicTracks.find(name);
  return found == app.audio.musicTracks.end() ? platform::Sound{} : found->second;
}

void playRandomTrack(App& app) {
  // Drawn before the screen check, so a call on the winning screen still uses up one number of
  // app.random.
  const int pick = app.random.between(0, static_cast<int>(kGameTracks.size()) - 1);
  if (app.location == Location::winningScreen) {
    return;
  }
  const platform::Sound track = musicTrack(app, kGameTracks.at(static_cast<std::size_t>(pick)));
  app.audio.audio->play(track, musicOptions(0, [&app](bool completed) {
    // A stopped track hands over to whoever stopped it.
    if (completed && app.location != Location::winningScreen) {
      playRandomTrack(app);
    }
  }));
}

void playEffect(App& app, const Effect& effect, int channel, const platform::Sound& sound) {
  platform::Audio& audio = *app.audio.audio;
  if (!effect.musicLevel) {
    audio.play(sound, onChannel(channel));
    return;
  }
  const Settings& settings = app.saved.settings;
  // With music off the channel stands at 0, and setting 0.2 here would make it audible.
  if (settings.music) {
    audio.setVolume(platform::kMusicChannel, *effect.musicLevel);
  }
  // The callback runs the same for a finished and a stopped effect, and reads the settings at that
  // moment, so a switch made meanwhile counts.
  const int played =
      audio.play(sound, onChannel(channel, [&app](bool) { restoreVolumes(app.audio, app.saved.settings); }));
  // A result of 0 is taken as a play that did not start, so the music is brought back at once.
  if (played == 0) {
    restoreVolumes(app.audio, settings);
  }
}

}  // namespace

void playMusic(App& app, std::string_view mode) {
  if (app.audio.audio == nullptr) {
    return;
  }
  swapMusicMute(app.audio, app.saved.settings);
  platform::Audio& audio = *app.audio.audio;
  if (mode == "main") {
    // Stopping first makes the old track's callback see completed as false, so a running random
    // chain ends here instead of starting a further track.
    audio.stop(platform::kMusicChannel);
    audio.play(musicTrack(app, "music_main_menu_2"), musicOptions(-1));
  } else if (mode == "random") {
    audio.stop(platform::kMusicChannel);
    playRandomTrack(app);
  }
}

void pauseMusic(const AudioState& state) {
  if (state.audio != nullptr) {
    state.audio->stop(platform::kMusicChannel);
  }
}

void playSound(App& app, std::string_view key) {
  const Effect* effect = findEffect(key);
  if (!app.saved.settings.sounds || app.audio.audio == nullptr || effect == nullptr) {
    return;
  }
  // Without a free channel or a loaded file nothing plays, and the music
  // is left alone rather than lowered with nothing to bring it back.
  const int channel = channelFor(*app.audio.audio, effect->channel);
  // With no free channel soundFor is not called, so a firecracker that cannot play draws no random
  // number.
  const platform::Sound sound = channel == 0 ? platform::Sound{} : soundFor(app, *effect);
  if (sound.loaded()) {
    playEffect(app, *effect, channel, sound);
  }
}

void swapMusicMute(const AudioState& state, const Settings& settings) {
  if (state.audio != nullptr) {
    state.audio->setVolume(platform::kMusicChannel, settings.music ? 1.0 : 0.0);
  }
}

void swapSoundsMute(const AudioState& state, const Settings& settings) {
  if (state.audio == nullptr) {
    return;
  }
  for (int channel = platform::kMusicChannel + 1; channel <= platform::kChannelCount; ++channel) {
    state.audio->setVolume(channel, settings.sounds ? 1.0 : 0.0);
  }
}

void restoreVolumes(const AudioState& state, const Settings& settings) {
  // With music off nothing is raised, so the end of a lowering effect leaves channel 1 at 0.
  if (state.audio == nullptr || !settings.music) {
    return;
  }
  // Effects switched off while a lowering effect played stay silent.
  state.audio->setVolume(platform::kMusicChannel, 1.0);
  swapSoundsMute(state, settings);
}

}  // namespace sol
