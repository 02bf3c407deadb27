/*
 * Wires the platform's parts together and runs its frame loop. Missing services are replaced by
 * defaults during construction, and parts that depend on others receive references to sibling
 * members. Each frame advances the clock once, before any work that reads it.
 */
#include "platform/runtime/platform.h"

#include "platform/audio/fake_audio_backend.h"

namespace platform {
namespace {

// T is the interface and Default the class built when nothing was given.
template <typename T, typename Default>
std::unique_ptr<T> orDefault(std::unique_ptr<T> given) {
  return given ? std::move(given) : std::make_unique<Default>();
}

std::unique_ptr<RandomSource> randomOrEntropy(std::unique_ptr<RandomSource> given) {
  return given ? std::move(given) : std::make_unique<SeededRandom>(SeededRandom::fromEntropy());
}

std::filesystem::path resourcesOrDefault(std::filesystem::path given) {
  return given.empty() ? defaultResourceDirectory() : std::move(given);
}

}  // namespace

// Members initialise in the header's declaration order, so the clock, stage and random source must
// stay declared above the parts that take them. config.documents is used twice and therefore not
// moved. Ads events go through the timer queue with zero delay.
Platform::Platform(PlatformConfig config)
    : viewport_(config.viewport),
      random_(randomOrEntropy(std::move(config.random))),
      textures_(orDefault<TextureLoader, HeaderTextureLoader>(std::move(config.textures))),
      renderer_(orDefault<Renderer, NullRenderer>(std::move(config.renderer))),
      touch_(stage_, clock_),
      timers_(clock_),
      tweens_(clock_),
      scenes_(stage_, tweens_),
      storage_(config.documents, resourcesOrDefault(config.resources),
               config.files != nullptr ? *config.files : systemFileCalls()),
      device_(std::move(config.device), clock_, config.utcClock ? config.utcClock : systemUtcClock(), *random_),
      audio_(orDefault<AudioBackend, FakeAudioBackend>(std::move(config.audio))),
      notifications_(config.documents, storage_.files()),
      ads_([this](std::function<void()> event) { timers_.performWithDelay(0, std::move(event)); }),
      messages_(std::move(config.showMessage)) {}

void Platform::resizeWindow(int pixelWidth, int pixelHeight) {
  viewport_ = Viewport::fitArea(pixelWidth, pixelHeight, viewport_.actualContentWidth, viewport_.actualContentHeight);
}

bool Platform::adoptWindowShape() {
  // Worked out from the current viewport's window size, so it must come before the assignment
  // below. That assignment happens even when the area is unchanged, because scale and bars may
  // differ.
  const Viewport wanted = windowShape();
  const bool changed = !wanted.sameArea(viewport_);
  viewport_ = wanted;
  return changed;
}

void Platform::runFrame() {
  clock_.advanceFrame();
  // Touches queued by listeners of this frame wait for the next one.
  std::deque<RawTouch> touches;
  // Swapping also keeps the loop valid, as a push_back into the deque being walked would
  // invalidate its iterators.
  touches.swap(pendingTouches_);
  for (const RawTouch& touch : touches) {
    touch_.dispatch(touch);
  }
  audio_.deliverCompletions();
  timers_.fireDue();
  tweens_.step();
  frameListeners_.dispatch({clock_.frame(), clock_.nowMilliseconds()});
  renderer_->render(stage_);
}

}  // namespace platform
