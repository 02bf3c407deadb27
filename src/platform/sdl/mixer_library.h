#pragma once

// SDL_mixer, loaded when the audio device is opened rather than with the
// program: with its decoders it pulls in some forty libraries, whose
// loading would otherwise come before the first window.

#include <SDL_mixer.h>

#include <memory>

namespace platform::sdl {

struct MixerLibrary {
  decltype(&Mix_Init) init = nullptr;
  decltype(&Mix_Quit) quit = nullptr;
  decltype(&Mix_OpenAudio) openAudio = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&Mix_ChannelFinished) channelFinished = nullptr;
  decltype(&Mix_HookMusicFinished) hookMusicFinished = nullptr;
  decltype(&Mix_HaltChannel) haltChannel = nullptr;
  decltype(&Mix_HaltMusic) haltMusic = nullptr;
  decltype(&Mix_FreeChunk) freeChunk = nullptr;
  decltype(&Mix_FreeMusic) freeMusic = nullptr;
  decltype(&Mix_LoadMUS) loadMusic = nullptr;
  decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
  decltype(&Mix_FadeInMusic) fadeInMusic = nullptr;
  decltype(&Mix_PlayMusic) playMusic = nullptr;
  decltype(&Mix_FadeInChannelTimed) fadeInChannelTimed = nullptr;
  decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
  decltype(&Mix_Volume) volume = nullptr;
  decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
  decltype(&Mix_Playing) playing = nullptr;
  decltype(&Mix_PlayingMusic) playingMusic = nullptr;

  // Leaves the library loaded for the rest of the run: its decoders keep
  // allocations in their own globals, which an unload would strand, and a
  // second sound start then finds it loaded.
  ~MixerLibrary() = default;
  MixerLibrary() = default;
  MixerLibrary(const MixerLibrary&) = delete;
  MixerLibrary& operator=(const MixerLibrary&) = delete;

  // The library with every function found; null (the reason on stderr)
  // when it or one of them is missing.
  static std::unique_ptr<MixerLibrary> load();

 private:
  void* handle_ = nullptr;
};

}  // namespace platform::sdl
