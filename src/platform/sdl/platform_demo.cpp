// A window to check the SDL backend by eye: rectangles with alpha, images
// (the splash, the big card sheet, a missing file's stand-in), a clipped
// group, a spinning tween, and a beep with a colour change on each click.
//   platform-demo [frames]   (frames > 0: quit after that many)

#include <cstdlib>
#include <string>

#include "platform/headless/headless.h"
#include "platform/runtime/platform.h"
#include "platform/sdl/run_app.h"
#include "platform/sdl/tone_wav.h"

namespace {

using platform::DisplayObject;
using platform::Platform;

// Each finished turn starts the next from onComplete. The callback holds the object by value but
// the platform by reference, so the platform must outlive the tween. With delta set, 360 is added
// to the present rotation; as a fixed target it would leave the second turn nothing to do.
void spinForever(Platform& platform, DisplayObject object) {
  platform::TweenOptions options;
  options.time = 3000;
  options.delta = true;
  options.onComplete = [&platform, object] { spinForever(platform, object); };
  platform.tweens().to(object, platform::TweenTargets().rotation(360), std::move(options));
}

void addBackdrop(Platform& platform) {
  const platform::Viewport& view = platform.viewport();
  // The content area can be larger than the 480 x 320 design, so the felt takes its size from the
  // viewport. The lighter rectangle stops 5 units short of each design edge, which makes that edge
  // visible.
  auto felt = platform.stage().newRect({}, 240, 160, view.actualContentWidth, view.actualContentHeight);
  felt.setFillColor(0.05, 0.35, 0.15);
  auto design = platform.stage().newRect({}, 240, 160, 470, 310);
  design.setFillColor(0.1, 0.45, 0.2);
}

void addImages(Platform& platform) {
  auto& stage = platform.stage();
  auto& textures = platform.textures();
  const auto resources = platform.storage().resourceDirectory();
  stage.newImage({}, textures.load((resources / "images/splash.jpg").string()), 120, 80).setPosition(80, 60);
  stage.newImage({}, textures.load((resources / "images/common/cards_big.png").string()), 120, 80)
      .setPosition(80, 160);
  stage.newImage({}, textures.load((resources / "images/no_such_picture.png").string()), 24, 24)
      .setPosition(80, 250);
}

void addClippedGroup(Platform& platform) {
  auto group = platform.stage().newGroup({});
  group.setClip({300, 200, 120, 80});
  // The bars are centred at x 290, 330, 370 and 410. The clip cuts the first, 275 to 305, at 300
  // and the last, 395 to 425, at 420, and trims all four to y 200 to 280.
  for (int i = 0; i < 4; ++i) {
    auto bar = platform.stage().newRect(group, 290 + 40 * i, 240, 30, 120);
    bar.setFillColor(0.2 * i, 0.4, 1 - 0.2 * i, 0.8);
  }
}

void addClickTarget(Platform& platform) {
  const auto beepPath = platform.storage().documentPath("demo_beep.wav");
  // The file has to exist before loadSound() is given its path.
  platform::sdl::writeToneWav(beepPath, 880, 150);
  const platform::Sound beep = platform.audio().loadSound(beepPath.string());
  auto square = platform.stage().newRect({}, 360, 100, 80, 80);
  square.setFillColor(0.9, 0.2, 0.2, 0.85);
  spinForever(platform, square);
  // Shared, so that copies of the listener go on counting together. The first tap makes it 1 and
  // turns the square green, the second blue, the third red again.
  auto count = std::make_shared<int>(0);
  square.setTapListener([&platform, square, beep, count](const platform::TapEvent&) mutable {
    ++*count;
    square.setFillColor((*count % 3) == 0 ? 0.9 : 0.2, (*count % 3) == 1 ? 0.8 : 0.2, (*count % 3) == 2 ? 0.9 : 0.2,
                        0.85);
    platform.audio().play(beep);
    return true;
  });
}

}  // namespace

int main(int argc, char** argv) {
  platform::sdl::AppConfig config;
  config.title = "Solitaire platform demo";
  // Text that is not a number gives 0, which runs until the window is closed.
  config.quitAfterFrames = argc > 1 ? std::atoll(argv[1]) : 0;
  config.resources = SOLITAIRE_RESOURCE_DIR;
  // The demo's beep is written here; the player's data folder stays untouched.
  const platform::headless::TemporaryDirectory scratch;
  config.documents = scratch.path();
  return platform::sdl::runApp(config, [](Platform& platform) {
    // The backdrop goes first because later objects are drawn over it.
    addBackdrop(platform);
    addImages(platform);
    addClippedGroup(platform);
    addClickTarget(platform);
  });
}
