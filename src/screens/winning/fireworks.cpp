/*
 * Launches bursts of particles beside the winning popup and clears them away again. Each round
 * fills sequence.fireworkBursts through launchBurst and then drops the bursts that have begun to
 * fade out. Particles fly on the app's own callbacks, while the sounds wait in sequence.crackers,
 * so endFireworks has to clear the layer and the sounds separately.
 */
#include "screens/winning/fireworks.h"

#include <algorithm>

#include "app/state/app_art.h"

namespace sol {
namespace {

// Compared with the bursts in the list before a round: at 20 a round still starts and brings it to
// 25, at 21 it launches none.
constexpr std::size_t kMostBurstsBeforeRound = 20;
constexpr int kBurstsPerRound = 5;
constexpr int kParticlesPerBurst = 20;
constexpr double kParticleSize = 6;
constexpr double kCrackerStepMs = 100;

int wholeBetween(App& app, double lo, double hi) {
  return app.random.between(static_cast<int>(lo), static_cast<int>(hi));
}

platform::DisplayObject launchParticle(WinSequence& sequence, int x, int y) {
  App& app = sequence.app;
  // The upper bound is the last index, so particleFrames must not be empty.
  const std::size_t frame = static_cast<std::size_t>(
      app.random.between(0, static_cast<int>(sequence.particleFrames.size()) - 1));
  platform::DisplayObject particle =
      newCommonImage(app, app.layers.firecrackersGroup, sequence.particleFrames[frame], kParticleSize, kParticleSize);
  particle.setPosition(x, y);
  const double spread = 0.105 * app.layout.cW;
  platform::TweenTargets targets;
  targets.x(wholeBetween(app, x - spread, x + spread))
      .y(wholeBetween(app, y - spread, y + spread))
      .rotation(app.random.between(90, 350))
      .xScale(0.75)
      .yScale(0.75)
      .alpha(0.45);
  platform::TweenOptions options;
  options.time = app.random.between(1500, 2500);
  options.onComplete = [particle]() mutable { particle.removeSelf(); };
  // A cancelled flight removes its particle just as a finished one does, so none is left standing
  // on the stage.
  options.onCancel = options.onComplete;
  app.callbacks.to(particle, targets, std::move(options));
  return particle;
}

std::vector<platform::DisplayObject> launchBurst(WinSequence& sequence) {
  App& app = sequence.app;
  // Bursts start in a band at the left or right, from 5 to 30 or 70 to 95 percent of the width,
  // which keeps their origins out of the middle.
  const bool left = app.random.between(0, 1) == 0;
  const int x = left ? wholeBetween(app, 0.05 * app.layout.cW, 0.3 * app.layout.cW)
                     : wholeBetween(app, 0.7 * app.layout.cW, 0.95 * app.layout.cW);
  const int y = wholeBetween(app, 0.1 * app.layout.cH, 0.9 * app.layout.cH);
  std::vector<platform::DisplayObject> particles;
  for (int i = 0; i < kParticlesPerBurst; ++i) particles.push_back(launchParticle(sequence, x, y));
  return particles;
}

// Flights last 1500 to 2500 ms at random, so a burst counts as over when its shortest flight ends,
// though other particles may still be flying.
bool lostAParticle(const std::vector<platform::DisplayObject>& burst) {
  return std::ranges::any_of(burst, [](const platform::DisplayObject& p) { return !p.alive(); });
}

}  // namespace

void fireworksRound(WinSequence& sequence) {
  App& app = sequence.app;
  if (sequence.fireworkBursts.size() <= kMostBurstsBeforeRound) {
    for (int b = 1; b <= kBurstsPerRound; ++b) {
      sequence.fireworkBursts.push_back(launchBurst(sequence));
      // The sounds of one round are spread out at 100, 200, 300, 400 and 500 ms.
      sequence.crackers.performWithDelay(b * kCrackerStepMs, [&app] { app.sound.playSound("cracker"); });
    }
  }
  std::erase_if(sequence.fireworkBursts, lostAParticle);
}

void endFireworks(WinSequence& sequence) {
  App& app = sequence.app;
  // The particles' flights go with their layer.
  app.layers.firecrackersGroup.removeSelf();
  app.layers.firecrackersGroup = {};
  sequence.fireworkBursts.clear();
  sequence.crackers.dropAll();
}

}  // namespace sol
