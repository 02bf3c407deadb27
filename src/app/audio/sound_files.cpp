/*
 * Fills an AudioState from a fixed table of sound files: each row is resolved to a path in the
 * resource folder, loaded whole or as a stream, and stored where its slot says. The names become
 * the map keys that playback looks up, so a renamed row must be renamed there too.
 */
#include <string>
#include <string_view>

#include "app/audio/music_and_sounds.h"

namespace sol {
namespace {

enum class Slot { Music, Firecracker, Effect };

struct SoundFile {
  std::string_view name;
  std::string_view file;  // under "sounds/"
  platform::SoundKind kind;
  Slot slot;
};

using enum platform::SoundKind;

// The menu track is loaded whole so that it can loop without a gap; the
// game tracks are streamed.
constexpr SoundFile kSoundFiles[] = {
    {"music_main_menu_2", "music_main_menu_2.ogg", Whole, Slot::Music},
    {"music_1", "music_1.ogg", Stream, Slot::Music},
    {"music_2", "music_2.ogg", Stream, Slot::Music},
    {"music_3", "music_3.ogg", Stream, Slot::Music},
    {"music_4", "music_4.ogg", Stream, Slot::Music},
    {"card_tap", "card_tap.wav", Whole, Slot::Effect},
    {"card_shuffle", "card_shuffle.wav", Whole, Slot::Effect},
    {"card_flip", "card_flip.wav", Whole, Slot::Effect},
    {"button_press", "button_press.wav", Whole, Slot::Effect},
    {"game_won", "game_won.ogg", Whole, Slot::Effect},
    {"reshuffle_ingame", "reshuffle_ingame.ogg", Whole, Slot::Effect},
    {"level_up", "level_up.wav", Whole, Slot::Effect},
    {"lock_unlocked", "lock_unlocked.ogg", Whole, Slot::Effect},
    {"star_awarded", "star_awarded.wav", Whole, Slot::Effect},
    {"firecracker_1", "firecracker_1.wav", Whole, Slot::Firecracker},
    {"firecracker_3", "firecracker_3.wav", Whole, Slot::Firecracker},
};

platform::Sound load(platform::Audio& audio, const platform::Storage& storage, const SoundFile& file) {
  const std::string path = storage.resourcePath("sounds/" + std::string(file.file)).string();
  return file.kind == Stream ? audio.loadStream(path) : audio.loadSound(path);
}

}  // namespace

void loadMusicAndSounds(AudioState& state, platform::Audio& audio, const platform::Storage& storage) {
  // Drops the handles of an earlier load, so that a second call starts from an empty state.
  state = {};
  // From here on the module counts as loaded. Only the address is kept, so the audio service must
  // outlive the state.
  state.audio = &audio;
  std::size_t firecracker = 0;
  for (const SoundFile& file : kSoundFiles) {
    platform::Sound sound = load(audio, storage, file);
    const std::string name(file.name);
    switch (file.slot) {
      case Slot::Music:
        state.musicTracks[name] = std::move(sound);
        break;
      case Slot::Firecracker:
        // Firecrackers are kept by position, in table order. A third row would make at() throw
        // unless the array of 2 grows with it.
        state.firecrackerSounds.at(firecracker++) = std::move(sound);
        break;
      case Slot::Effect:
        state.effects[name] = std::move(sound);
        break;
    }
  }
}

}  // namespace sol
