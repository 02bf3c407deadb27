/*
 * Sounds are loaded into a table, played by their id and halted on numbered channels, with
 * SDL_mixer doing the mixing. Opening starts the device, publishes the completion queue and then
 * installs the end hooks; the destructor takes this down with the hooks first. A channel that runs
 * out reaches the queue through a hook, and the caller collects it from there. Playing and
 * stopping make their halts inside haltOwnChannel, which keeps them apart from natural ends.
 */
#include "platform/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iostream>

namespace platform::sdl {
namespace {

// Where SDL_mixer's end hooks report; set while a MixerAudio is open.
std::atomic<CompletionQueue*> openQueue{nullptr};

// SDL_mixer may call this from its audio thread, which is why the queue pointer is atomic. Mixer
// channel 0 is reported as channel 1.
void onChannelEnded(int mixerChannel) {
  if (CompletionQueue* queue = openQueue.load()) {
    queue->reportEnded(mixerChannel + 1);
  }
}

void onMusicEnded() {
  if (CompletionQueue* queue = openQueue.load()) {
    queue->reportEnded(kMusicChannel);
  }
}

int mixerChannel(int channel) { return channel - 1; }

// Our loops count repeats; Mix_Music counts plays (0 and 1 both play once).
int musicPlays(int loops) { return loops < 0 ? -1 : loops + 1; }

bool openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::cerr << "audio unavailable: " << SDL_GetError() << "\n";
    return false;
  }
  // Missing Ogg support is not fatal: the message is printed and the device still opens for other
  // formats.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    std::cerr << "Ogg Vorbis playback unavailable: " << Mix_GetError() << "\n";
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::cerr << "audio device not opened: " << Mix_GetError() << "\n";
    // A failed open undoes the earlier steps, so no audio subsystem stays running without an
    // owner.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // SDL_mixer starts with fewer channels than kChannelCount, and the higher ones could not play
  // without this.
  Mix_AllocateChannels(kChannelCount);
  return true;
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open() {
  // This check comes before the device is touched, because a second instance would take over the
  // hooks of the first.
  if (openQueue.load() != nullptr) {
    std::cerr << "audio device already in use by this run\n";
    return nullptr;
  }
  if (!openDevice()) {
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<MixerAudio> audio(new MixerAudio());
  // The queue is in place before the hooks are installed, so the first end reported already has
  // somewhere to go.
  openQueue.store(&audio->queue_);
  Mix_ChannelFinished(onChannelEnded);
  Mix_HookMusicFinished(onMusicEnded);
  return audio;
}

MixerAudio::~MixerAudio() {
  // The hooks go first so that the halts below report nothing to a queue about to be destroyed.
  // Sounds are freed after the halts and before the device closes.
  Mix_ChannelFinished(nullptr);
  Mix_HookMusicFinished(nullptr);
  openQueue.store(nullptr);
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (const Loaded& sound : sounds_) {
    // Each entry holds either a chunk or music; the other pointer is null, which SDL_mixer's free
    // functions accept.
    Mix_FreeChunk(sound.chunk);
    Mix_FreeMusic(sound.music);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundId MixerAudio::load(const std::string& path, SoundKind kind) {
  Loaded sound;
  if (kind == SoundKind::Stream) {
    sound.music = Mix_LoadMUS(path.c_str());
  } else {
    sound.chunk = Mix_LoadWAV(path.c_str());
  }
  if (sound.chunk == nullptr && sound.music == nullptr) {
    std::cerr << "sound not loaded: " << path << " (" << Mix_GetError() << ")\n";
    return 0;
  }
  sounds_.push_back(sound);
  // The id is the new size of the table, so the first sound gets 1 and sits at index 0. That
  // leaves 0 free to mean a failed load, and ids stay valid because entries are not removed before
  // destruction.
  return static_cast<SoundId>(sounds_.size());
}

const MixerAudio::Loaded* MixerAudio::find(SoundId sound) const {
  if (sound < 1 || sound > static_cast<SoundId>(sounds_.size())) {
    return nullptr;
  }
  return &sounds_[static_cast<std::size_t>(sound - 1)];
}

bool MixerAudio::play(int channel, SoundId sound, int loops, int fadeInMilliseconds) {
  const Loaded* loaded = find(sound);
  if (loaded == nullptr || channel < 1 || channel > kChannelCount) {
    return false;
  }
  if (loaded->music != nullptr) {
    // A stream plays on the music channel only; asking for it on channel 2 returns false and halts
    // nothing.
    return channel == kMusicChannel && playMusic(loaded->music, loops, fadeInMilliseconds);
  }
  return playChunk(channel, loaded->chunk, loops, fadeInMilliseconds);
}

bool MixerAudio::playMusic(_Mix_Music* music, int loops, int fadeInMilliseconds) {
  int result = 0;
  // Starting music ends what played on channel 1 before, which is no finish.
  haltOwnChannel(queue_, kMusicChannel, [&] {
    Mix_HaltChannel(mixerChannel(kMusicChannel));
    Mix_HaltMusic();
    result = fadeInMilliseconds > 0 ? Mix_FadeInMusic(music, musicPlays(loops), fadeInMilliseconds)
                                    : Mix_PlayMusic(music, musicPlays(loops));
  });
  if (result != 0) {
    std::cerr << "music not played: " << Mix_GetError() << "\n";
  }
  return result == 0;
}

bool MixerAudio::playChunk(int channel, Mix_Chunk* chunk, int loops, int fadeInMilliseconds) {
  // Stays -1 unless the mixer returns the channel it started, so a negative value means failure.
  int played = -1;
  haltOwnChannel(queue_, channel, [&] {
    if (channel == kMusicChannel) {
      Mix_HaltMusic();
    }
    const int target = mixerChannel(channel);
    // Mix_PlayChannel counts repeats just as loops does, so the value passes unchanged, unlike in
    // playMusic.
    played = fadeInMilliseconds > 0 ? Mix_FadeInChannel(target, chunk, loops, fadeInMilliseconds)
                                    : Mix_PlayChannel(target, chunk, loops);
  });
  if (played < 0) {
    std::cerr << "sound not played on channel " << channel << ": " << Mix_GetError() << "\n";
  }
  return played >= 0;
}

void MixerAudio::stop(int channel) {
  if (channel < 1 || channel > kChannelCount) {
    return;
  }
  haltOwnChannel(queue_, channel, [&] {
    if (channel == kMusicChannel) {
      Mix_HaltMusic();
    }
    Mix_HaltChannel(mixerChannel(channel));
  });
}

void MixerAudio::setVolume(int channel, double volume) {
  if (channel < 1 || channel > kChannelCount) {
    return;
  }
  // Clamping comes before scaling, so 1.5 gives MIX_MAX_VOLUME and a negative volume gives 0. With
  // a maximum of 128, a volume of 0.5 becomes level 64.
  const auto level = static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
  Mix_Volume(mixerChannel(channel), level);
  // Channel 1 has two volumes in the mixer, and setting both keeps the level when a stream
  // replaces a whole sound.
  if (channel == kMusicChannel) {
    Mix_VolumeMusic(level);
  }
}

bool MixerAudio::isActive(int channel) const {
  if (channel < 1 || channel > kChannelCount) {
    return false;
  }
  return Mix_Playing(mixerChannel(channel)) != 0 || (channel == kMusicChannel && Mix_PlayingMusic() != 0);
}

std::vector<int> MixerAudio::takeFinishedChannels() { return queue_.take(); }

}  // namespace platform::sdl
