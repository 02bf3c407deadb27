#pragma once

// A Platform for tests and tools: null renderer, recording fake audio (its
// sounds end on the virtual clock when given durations), a fresh temporary
// documents folder (removed afterwards), a fixed language, a seeded random
// source and a settable UTC time. Input goes through the real touch path:
// each touch call queues the touch and runs one frame.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/fake_audio_backend.h"
#include "platform/runtime/platform.h"

namespace platform::headless {

// A new empty folder under the system's temporary folder, removed with
// everything in it when this object goes.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct HeadlessOptions {
  std::string language = "en";
  std::uint64_t seed = 1;
  std::int64_t utcSeconds = 1'700'000'000;  // 2023-11-14 22:13:20 UTC
  int windowWidth = 480;
  int windowHeight = 320;
  std::filesystem::path resources;  // empty: defaultResourceDirectory()
  FileCalls* files = nullptr;       // null: the system's file calls
};

class Headless {
 public:
  explicit Headless(const HeadlessOptions& options = {});

  Platform& platform() { return *platform_; }
  FakeAudioBackend& fakeAudio() { return *fakeAudio_; }
  const std::filesystem::path& documents() const { return documents_.path(); }
  void setUtcSeconds(std::int64_t seconds) { *utcSeconds_ = seconds; }

  void advanceFrames(int frames);
  // Runs whole frames until at least `milliseconds` have passed.
  void advanceMs(double milliseconds);

  void touchDown(double x, double y, TouchId id = 0);
  void touchMove(double x, double y, TouchId id = 0);
  void touchUp(double x, double y, TouchId id = 0);
  void touchCancel(double x, double y, TouchId id = 0);
  // Press and release at one point within one frame.
  void tap(double x, double y, TouchId id = 0);
  // Press at the start, `steps` moves along the line, release at the end.
  void drag(double x1, double y1, double x2, double y2, int steps = 5, TouchId id = 0);

 private:
  void send(TouchPhase phase, double x, double y, TouchId id);

  TemporaryDirectory documents_;
  std::shared_ptr<std::int64_t> utcSeconds_;
  FakeAudioBackend* fakeAudio_ = nullptr;
  std::unique_ptr<Platform> platform_;
};

}  // namespace platform::headless
