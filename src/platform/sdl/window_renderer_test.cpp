#include "platform/sdl/window_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/display/stage.h"

namespace platform::sdl {
namespace {

// A window of SDL's dummy video driver with its software renderer.
class WindowRendererTest : public testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 480, 320, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    renderer_ = std::make_unique<WindowRenderer>(std::make_shared<RenderContext>(renderer, window, nullptr));
  }
  void TearDown() override {
    renderer_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  std::unique_ptr<WindowRenderer> renderer_;
  Stage stage_;
  Viewport viewport_ = Viewport::fit(480, 320);
};

TEST_F(WindowRendererTest, ShowsAFrameOnlyWhenThePictureChanged) {
  DisplayObject card = stage_.newRect({}, 100, 100, 40, 60);
  EXPECT_TRUE(renderer_->present(stage_, viewport_)) << "the first frame";
  EXPECT_FALSE(renderer_->present(stage_, viewport_)) << "nothing changed";
  card.setX(100);
  card.setName("same picture");
  EXPECT_FALSE(renderer_->present(stage_, viewport_)) << "changes that draw nothing new";
  card.setVisible(false);
  card.setX(140);
  EXPECT_TRUE(renderer_->present(stage_, viewport_)) << "hidden";
  card.setY(10);
  EXPECT_FALSE(renderer_->present(stage_, viewport_)) << "a hidden card moved";
  renderer_->repaint();
  EXPECT_TRUE(renderer_->present(stage_, viewport_)) << "the window lost its pixels";
  EXPECT_TRUE(renderer_->present(stage_, Viewport::fit(960, 640))) << "another viewport";
  renderer_->targetsLost();
  EXPECT_TRUE(renderer_->present(stage_, Viewport::fit(960, 640))) << "the render targets were lost";
  EXPECT_FALSE(renderer_->present(stage_, Viewport::fit(960, 640)));
}

}  // namespace
}  // namespace platform::sdl
