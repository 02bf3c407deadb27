#pragma once

// One run of the platform: owns the clock, the display stage, touch
// delivery, tweens, timers, frame listeners, the scene manager, storage,
// the device, audio and the stand-in services. Nothing of it is global:
// a test makes a fresh Platform (see headless/headless.h).
//
// runFrame() advances the clock by one frame and then, in this order:
//   1. delivers the queued touches (arrival order),
//   2. delivers audio completions,
//   3. fires the due timers,
//   4. advances the tweens,
//   5. calls the frame listeners,
//   6. renders the stage.

#include <deque>
#include <filesystem>
#include <memory>

#include "platform/audio/audio.h"
#include "platform/clock/frame_clock.h"
#include "platform/device/device.h"
#include "platform/device/random_source.h"
#include "platform/display/stage.h"
#include "platform/display/texture.h"
#include "platform/render/draw_list.h"
#include "platform/render/viewport.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/notifications.h"
#include "platform/services/services.h"
#include "platform/storage/storage.h"
#include "platform/timer/frame_listeners.h"
#include "platform/timer/timer_queue.h"
#include "platform/touch/touch_dispatcher.h"
#include "platform/tween/tween_manager.h"

namespace platform {

struct PlatformConfig {
  std::filesystem::path documents;
  std::filesystem::path resources;  // empty: defaultResourceDirectory()
  DeviceInfo device;
  Viewport viewport;
  // Each left empty gets the desktop default: a random source seeded from
  // the OS, the system's UTC clock, a PNG-header texture loader, a null
  // renderer and a silent recording audio backend.
  std::unique_ptr<RandomSource> random;
  UtcClock utcClock;
  std::unique_ptr<AudioBackend> audio;
  std::unique_ptr<TextureLoader> textures;
  std::unique_ptr<Renderer> renderer;
  // The calls the player's files are written through; null: the system's.
  FileCalls* files = nullptr;
  // Shows a message box; empty: messages are only kept.
  MessageBoxes::Shower showMessage;
};

class Platform {
 public:
  explicit Platform(PlatformConfig config);
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  FrameClock& clock() { return clock_; }
  Stage& stage() { return stage_; }
  TouchDispatcher& touch() { return touch_; }
  TweenManager& tweens() { return tweens_; }
  TimerQueue& timers() { return timers_; }
  FrameListeners& frameListeners() { return frameListeners_; }
  SceneManager& scenes() { return scenes_; }
  Storage& storage() { return storage_; }
  Device& device() { return device_; }
  RandomSource& random() { return *random_; }
  Audio& audio() { return audio_; }
  Notifications& notifications() { return notifications_; }
  Analytics& analytics() { return analytics_; }
  Ads& ads() { return ads_; }
  StoreRating& storeRating() { return storeRating_; }
  MessageBoxes& messages() { return messages_; }
  TextureLoader& textures() { return *textures_; }
  Renderer& renderer() { return *renderer_; }

  const Viewport& viewport() const { return viewport_; }
  void setViewport(const Viewport& viewport) { viewport_ = viewport; }
  // The window got a new pixel size. The content area stays as it is (a
  // screen laid out for it stays right, with other bars) until the app
  // adopts the window's own shape.
  void resizeWindow(int pixelWidth, int pixelHeight);
  // The content area the window would lay out now.
  Viewport windowShape() const { return Viewport::fit(viewport_.windowWidth, viewport_.windowHeight); }
  // Takes the window's own shape; true when the content area changed.
  bool adoptWindowShape();

  TimerId performWithDelay(double milliseconds, std::function<void()> callback) {
    return timers_.performWithDelay(milliseconds, std::move(callback));
  }
  // Touches wait for the next frame's first step.
  void queueTouch(const RawTouch& touch) { pendingTouches_.push_back(touch); }

  void runFrame();

 private:
  FrameClock clock_;
  Viewport viewport_;
  std::unique_ptr<RandomSource> random_;
  std::unique_ptr<TextureLoader> textures_;
  std::unique_ptr<Renderer> renderer_;
  Stage stage_;
  TouchDispatcher touch_;
  TimerQueue timers_;
  TweenManager tweens_;
  FrameListeners frameListeners_;
  SceneManager scenes_;
  Storage storage_;
  Device device_;
  Audio audio_;
  Notifications notifications_;
  Analytics analytics_;
  Ads ads_;
  StoreRating storeRating_;
  MessageBoxes messages_;
  std::deque<RawTouch> pendingTouches_;
};

}  // namespace platform
