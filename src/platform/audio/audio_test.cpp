/*
 * Runs Audio against the recording fake backend and a frame clock, so sound lengths play out in
 * frames instead of real time. Callbacks made by logging() write a name and an outcome to one
 * shared log, and runFrame() is the step that lets them arrive. Comparing the whole log therefore
 * checks outcome, order and timing together.
 */
#include "platform/audio/audio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/fake_audio_backend.h"

namespace platform {
namespace {

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    auto backend = std::make_unique<FakeAudioBackend>(&clock);
    // Audio takes over the backend, so this plain pointer is valid only while audio lives.
    fake = backend.get();
    audio = std::make_unique<Audio>(std::move(backend));
  }

  PlayOptions logging(const std::string& name, int channel = 0, int loops = 0) {
    PlayOptions options;
    options.channel = channel;
    options.loops = loops;
    options.onComplete = [this, name](bool completed) {
      log.push_back(name + (completed ? " finished" : " stopped"));
    };
    return options;
  }

  void runFrame() {
    // Time moves before delivery, so a sound whose end falls within this step completes in it.
    clock.advanceFrame();
    audio->deliverCompletions();
  }

  FrameClock clock;
  FakeAudioBackend* fake = nullptr;
  std::unique_ptr<Audio> audio;
  std::vector<std::string> log;
};

TEST_F(AudioTest, FinishedAndStoppedAreToldApartOnTheFrameStep) {
  const Sound tap = audio->loadSound("tap.wav");
  fake->setDuration("tap.wav", 50);
  EXPECT_EQ(audio->play(tap, logging("first", 2)), 2);
  EXPECT_EQ(audio->play(tap, logging("second", 3)), 3);
  audio->stop(3);
  EXPECT_TRUE(log.empty());  // never from inside stop()
  // At 33.3 ms the 50 ms sound is still playing, so only the stop is due.
  runFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"second stopped"}));
  runFrame();  // 66.7 ms: the first has played its 50 ms
  EXPECT_EQ(log, (std::vector<std::string>{"second stopped", "first finished"}));
  EXPECT_FALSE(audio->isChannelActive(2));
}

TEST_F(AudioTest, ReplacingASoundOnItsChannelStopsTheOldOne) {
  const Sound music = audio->loadStream("menu.ogg");
  EXPECT_EQ(audio->play(music, logging("old", 0, -1)), kMusicChannel);
  EXPECT_EQ(audio->play(music, logging("new", 0, -1)), kMusicChannel);
  // A stream that loops without end gets no end time in the fake, so the test ends it by hand. The
  // old play was already queued as stopped inside the second play(), which puts it first in the
  // log.
  fake->finish(kMusicChannel);
  runFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"old stopped", "new finished"}));
}

TEST_F(AudioTest, LoopingSoundsNeverEndByThemselves) {
  const Sound loop = audio->loadSound("loop.wav");
  fake->setDuration("loop.wav", 10);
  audio->play(loop, logging("loop", 5, -1));
  // Thirty frames make one second, a hundred times the 10 ms duration.
  for (int i = 0; i < 30; ++i) {
    runFrame();
  }
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(audio->isChannelActive(5));
}

TEST_F(AudioTest, FreeChannelSearchAndFullChannels) {
  const Sound tap = audio->loadSound("tap.wav");
  EXPECT_EQ(audio->play(tap), 2);  // any free channel leaves the music channel alone
  EXPECT_EQ(audio->findFreeChannel(2), 3);
  // Fills channels 3 to 32. No duration is set for this path, so nothing ends and only channel 1
  // is left free.
  for (int channel = 3; channel <= kChannelCount; ++channel) {
    audio->play(tap, {.channel = channel, .loops = 0, .fadeIn = 0, .onComplete = {}});
  }
  EXPECT_EQ(audio->findFreeChannel(3), 0);
  EXPECT_EQ(audio->findFreeChannel(1), 1);
  EXPECT_EQ(audio->play(tap, logging("none")), 0);
  runFrame();
  EXPECT_TRUE(log.empty());
}

TEST_F(AudioTest, MissingSoundsAndBadChannelsPlayNothing) {
  fake->setMissing("gone.wav");
  const Sound gone = audio->loadSound("gone.wav");
  EXPECT_FALSE(gone.loaded());
  EXPECT_EQ(audio->play(gone, logging("gone")), 0);
  const Sound tap = audio->loadSound("tap.wav");
  // 33 is one above the last channel.
  EXPECT_EQ(audio->play(tap, logging("bad", 33)), 0);
  audio->stop(0);
  audio->setVolume(40, 1);
  runFrame();
  EXPECT_TRUE(log.empty());
}

TEST_F(AudioTest, VolumesAreClampedPerChannel) {
  audio->setVolume(1, 0.2);
  audio->setVolume(2, 7);
  EXPECT_DOUBLE_EQ(audio->volume(1), 0.2);
  EXPECT_DOUBLE_EQ(audio->volume(2), 1);
  EXPECT_DOUBLE_EQ(audio->volume(3), 1);
  // Reading volume() does not reach the backend, so the last recorded call is setVolume(2, 7),
  // already clamped.
  EXPECT_DOUBLE_EQ(fake->calls().back().volume, 1);
}

TEST_F(AudioTest, CallbacksMayPlayAgainWithoutLosingCompletions) {
  const Sound track = audio->loadStream("track.ogg");
  fake->setDuration("track.ogg", 20);
  int plays = 0;
  std::function<void(bool)> next;
  // Captures itself by reference, so it has to outlive the plays it starts. A 20 ms track ends
  // within each 33.3 ms frame: the first two completions start another play, the third brings
  // plays to 3 and starts none.
  next = [&](bool completed) {
    if (completed && ++plays < 3) {
      audio->play(track, {.channel = 1, .loops = 0, .fadeIn = 2000, .onComplete = next});
    }
  };
  audio->play(track, {.channel = 1, .loops = 0, .fadeIn = 2000, .onComplete = next});
  for (int i = 0; i < 6; ++i) {
    runFrame();
  }
  EXPECT_EQ(plays, 3);
  EXPECT_EQ(fake->calls().back().fadeIn, 2000);
}

}  // namespace
}  // namespace platform
