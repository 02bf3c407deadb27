#pragma once

// Music and sound effects. Channel 1 carries the music; the win effect
// takes channel 2, the firecrackers the first free channel from 3, every
// other effect any free channel from 2. The `music` setting only sets the
// music channel's volume (the music keeps running); the `sounds` setting
// decides whether an effect starts at all. Effects that mark an event lower
// the music while they play.

#include <string_view>

#include "app/audio/audio_state.h"
#include "platform/audio/audio.h"
#include "platform/storage/storage.h"
#include "records/settings.h"

namespace sol {

struct App;

// Loads every sound file from the resource folder's "sounds/" and binds
// the module to `audio`. A file that does not load stays silent.
void loadMusicAndSounds(AudioState& state, platform::Audio& audio, const platform::Storage& storage);

// "main": the menu track, looping, on channel 1. "random": an endless chain
// of random game tracks (none on the winning screen). Any other mode only
// applies the music setting.
void playMusic(App& app, std::string_view mode);
// Stops channel 1.
void pauseMusic(const AudioState& state);
// Plays the effect of a key ("card_tap", "game_won", "cracker", ...); an
// unknown key does nothing.
void playSound(App& app, std::string_view key);

// Channel 1's volume by the `music` setting.
void swapMusicMute(const AudioState& state, const Settings& settings);
// Channels 2 to 32 by the `sounds` setting.
void swapSoundsMute(const AudioState& state, const Settings& settings);
// Brings the music back after a lowering effect, keeping both settings.
void restoreVolumes(const AudioState& state, const Settings& settings);

}  // namespace sol
