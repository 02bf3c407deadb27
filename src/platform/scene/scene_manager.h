#pragma once

// The scene manager: scenes with create/show/hide/destroy handlers and a
// fade transition between them.
//
// gotoScene(scene, fade): the current scene gets hide "will", its view
// fades out over the first half of the fade, then hide "did" (its view
// stays, hidden). The new scene's view is made on first use (a new layer,
// above every existing one) and passed to create; then show "will", the
// view fades in (over the second half, or the whole fade when no scene was
// shown), then show "did". A fade of 0 runs every step at once.

#include <functional>
#include <memory>

#include "platform/display/stage.h"
#include "platform/tween/tween_manager.h"

namespace platform {

enum class ScenePhase { Will, Did };

struct SceneEvent {
  ScenePhase phase = ScenePhase::Did;  // create and destroy are always Did
  DisplayObject view;
};

struct Scene {
  std::function<void(const SceneEvent&)> create;
  std::function<void(const SceneEvent&)> show;
  std::function<void(const SceneEvent&)> hide;
  std::function<void(const SceneEvent&)> destroy;

  DisplayObject view;  // made by the manager
};

class SceneManager {
 public:
  SceneManager(Stage& stage, TweenManager& tweens) : stage_(stage), tweens_(tweens) {}

  void gotoScene(std::shared_ptr<Scene> scene, double fadeMilliseconds);
  // Runs destroy and removes the scene's view (a hidden scene only).
  void destroyScene(const std::shared_ptr<Scene>& scene);
  const std::shared_ptr<Scene>& current() const { return current_; }

 private:
  void fadeIn(const std::shared_ptr<Scene>& scene, double milliseconds);
  void fade(DisplayObject view, double alpha, double milliseconds, std::function<void()> then);

  Stage& stage_;
  TweenManager& tweens_;
  std::shared_ptr<Scene> current_;
};

}  // namespace platform
