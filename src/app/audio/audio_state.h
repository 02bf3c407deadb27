#pragma once

// What the music-and-sounds module keeps: the audio service it plays
// through and the handles of every loaded sound file. Until the sounds are
// loaded (`audio` is null) every operation does nothing.

#include <array>
#include <functional>
#include <map>
#include <string>

#include "platform/audio/audio.h"

namespace sol {

struct AudioState {
  platform::Audio* audio = nullptr;
  // "music_main_menu_2" (whole) and "music_1" to "music_4" (streamed).
  std::map<std::string, platform::Sound, std::less<>> musicTracks;
  // "firecracker_1" and "firecracker_3".
  std::array<platform::Sound, 2> firecrackerSounds;
  // The nine other effects by file name ("card_tap", "game_won", ...).
  std::map<std::string, platform::Sound, std::less<>> effects;
};

}  // namespace sol
