/*
 * Fills a table of SDL_mixer function pointers from the shared library, so that the program need
 * not link against it. load() opens the library and looks up one name after another through
 * find(), handing out the table only when it is complete. Callers can therefore use its pointers
 * without testing them for null.
 */
#include "platform/sdl/mixer_library.h"

#include <SDL.h>

#include <iostream>

namespace platform::sdl {
namespace {

constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

// Function is deduced from the member passed in, whose type comes from SDL_mixer.h. Nothing checks
// at run time that the name and the member belong together, so a wrong pair would compile and fail
// when called.
template <typename Function>
bool find(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(SDL_LoadFunction(handle, name));
  if (function == nullptr) {
    std::cerr << "audio unavailable: " << kLibraryName << " has no " << name << "\n";
  }
  return function != nullptr;
}

}  // namespace

std::unique_ptr<MixerLibrary> MixerLibrary::load() {
  auto library = std::make_unique<MixerLibrary>();
  library->handle_ = SDL_LoadObject(kLibraryName);
  if (library->handle_ == nullptr) {
    std::cerr << "audio unavailable: " << SDL_GetError() << "\n";
    return nullptr;
  }
  void* h = library->handle_;
  MixerLibrary& m = *library;
  // The chain stops at the first missing name, so one message is printed. Mix_GetError needs no
  // entry, being a macro for SDL_GetError.
  const bool complete =
      find(h, "Mix_Init", m.init) && find(h, "Mix_Quit", m.quit) && find(h, "Mix_OpenAudio", m.openAudio) &&
      find(h, "Mix_CloseAudio", m.closeAudio) && find(h, "Mix_AllocateChannels", m.allocateChannels) &&
      find(h, "Mix_ChannelFinished", m.channelFinished) && find(h, "Mix_HookMusicFinished", m.hookMusicFinished) &&
      find(h, "Mix_HaltChannel", m.haltChannel) && find(h, "Mix_HaltMusic", m.haltMusic) &&
      find(h, "Mix_FreeChunk", m.freeChunk) && find(h, "Mix_FreeMusic", m.freeMusic) &&
      find(h, "Mix_LoadMUS", m.loadMusic) && find(h, "Mix_LoadWAV_RW", m.loadWavRw) &&
      find(h, "Mix_FadeInMusic", m.fadeInMusic) && find(h, "Mix_PlayMusic", m.playMusic) &&
      find(h, "Mix_FadeInChannelTimed", m.fadeInChannelTimed) &&
      find(h, "Mix_PlayChannelTimed", m.playChannelTimed) && find(h, "Mix_Volume", m.volume) &&
      find(h, "Mix_VolumeMusic", m.volumeMusic) && find(h, "Mix_Playing", m.playing) &&
      find(h, "Mix_PlayingMusic", m.playingMusic);
  if (!complete) {
    return nullptr;
  }
  return library;
}

}  // namespace platform::sdl
