/*
 * Shakes refused cards with chains of short relative tweens, in which the completion of one stroke
 * starts the next. Each picture and each shadow has its own Swing, kept alive by the callbacks
 * that hold it. One of these chains carries the end of the whole sequence, and cancelling it means
 * that the delayed redraw is not scheduled.
 */
#include "table/input/shake.h"

#include <functional>
#include <memory>

#include "table/animation/card_pictures.h"

namespace sol {
namespace {

constexpr double kRedrawAfterMs = 100;

struct Swing {
  TableEngine* engine = nullptr;
  platform::DisplayObject object;
  // Counts the strokes to the right that are still to come.
  int shakesLeft = 2;
  bool last = false;  // the lead's shadow: its final swing ends the sequence
};
using SwingHandle = std::shared_ptr<Swing>;

void shakeLeft(const SwingHandle& swing);

void endSequence(TableEngine* engine) {
  App& app = engine->app;
  app.saved.currentTableConfiguration.moveStack.clear();
  engine->callbacks.performWithDelay(kRedrawAfterMs,
                                     [&app] { app.screens.updateTableViewFrame(app.saved.currentTableConfiguration, ""); });
}

void swingBy(const SwingHandle& swing, double share, double ms, std::function<void()> then) {
  platform::TweenOptions options;
  options.time = ms;
  // The strokes are relative and add up to zero: a card 40 wide moves +2, -4, +4, -4, +4, -2 and
  // is back at its start.
  options.delta = true;
  options.tag = kShakeTag;
  options.onComplete = std::move(then);
  const double dx = share * swing->object.contentWidth();
  swing->engine->callbacks.to(swing->object, platform::TweenTargets().x(dx), options);
}

void shakeRight(const SwingHandle& swing) {
  swing->shakesLeft -= 1;
  swingBy(swing, 0.10, 100, [swing] { shakeLeft(swing); });
}

void shakeLeft(const SwingHandle& swing) {
  // Starting from 2, two full strokes to the left are each answered by one to the right; the third
  // call finds 0 and makes the closing half stroke.
  if (swing->shakesLeft == 0) {
    swingBy(swing, -0.05, 50, [swing] {
      if (swing->last) endSequence(swing->engine);
    });
    return;
  }
  swingBy(swing, -0.10, 100, [swing] { shakeRight(swing); });
}

void startSwing(TableEngine& engine, platform::DisplayObject object, bool last) {
  auto swing = std::make_shared<Swing>(Swing{&engine, std::move(object), 2, last});
  swingBy(swing, 0.05, 50, [swing] { shakeLeft(swing); });
}

}  // namespace

void shakeMoveStack(TableEngine& engine, const CardList& shaken) {
  bool endPlaced = false;
  for (auto card = shaken.rbegin(); card != shaken.rend(); ++card) {
    // The list is walked backwards, so the lead, its first card, comes last.
    const bool lead = card + 1 == shaken.rend();
    for (CardImage& image : engine.view.pictures.card) {
      if (!showsOneOf(image, {*card})) continue;
      // Several pictures may match the lead; only the first one gets the end, so the redraw is
      // scheduled once.
      const bool ends = lead && !endPlaced;
      const bool hasShadow = image.shadow.alive();
      // Without a shadow, the lead's picture carries the end.
      startSwing(engine, image.picture, ends && !hasShadow);
      if (hasShadow) startSwing(engine, image.shadow, ends);
      endPlaced = endPlaced || ends;
    }
  }
  // Emptied at once and not only at the end, so no selection is left behind if a touch cancels the
  // shake.
  engine.app.saved.currentTableConfiguration.moveStack.clear();
}

}  // namespace sol
