/*
 * Runs scopes against a headless platform and checks which callbacks still arrive after a scope is
 * dropped, destroyed or made without a platform. Callbacks write to two logs in the fixture, one
 * for timers and tweens and one for frame listeners, and the tests compare these after advancing
 * the frames by hand.
 */
#include "platform/runtime/callback_scope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/runtime/platform.h"

namespace platform {
namespace {

class CallbackScopeTest : public ::testing::Test {
 protected:
  // A timer, a tween with both end steps and a frame listener, each noting its calls.
  void startEach(CallbackScope& scope, const std::string& name) {
    scope.performWithDelay(100, [this, name] { log.push_back(name + " timer"); });
    TweenOptions options;
    options.time = 100;
    options.onComplete = [this, name] { log.push_back(name + " tween"); };
    options.onCancel = [this, name] { log.push_back(name + " cancel"); };
    scope.to(box, TweenTargets().x(10), std::move(options));
    scope.addFrameListener([this, name](const FrameEvent&) { frames.push_back(name); });
  }

  // Declaration order matters: the platform reference comes from run, and box is made on that
  // platform's stage.
  headless::Headless run;
  Platform& platform = run.platform();
  DisplayObject box = platform.stage().newRect({}, 0, 0, 10, 10);
  std::vector<std::string> log;
  std::vector<std::string> frames;
};

TEST_F(CallbackScopeTest, WhatAGoneOwnerStartedNeverRuns) {
  CallbackScope kept(&platform);
  auto gone = std::make_unique<CallbackScope>(&platform);
  startEach(kept, "kept");
  startEach(*gone, "gone");
  // One frame is well short of the 100 ms, so the timers and tweens of both scopes are still
  // pending when one scope goes.
  run.advanceFrames(1);
  gone.reset();
  frames.clear();
  run.advanceMs(200);
  // The timer comes first because a frame fires timers before it steps tweens. A "gone cancel"
  // entry here would mean that the tween was cancelled instead of dropped.
  EXPECT_EQ(log, (std::vector<std::string>{"kept timer", "kept tween"}));
  EXPECT_EQ(frames.front(), "kept");
  EXPECT_EQ(std::count(frames.begin(), frames.end(), "gone"), 0);
  kept.dropAll();
  // The counts are the platform's own, so they also show that the destroyed scope left nothing
  // behind.
  EXPECT_EQ(platform.timers().size(), 0u);
  EXPECT_EQ(platform.tweens().size(), 0u);
  EXPECT_EQ(platform.frameListeners().size(), 0u);
}

// The owner may go inside one of its own callbacks; its other callbacks,
// due in the same frame, do not run.
TEST_F(CallbackScopeTest, AnOwnerMayGoInsideItsOwnCallback) {
  // Held by pointer so that the first timer can destroy the scope while the queue is still firing.
  auto scope = std::make_unique<CallbackScope>(&platform);
  scope->performWithDelay(0, [this, &scope] {
    log.push_back("first");
    scope.reset();
    log.push_back("after");  // the running callback is still whole
  });
  scope->performWithDelay(0, [this] { log.push_back("second"); });
  TweenOptions options;
  // With no delay and no duration, the second timer and the tween would be due in the same frame
  // as the first timer. The second frame run below would catch a late call.
  options.time = 0;
  options.onComplete = [this] { log.push_back("tween"); };
  scope->value({}, 0, 1, [this](double) { log.push_back("setter"); }, std::move(options));
  run.advanceFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "after"}));
}

TEST_F(CallbackScopeTest, EndedCallbacksAndRemovedListenersAreLeftAlone) {
  CallbackScope scope(&platform);
  const FrameListenerId listener = scope.addFrameListener([this](const FrameEvent&) { frames.push_back("mine"); });
  // Sweeps happen while these are being added, when none has fired yet, so all ids are kept. After
  // the frame the scope therefore still lists 200 finished timers, and dropAll() has to cope with
  // them.
  for (int i = 0; i < 200; ++i) scope.performWithDelay(0, [this] { log.push_back("fired"); });
  run.advanceFrames(1);
  scope.removeFrameListener(listener);
  // Added after the removal and outside the scope: a stale id left in the scope's list must not
  // take this listener away.
  const FrameListenerId other = platform.frameListeners().add([this](const FrameEvent&) { frames.push_back("other"); });
  scope.dropAll();
  run.advanceFrames(1);
  EXPECT_EQ(log.size(), 200u);
  EXPECT_EQ(frames, (std::vector<std::string>{"mine", "other"}));
  EXPECT_TRUE(platform.frameListeners().contains(other));
}

TEST_F(CallbackScopeTest, WithoutAPlatformNothingStarts) {
  // The fixture has a platform, but this scope is not given it, so its calls must leave box and
  // the log untouched.
  CallbackScope scope(nullptr);
  EXPECT_EQ(scope.performWithDelay(0, [this] { log.push_back("timer"); }), 0u);
  EXPECT_EQ(scope.to(box, TweenTargets().x(1), {}), 0u);
  EXPECT_EQ(scope.addFrameListener([](const FrameEvent&) {}), 0u);
  run.advanceFrames(2);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(box.x(), 0);
}

}  // namespace
}  // namespace platform
