/*
 * Moves from one scene to the next by chaining two fades: the old view's fade-out ends by starting
 * the new view's fade-in. Scene handlers are called around these fades, and a fade carries its
 * next step as a callback that runs on completion and on cancellation alike, so a stopped tween
 * can't leave a transition half done.
 */
#include "platform/scene/scene_manager.h"

#include <utility>

namespace platform {
namespace {

void call(const std::function<void(const SceneEvent&)>& handler, ScenePhase phase, const DisplayObject& view) {
  if (handler) {
    handler(SceneEvent{phase, view});
  }
}

}  // namespace

void SceneManager::fade(DisplayObject view, double alpha, double milliseconds, std::function<void()> then) {
  if (milliseconds <= 0 || !view.alive()) {
    view.setAlpha(alpha);
    then();
    return;
  }
  TweenOptions options;
  options.time = milliseconds;
  // Copied, not moved, since the cancel step below needs it too.
  options.onComplete = then;
  // A stopped fade still ends the transition, at its end state.
  options.onCancel = [view, alpha, then]() mutable {
    view.setAlpha(alpha);
    then();
  };
  tweens_.to(view, TweenTargets().alpha(alpha), std::move(options));
}

void SceneManager::gotoScene(std::shared_ptr<Scene> scene, double fadeMilliseconds) {
  if (!scene || scene == current_) {
    return;
  }
  // The new scene becomes current before any handler runs, so a handler that asks for current()
  // already gets it.
  std::shared_ptr<Scene> previous = std::exchange(current_, scene);
  if (!previous) {
    fadeIn(scene, fadeMilliseconds);
    return;
  }
  const double half = fadeMilliseconds / 2;
  // If the old scene is still fading in, this ends that fade at full alpha and sends its show
  // "did" before hide "will" follows.
  tweens_.cancelObject(previous->view);
  call(previous->hide, ScenePhase::Will, previous->view);
  fade(previous->view, 0, half, [this, previous, scene, half] {
    previous->view.setVisible(false);
    call(previous->hide, ScenePhase::Did, previous->view);
    // Another gotoScene() may have come during the fade-out; a scene that is no longer current is
    // not faded in.
    if (current_ == scene) {
      fadeIn(scene, half);
    }
  });
}

void SceneManager::fadeIn(const std::shared_ptr<Scene>& scene, double milliseconds) {
  // Also true after destroyScene(), so a destroyed scene that is shown again gets a fresh view and
  // another create call.
  if (!scene->view.alive()) {
    scene->view = stage_.newGroup();
    call(scene->create, ScenePhase::Did, scene->view);
  }
  // Must come before the alpha is set to 0, because a cancelled fade puts its own end value on the
  // view.
  tweens_.cancelObject(scene->view);
  scene->view.setVisible(true);
  scene->view.setAlpha(0);
  call(scene->show, ScenePhase::Will, scene->view);
  fade(scene->view, 1, milliseconds, [scene] { call(scene->show, ScenePhase::Did, scene->view); });
}

void SceneManager::destroyScene(const std::shared_ptr<Scene>& scene) {
  if (!scene || scene == current_) {
    return;
  }
  // The handler runs while the view still exists and can take its contents apart.
  call(scene->destroy, ScenePhase::Did, scene->view);
  scene->view.removeSelf();
}

}  // namespace platform
