/*
 * Follows scenes through their handlers and fades, using a log of handler calls as the record of
 * what happened and when. Scenes come from a helper that writes a line such as "main show will"
 * for each call. The tests then advance the frames, or cancel the tweens, and compare the log with
 * the views' alpha and visibility.
 */
#include "platform/scene/scene_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.h"

namespace platform {
namespace {

// The handlers keep a reference to log and their own copy of name, so log must outlive the scene.
std::shared_ptr<Scene> loggingScene(const std::string& name, std::vector<std::string>& log) {
  auto scene = std::make_shared<Scene>();
  auto phased = [&log, name](const std::string& what) {
    return [&log, name, what](const SceneEvent& event) {
      log.push_back(name + " " + what + (event.phase == ScenePhase::Will ? " will" : " did"));
    };
  };
  scene->create = phased("create");
  scene->show = phased("show");
  scene->hide = phased("hide");
  scene->destroy = phased("destroy");
  return scene;
}

TEST(SceneManager, FirstSceneIsCreatedOnTopAndFadesIn) {
  headless::Headless run;
  std::vector<std::string> log;
  Platform& platform = run.platform();
  platform.stage().newGroup();  // the loading screen's layer
  auto scene = loggingScene("main", log);
  platform.scenes().gotoScene(scene, 100);
  // Checked before any frame has run: gotoScene() makes the view and sends the first two calls at
  // once, and the fade then starts from alpha 0.
  EXPECT_EQ(log, (std::vector<std::string>{"main create did", "main show will"}));
  // The group made above is layer 0, so the scene's view, made after it, is layer 1.
  EXPECT_EQ(platform.stage().layer(1), scene->view);
  EXPECT_DOUBLE_EQ(scene->view.alpha(), 0);
  run.advanceMs(100);
  EXPECT_DOUBLE_EQ(scene->view.alpha(), 1);
  EXPECT_EQ(log.back(), "main show did");
}

TEST(SceneManager, ChangingScenesHidesTheOldOneFirst) {
  headless::Headless run;
  std::vector<std::string> log;
  auto first = loggingScene("first", log);
  auto second = loggingScene("second", log);
  SceneManager& scenes = run.platform().scenes();
  // A fade of 0 sends all of the first scene's calls before gotoScene() returns, so the next
  // change starts from a fully shown scene.
  scenes.gotoScene(first, 0);
  scenes.gotoScene(second, 200);
  // Covers 100 ms out and 100 ms in. "second create did" comes after "first hide did" because the
  // new view is made when the first fade ends.
  run.advanceMs(200);
  EXPECT_EQ(log, (std::vector<std::string>{"first create did", "first show will", "first show did",
                                           "first hide will", "first hide did", "second create did",
                                           "second show will", "second show did"}));
  EXPECT_FALSE(first->view.isVisible());
  EXPECT_EQ(scenes.current(), second);
  // Allowed because first is no longer the current scene; until now its view was hidden but alive.
  scenes.destroyScene(first);
  EXPECT_EQ(log.back(), "first destroy did");
  EXPECT_FALSE(first->view.alive());
}

TEST(SceneManager, StoppingEveryTweenStillFinishesTheTransition) {
  headless::Headless run;
  std::vector<std::string> log;
  auto scene = loggingScene("main", log);
  run.platform().scenes().gotoScene(scene, 100);
  // No frame has run, so the fade still stands at its start. Its cancel step has to set alpha to 1
  // and send show "did" by itself.
  run.platform().tweens().cancelAll();
  EXPECT_EQ(log.back(), "main show did");
  EXPECT_DOUBLE_EQ(scene->view.alpha(), 1);
}

}  // namespace
}  // namespace platform
