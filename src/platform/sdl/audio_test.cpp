/*
 * Checks the queue of ended channels alone, then the silent and mixer backends with a short
 * generated WAV. The thread running through them is that a sound which plays out is reported as
 * finished, while one that is stopped or replaced is not.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <thread>

#include "platform/headless/headless.h"
#include "platform/sdl/completion_queue.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/silent_audio.h"
#include "platform/sdl/tone_wav.h"

namespace platform::sdl {
namespace {

TEST(CompletionQueue, DeliversEndsInOrderButNotTheHaltsItWasToldOf) {
  CompletionQueue queue;
  queue.reportEnded(3);
  std::thread audioThread([&queue] { queue.reportEnded(5); });
  // Joining here fixes the order, so 5 always lands after 3.
  audioThread.join();
  // The report comes from inside the halt on the same thread, so it would deadlock if the queue
  // held its lock while halting.
  haltOwnChannel(queue, 7, [&queue] { queue.reportEnded(7); });
  queue.reportEnded(0);   // not a channel
  queue.reportEnded(33);  // not a channel
  EXPECT_EQ(queue.take(), (std::vector<int>{3, 5}));
  EXPECT_TRUE(queue.take().empty());
}

TEST(CompletionQueue, AHaltDropsAnEndOfTheSameChannelStillWaiting) {
  CompletionQueue queue;
  queue.reportEnded(4);
  queue.reportEnded(6);
  // Nothing is reported during this halt, so only the clean-up at its end can remove the waiting
  // 4.
  haltOwnChannel(queue, 4, [] {});
  EXPECT_EQ(queue.take(), (std::vector<int>{6}));
}

class SoundFile : public testing::Test {
 protected:
  // Done in SetUp because ASSERT macros return from the function, which a constructor does not
  // allow.
  void SetUp() override { ASSERT_TRUE(writeToneWav(beep, 440, 200)); }
  headless::TemporaryDirectory folder;
  // Relies on folder being declared, and so constructed, first.
  std::filesystem::path beep = folder.path() / "beep.wav";
};

TEST_F(SoundFile, DurationOfAGeneratedWav) {
  const std::optional<double> duration = soundDurationMilliseconds(beep.string());
  ASSERT_TRUE(duration.has_value());
  EXPECT_NEAR(*duration, 200, 0.1);
  EXPECT_FALSE(soundDurationMilliseconds((folder.path() / "none.ogg").string()).has_value());
}

TEST_F(SoundFile, SilentOutputCompletesASoundWhenItWouldHaveEnded) {
  auto silent = std::make_unique<SilentAudio>();
  // Kept because ownership moves into the platform, whose clock can only be handed over once the
  // platform exists.
  SilentAudio* backend = silent.get();
  PlatformConfig config;
  config.documents = folder.path();
  config.audio = std::move(silent);
  Platform platform(std::move(config));
  backend->setClock(&platform.clock());

  const Sound sound = platform.audio().loadSound(beep.string());
  std::vector<double> completedAt;
  PlayOptions options;
  options.loops = 1;  // twice: 400 ms
  options.onComplete = [&](bool completed) {
    EXPECT_TRUE(completed);
    completedAt.push_back(platform.clock().nowMilliseconds());
  };
  ASSERT_EQ(platform.audio().play(sound, options), 2);
  while (platform.clock().nowMilliseconds() < 1000) {
    platform.runFrame();
  }
  // Frame 12 starts at 400 ms.
  EXPECT_EQ(completedAt, (std::vector<double>{400}));
}

TEST_F(SoundFile, SilentOutputReportsAStopAsStopped) {
  SilentAudio backend;
  const SoundId id = backend.load(beep.string(), SoundKind::Whole);
  ASSERT_NE(id, 0);
  ASSERT_TRUE(backend.play(3, id, -1, 0));
  EXPECT_TRUE(backend.isActive(3));
  backend.stop(3);
  EXPECT_FALSE(backend.isActive(3));
  EXPECT_TRUE(backend.takeFinishedChannels().empty());
}

// SDL's dummy audio driver opens like a real device but plays in real
// time, so only what needs no waiting is checked here.
TEST_F(SoundFile, MixerPlaysAndStopsWithoutReportingAFinish) {
  // The final 0 keeps a driver that the environment already names.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::unique_ptr<MixerAudio> mixer = MixerAudio::open();
  if (!mixer) {
    GTEST_SKIP() << "no audio driver at all";
  }
  EXPECT_EQ(MixerAudio::open(), nullptr) << "one mixer at a time";
  const SoundId id = mixer->load(beep.string(), SoundKind::Whole);
  ASSERT_NE(id, 0);
  // Captures the error output so that the failed load can be checked for naming its file.
  testing::internal::CaptureStderr();
  EXPECT_EQ(mixer->load((folder.path() / "missing.wav").string(), SoundKind::Whole), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("missing.wav"), std::string::npos);

  ASSERT_TRUE(mixer->play(1, id, -1, 0)) << "a whole sound may play on the music channel";
  ASSERT_TRUE(mixer->play(5, id, -1, 100));
  EXPECT_TRUE(mixer->isActive(1));
  EXPECT_TRUE(mixer->isActive(5));
  EXPECT_FALSE(mixer->isActive(6));
  mixer->setVolume(5, 0.5);
  ASSERT_TRUE(mixer->play(5, id, -1, 0)) << "replacing a sound is no finish either";
  mixer->stop(5);
  mixer->stop(1);
  EXPECT_FALSE(mixer->isActive(1));
  EXPECT_FALSE(mixer->isActive(5));
  // Covers both stops and the replacement on channel 5.
  EXPECT_TRUE(mixer->takeFinishedChannels().empty());
  EXPECT_FALSE(mixer->play(40, id, 0, 0));
}

}  // namespace
}  // namespace platform::sdl
