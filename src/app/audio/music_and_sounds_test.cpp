/*
 * Checks the audio module on a headless platform whose fake audio backend records its calls and
 * can end a sound on demand. The tests start effects or music, then compare the recorded plays,
 * the file now on a channel and the channel volumes. Completion callbacks get their turn when a
 * frame is advanced, so tests that end a sound do that before looking at what follows from it.
 */
#include "app/audio/music_and_sounds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/state/app_state.h"
#include "app/state/quiet_hooks.h"
#include "platform/headless/headless.h"

namespace sol {
namespace {

constexpr const char* kAllKeys[] = {"card_tap", "card_shuffle", "card_flip",     "button_press",
                                    "start_game", "level_up",   "lock_unlocked", "star_awarded",
                                    "game_won",   "reshuffle_ingame", "cracker"};

class MusicAndSounds : public ::testing::Test {
 protected:
  void SetUp() override { loadMusicAndSounds(app.audio, audio(), run.platform().storage()); }

  platform::Audio& audio() { return run.platform().audio(); }
  platform::FakeAudioBackend& fake() { return run.fakeAudio(); }
  void nextFrame() { run.advanceFrames(1); }

  static std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }
  std::string fileOn(int channel) { return fileName(fake().playingOn(channel)); }

  // The plays the backend was asked for, as file names, on one channel.
  std::vector<std::string> playsOn(int channel) {
    std::vector<std::string> files;
    for (const auto& call : fake().calls()) {
      if (call.what == "play" && call.channel == channel) {
        files.push_back(fileName(call.path));
      }
    }
    return files;
  }
  std::size_t playCount() {
    std::size_t count = 0;
    for (int channel = 1; channel <= platform::kChannelCount; ++channel) {
      count += playsOn(channel).size();
    }
    return count;
  }
  // Fills the channels from first to last, both included, through the audio service itself, so
  // that no effect rule or volume change is involved.
  void occupy(int from, int to) {
    for (int channel = from; channel <= to; ++channel) {
      platform::PlayOptions options;
      options.channel = channel;
      audio().play(app.audio.effects.at("card_tap"), options);
    }
  }

  // Members are built in declaration order: app uses the platform of run and the links of quiet,
  // so it has to stay last.
  platform::headless::Headless run;
  QuietHooks quiet;
  App app{run.platform().random(), quiet.links()};
};

TEST_F(MusicAndSounds, EachKeyPlaysItsSoundOnItsChannelAndLowersTheMusic) {
  struct Case {
    const char* key;
    const char* file;
    int channel;
    double musicVolume;
  };
  // Channel 3 is busy: effects that take any free channel get 2 (never the
  // music's 1), firecrackers skip 2 and take the next free one from 3.
  const Case cases[] = {
      {"card_tap", "card_tap.wav", 2, 1.0},
      {"card_shuffle", "card_shuffle.wav", 2, 1.0},
      {"card_flip", "card_flip.wav", 2, 1.0},
      {"button_press", "button_press.wav", 2, 1.0},
      {"start_game", "card_shuffle.wav", 2, 1.0},
      {"level_up", "level_up.wav", 2, 0.2},
      {"lock_unlocked", "lock_unlocked.ogg", 2, 0.2},
      {"star_awarded", "star_awarded.wav", 2, 0.2},
      {"game_won", "game_won.ogg", 2, 0.1},
      {"reshuffle_ingame", "reshuffle_ingame.ogg", 2, 0.1},
      {"cracker", "firecracker_", 4, 0.1},
  };
  occupy(3, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    playSound(app, c.key);
    // Finding the text at position 0 makes this a prefix test, so "firecracker_" accepts either
    // firecracker file.
    EXPECT_EQ(fileOn(c.channel).rfind(c.file, 0), 0u) << fileOn(c.channel);
    EXPECT_DOUBLE_EQ(audio().volume(1), c.musicVolume);
    // Stopping frees the channel for the next row, and the frame lets the callback restore the
    // music.
    audio().stop(c.channel);
    nextFrame();
    EXPECT_DOUBLE_EQ(audio().volume(1), 1.0);
  }
}

TEST_F(MusicAndSounds, UnknownKeyPlaysNothing) {
  playSound(app, "applause");
  EXPECT_EQ(playCount(), 0u);
}

TEST_F(MusicAndSounds, CrackerPicksEitherFirecracker) {
  std::set<std::string> heard;
  for (int i = 0; i < 20; ++i) {
    // Channel 3 is freed after each round, so the next cracker lands there again and not on 4.
    playSound(app, "cracker");
    heard.insert(fileOn(3));
    audio().stop(3);
  }
  EXPECT_EQ(heard, (std::set<std::string>{"firecracker_1.wav", "firecracker_3.wav"}));
}

TEST_F(MusicAndSounds, WinEffectReplacesWhatPlaysOnChannelTwo) {
  playSound(app, "card_tap");
  playSound(app, "game_won");
  // The second win effect starts on channel 2 although the first still plays there; a search for a
  // free channel would have given 3.
  playSound(app, "game_won");
  EXPECT_EQ(playsOn(2), (std::vector<std::string>{"card_tap.wav", "game_won.ogg", "game_won.ogg"}));
  EXPECT_EQ(fileOn(2), "game_won.ogg");
}

TEST_F(MusicAndSounds, MusicStaysLoweredUntilTheEffectEnds) {
  playMusic(app, "main");
  playSound(app, "star_awarded");
  // Ten frames pass without the sound ending, which shows that the level comes back on completion
  // and not after some time.
  run.advanceFrames(10);
  EXPECT_DOUBLE_EQ(audio().volume(1), 0.2);
  fake().finish(2);
  nextFrame();
  EXPECT_DOUBLE_EQ(audio().volume(1), 1.0);
  EXPECT_EQ(fileOn(1), "music_main_menu_2.ogg");
}

TEST_F(MusicAndSounds, EffectsMutedMeanwhileStayMutedWhenTheLoweringEffectEnds) {
  playSound(app, "game_won");
  app.saved.settings.sounds = false;
  // Switched off while game_won still runs, so the restore that follows must raise channel 1 and
  // yet keep channels 2 to 32 at 0.
  swapSoundsMute(app.audio, app.saved.settings);
  fake().finish(2);
  nextFrame();
  EXPECT_DOUBLE_EQ(audio().volume(1), 1.0);
  for (int channel = 2; channel <= platform::kChannelCount; ++channel) {
    EXPECT_DOUBLE_EQ(audio().volume(channel), 0.0) << channel;
  }
}

TEST_F(MusicAndSounds, MusicIsNotLoweredWhenTheEffectCannotPlay) {
  // Channel 2 stays free here, yet the cracker finds nothing because it searches from 3. Once 2 is
  // taken as well, level_up has no channel either.
  occupy(3, platform::kChannelCount);
  playSound(app, "cracker");
  EXPECT_DOUBLE_EQ(audio().volume(1), 1.0);
  occupy(2, 2);
  playSound(app, "level_up");
  EXPECT_DOUBLE_EQ(audio().volume(1), 1.0);
  EXPECT_EQ(playsOn(2), (std::vector<std::string>{"card_tap.wav"}));
}

TEST_F(MusicAndSounds, MissingFileIsSilentAndLeavesTheMusicAlone) {
  // The file has to be marked missing before the second load, which replaces the handles loaded by
  // SetUp.
  fake().setMissing(run.platform().storage().resourcePath("sounds/level_up.wav").string());
  loadMusicAndSounds(app.audio, audio(), run.platform().storage());
  playSound(app, "level_up");
  EXPECT_EQ(playCount(), 0u);
  EXPECT_DOUBLE_EQ(audio().volume(1), 1.0);
}

TEST_F(MusicAndSounds, SoundsOffPlaysNoEffectAndNeverLowersTheMusic) {
  app.saved.settings.sounds = false;
  for (const char* key : kAllKeys) {
    playSound(app, key);
  }
  EXPECT_EQ(playCount(), 0u);
  EXPECT_DOUBLE_EQ(audio().volume(1), 1.0);
}

TEST_F(MusicAndSounds, MusicOffRunsTheTrackSilentlyUntilSwitchedOn) {
  app.saved.settings.music = false;
  playMusic(app, "main");
  EXPECT_EQ(fileOn(1), "music_main_menu_2.ogg");
  EXPECT_DOUBLE_EQ(audio().volume(1), 0.0);

  playSound(app, "level_up");
  // The end of a lowering effect must not switch on music that the settings turned off.
  fake().finish(2);
  nextFrame();
  EXPECT_DOUBLE_EQ(audio().volume(1), 0.0);

  app.saved.settings.music = true;
  swapMusicMute(app.audio, app.saved.settings);
  EXPECT_DOUBLE_EQ(audio().volume(1), 1.0);
  // One play in all: the track was already running at volume 0, so switching music on only raises
  // the volume.
  EXPECT_EQ(playsOn(1).size(), 1u);
}

TEST_F(MusicAndSounds, MenuTrackLoopsWithAFadeIn) {
  playMusic(app, "random");
  playMusic(app, "main");
  const auto& last = fake().calls().back();
  EXPECT_EQ(last.what, "play");
  EXPECT_EQ(last.channel, 1);
  EXPECT_EQ(fileName(last.path), "music_main_menu_2.ogg");
  EXPECT_EQ(last.loops, -1);
  EXPECT_EQ(last.fadeIn, 2000);
}

TEST_F(MusicAndSounds, GameTracksFollowTheRandomSourceAndChainWhenTheyFinish) {
  // Seeded like the headless run's own source, so asking for the same range in the same order
  // predicts the tracks. A draw of 2 means "music_3.ogg".
  platform::SeededRandom sameSeed(1);
  std::vector<std::string> expected;
  playMusic(app, "random");
  for (int i = 0; i < 6; ++i) {
    expected.push_back("music_" + std::to_string(sameSeed.between(0, 3) + 1) + ".ogg");
    fake().finish(1);
    nextFrame();
  }
  // Six finished tracks make seven plays, so one more draw is due after the loop.
  expected.push_back("music_" + std::to_string(sameSeed.between(0, 3) + 1) + ".ogg");
  EXPECT_EQ(playsOn(1), expected);
  EXPECT_EQ(fake().calls().back().fadeIn, 2000);
  EXPECT_EQ(fake().calls().back().loops, 0);
}

TEST_F(MusicAndSounds, StoppedTrackStartsNothing) {
  playMusic(app, "random");
  playMusic(app, "random");  // a new deal while a track plays
  nextFrame();
  // Two plays, not three: the callback of the stopped first track does not continue the chain.
  EXPECT_EQ(playsOn(1).size(), 2u);
  pauseMusic(app.audio);
  run.advanceFrames(3);
  EXPECT_EQ(playsOn(1).size(), 2u);
  EXPECT_EQ(fileOn(1), "");
}

TEST_F(MusicAndSounds, NoGameTrackOnTheWinningScreen) {
  playMusic(app, "random");
  app.location = Location::winningScreen;
  // The track ends by itself here, so the screen check in its callback is what breaks the chain;
  // the playMusic call below reaches the check in playRandomTrack.
  fake().finish(1);
  nextFrame();
  playMusic(app, "random");
  EXPECT_EQ(playsOn(1).size(), 1u);
  EXPECT_EQ(fileOn(1), "");
}

TEST(SoundFiles, EveryFileOfTheTableIsAmongTheGeneratedSounds) {
  platform::headless::HeadlessOptions options;
  options.resources = SOLITAIRE_RESOURCE_DIR;
  platform::headless::Headless run(options);
  QuietHooks quiet;
  App app(run.platform().random(), quiet.links());
  loadMusicAndSounds(app.audio, run.platform().audio(), run.platform().storage());

  std::size_t loads = 0;
  for (const auto& call : run.fakeAudio().calls()) {
    loads += call.what == "load" ? 1u : 0u;
    EXPECT_TRUE(std::filesystem::is_regular_file(call.path)) << call.path;
  }
  // The 16 loads are 5 music tracks, 9 effects and 2 firecrackers.
  EXPECT_EQ(loads, 16u);
}

}  // namespace
}  // namespace sol
