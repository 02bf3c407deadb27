/*
 * Plays sounds through the SDL_mixer functions that MixerLibrary looks up at run time. open()
 * starts the device, publishes the new object's queue in openQueue and only then installs the end
 * hooks; the destructor begins by removing those hooks. Loaded sounds sit in a vector whose
 * positions give the ids, and play() looks an id up and takes the music or the chunk path. Starts
 * and stops run inside haltOwnChannel, so that a sound being replaced is not taken for one that
 * ran out.
 */
#include "platform/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/sdl/mixer_library.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iostream>

namespace platform::sdl {
namespace {

// Where SDL_mixer's end hooks report; set while a MixerAudio is open.
std::atomic<CompletionQueue*> openQueue{nullptr};

// SDL_mixer may call this from its audio thread, hence the atomic pointer. Mixer channel 0 is
// reported as channel 1.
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

bool openDevice(const MixerLibrary& mix) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::cerr << "audio unavailable: " << SDL_GetError() << "\n";
    return false;
  }
  // The result is a set of bits for the decoders that are ready, so the Ogg bit is tested alone.
  // Without it the device is still opened, for sounds in other formats.
  if ((mix.init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    std::cerr << "Ogg Vorbis playback unavailable: " << Mix_GetError() << "\n";
  }
  if (mix.openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::cerr << "audio device not opened: " << Mix_GetError() << "\n";
    mix.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // SDL_mixer starts with 8 channels and would refuse to play on higher ones.
  mix.allocateChannels(kChannelCount);
  return true;
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open() {
  if (openQueue.load() != nullptr) {
    std::cerr << "audio device already in use by this run\n";
    return nullptr;
  }
  std::unique_ptr<MixerLibrary> library = MixerLibrary::load();
  if (!library || !openDevice(*library)) {
    return nullptr;
  }
  std::unique_ptr<MixerAudio> audio(new MixerAudio(std::move(library)));
  // Published before the hooks, which drop an end when they find no queue. The address holds
  // because moving the unique_ptr does not move the object.
  openQueue.store(&audio->queue_);
  audio->mix_->channelFinished(onChannelEnded);
  audio->mix_->hookMusicFinished(onMusicEnded);
  return audio;
}

MixerAudio::MixerAudio(std::unique_ptr<MixerLibrary> mix) : mix_(std::move(mix)) {}

MixerAudio::~MixerAudio() {
  // The hooks go first, or the halts below would report ends into a queue about to be destroyed.
  mix_->channelFinished(nullptr);
  mix_->hookMusicFinished(nullptr);
  openQueue.store(nullptr);
  mix_->haltChannel(-1);
  mix_->haltMusic();
  for (const Loaded& sound : sounds_) {
    mix_->freeChunk(sound.chunk);
    mix_->freeMusic(sound.music);
  }
  mix_->closeAudio();
  mix_->quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundId MixerAudio::load(const std::string& path, SoundKind kind) {
  Loaded sound;
  if (kind == SoundKind::Stream) {
    sound.music = mix_->loadMusic(path.c_str());
  } else {
    // The 1 makes SDL_mixer close the file, even when decoding fails. A file that cannot be opened
    // gives a null chunk too.
    sound.chunk = mix_->loadWavRw(SDL_RWFromFile(path.c_str(), "rb"), 1);
  }
  if (sound.chunk == nullptr && sound.music == nullptr) {
    std::cerr << "sound not loaded: " << path << " (" << Mix_GetError() << ")\n";
    return 0;
  }
  sounds_.push_back(sound);
  // Ids start at 1, since 0 means failure: the third sound gets id 3 and sits at index 2. Entries
  // stay until the destructor, so ids remain valid.
  return static_cast<SoundId>(sounds_.size());
}

// The pointer leads into sounds_, so a later load() may invalidate it.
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
    // A stream asked for on another channel is refused before anything is halted.
    return channel == kMusicChannel && playMusic(loaded->music, loops, fadeInMilliseconds);
  }
  return playChunk(channel, loaded->chunk, loops, fadeInMilliseconds);
}

bool MixerAudio::playMusic(_Mix_Music* music, int loops, int fadeInMilliseconds) {
  int result = 0;
  // Starting music ends what played on channel 1 before, which is no finish.
  haltOwnChannel(queue_, kMusicChannel, [&] {
    mix_->haltChannel(mixerChannel(kMusicChannel));
    mix_->haltMusic();
    result = fadeInMilliseconds > 0 ? mix_->fadeInMusic(music, musicPlays(loops), fadeInMilliseconds)
                                    : mix_->playMusic(music, musicPlays(loops));
  });
  if (result != 0) {
    std::cerr << "music not played: " << Mix_GetError() << "\n";
  }
  return result == 0;
}

bool MixerAudio::playChunk(int channel, Mix_Chunk* chunk, int loops, int fadeInMilliseconds) {
  int played = -1;
  haltOwnChannel(queue_, channel, [&] {
    if (channel == kMusicChannel) {
      // Music plays outside the mixer channels, so a chunk started on channel 1 would not replace
      // it.
      mix_->haltMusic();
    }
    const int target = mixerChannel(channel);
    // Chunk loops already count repeats: 2 gives three plays. The last -1 sets no time limit.
    played = fadeInMilliseconds > 0 ? mix_->fadeInChannelTimed(target, chunk, loops, fadeInMilliseconds, -1)
                                    : mix_->playChannelTimed(target, chunk, loops, -1);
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
      mix_->haltMusic();
    }
    mix_->haltChannel(mixerChannel(channel));
  });
}

void MixerAudio::setVolume(int channel, double volume) {
  if (channel < 1 || channel > kChannelCount) {
    return;
  }
  // MIX_MAX_VOLUME is 128, so 0.3 gives 38.4 and then 38. The clamp also keeps out negative
  // levels, which SDL_mixer takes as a query.
  const auto level = static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
  mix_->volume(mixerChannel(channel), level);
  if (channel == kMusicChannel) {
    mix_->volumeMusic(level);
  }
}

bool MixerAudio::isActive(int channel) const {
  if (channel < 1 || channel > kChannelCount) {
    return false;
  }
  return mix_->playing(mixerChannel(channel)) != 0 || (channel == kMusicChannel && mix_->playingMusic() != 0);
}

std::vector<int> MixerAudio::takeFinishedChannels() { return queue_.take(); }

}  // namespace platform::sdl
