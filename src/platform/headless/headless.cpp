/*
 * Drives a Platform frame by frame on inputs the caller controls. Touch helpers queue raw touches
 * and run a frame before they return, so the touches have been dispatched by then. The documents
 * folder outlives the platform, since members are destroyed in reverse order of declaration.
 */
#include "platform/headless/headless.h"

#include <stdlib.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace platform::headless {

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "solitaire-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data()) == nullptr) {
    std::cerr << "cannot make a temporary folder from " << pattern << "\n";
    // path_ stays empty here, which tells the destructor there is nothing to remove.
    return;
  }
  path_ = buffer.data();
}

TemporaryDirectory::~TemporaryDirectory() {
  if (!path_.empty()) {
    // The error_code overload reports failures without throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
}

Headless::Headless(const HeadlessOptions& options)
    : utcSeconds_(std::make_shared<std::int64_t>(options.utcSeconds)) {
  auto audio = std::make_unique<FakeAudioBackend>();
  // Taken before the move below; the platform then owns the backend and this pointer only observes
  // it.
  fakeAudio_ = audio.get();
  PlatformConfig config;
  config.documents = documents_.path();
  config.resources = options.resources;
  config.device.language = options.language;
  config.viewport = Viewport::fit(options.windowWidth, options.windowHeight);
  config.random = std::make_unique<SeededRandom>(options.seed);
  // The lambda shares the counter, so a later setUtcSeconds shows at the next reading.
  config.utcClock = [seconds = utcSeconds_] { return *seconds; };
  config.audio = std::move(audio);
  config.files = options.files;
  platform_ = std::make_unique<Platform>(std::move(config));
  fakeAudio_->setClock(&platform_->clock());
}

void Headless::advanceFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    platform_->runFrame();
  }
}

void Headless::advanceMs(double milliseconds) {
  // Zero or negative milliseconds run no frame.
  const double until = platform_->clock().nowMilliseconds() + milliseconds;
  while (platform_->clock().nowMilliseconds() < until) {
    platform_->runFrame();
  }
}

void Headless::send(TouchPhase phase, double x, double y, TouchId id) {
  platform_->queueTouch({phase, x, y, id});
  platform_->runFrame();
}

void Headless::touchDown(double x, double y, TouchId id) { send(TouchPhase::Began, x, y, id); }
void Headless::touchMove(double x, double y, TouchId id) { send(TouchPhase::Moved, x, y, id); }
void Headless::touchUp(double x, double y, TouchId id) { send(TouchPhase::Ended, x, y, id); }
void Headless::touchCancel(double x, double y, TouchId id) { send(TouchPhase::Cancelled, x, y, id); }

void Headless::tap(double x, double y, TouchId id) {
  // Left queued, so that send delivers both phases in one frame.
  platform_->queueTouch({TouchPhase::Began, x, y, id});
  send(TouchPhase::Ended, x, y, id);
}

void Headless::drag(double x1, double y1, double x2, double y2, int steps, TouchId id) {
  touchDown(x1, y1, id);
  // At least one move is sent. From x 0 to 100 in 5 steps the moves land on 20, 40, 60, 80 and
  // 100, seven frames in all.
  const int moves = std::max(1, steps);
  for (int i = 1; i <= moves; ++i) {
    const double t = static_cast<double>(i) / moves;
    touchMove(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, id);
  }
  touchUp(x2, y2, id);
}

}  // namespace platform::headless
