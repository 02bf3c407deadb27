/*
 * Turns a card face up in two halves: the old picture is squeezed to a sliver, then a picture of
 * the face takes its place and widens to full width. All cards of one animation share a run
 * handle, and its last card reports the end, which starts the follow-up actions after a short
 * delay. A cancelled tween instead puts the card in its final state at once and settles the
 * follow-ups without animation.
 */
#include "table/animation/animation_run.h"

#include "records/card_position.h"
#include "table/animation/card_pictures.h"
#include "table/animation/stack_transition.h"
#include "table/change/app_table.h"
#include "table/followup/follow_up.h"
#include "table/view/fan_shadows.h"

namespace sol {
namespace {

constexpr double kHalfTurnMs = 200;
constexpr double kSqueezed = 0.01;
constexpr double kFollowUpDelayMs = 10;

platform::TweenOptions cardTween(double time) {
  platform::TweenOptions options;
  options.time = time;
  options.tag = kCardTag;
  return options;
}

int cardsInColumn(const TableConfiguration& deal, int column) {
  return static_cast<int>(deal.columns[static_cast<std::size_t>(column) - 1].size());
}

void growFace(const RunHandle& run, Card face, int number, bool last) {
  TableEngine& engine = *run->engine;
  CardImage* image = findCardImage(engine.view.pictures, face, number);
  if (image == nullptr) {
    if (last) endAnimation(run);
    return;
  }
  // The squeezed picture has lost its width but not its height, so the face is sized from the
  // height: 140 high with a cardHR of 1.4 gives 100 wide.
  const double height = image->picture.contentHeight();
  platform::DisplayObject shown = replaceByFace(engine, *image, height / engine.app.layout.cardHR);
  image->defWid = height / engine.app.layout.cardHR;
  shown.setXScale(kSqueezed);
  platform::TweenOptions grow = cardTween(kHalfTurnMs);
  grow.onComplete = [run, last] {
    if (last) endAnimation(run);
  };
  // The face is already in place here, so a cancel has only its scale to restore.
  grow.onCancel = [run, shown]() mutable {
    shown.setXScale(1);
    cancelAnimation(run);
  };
  engine.callbacks.to(shown, platform::TweenTargets().xScale(1), grow);
}

}  // namespace

void endAnimation(const RunHandle& run) {
  if (run->ended) return;
  run->ended = true;
  TableEngine* engine = run->engine;
  engine->app.transiting = false;
  engine->callbacks.performWithDelay(kFollowUpDelayMs, [engine] { runFollowUpActions(*engine); });
}

void cancelAnimation(const RunHandle& run) {
  App& app = run->engine->app;
  app.transiting = false;
  // Cancelling a move of three cards comes here three times, and only the first call settles. A
  // run that has ended already has its follow-ups on the timer.
  if (run->ended || run->settled) return;
  // The cut-short cards never land, so their follow-ups would not start:
  // make them now, so that no finished run or refill is skipped.
  run->settled = true;
  AppTable table(app);
  settleFollowUps(table.play.deal, table.sink);
}

void snapCard(const RunHandle& run, Card face, int number, std::optional<platform::Point> target) {
  TableEngine& engine = *run->engine;
  CardImage* image = findCardImage(engine.view.pictures, face, number);
  if (image != nullptr) {
    if (target) image->picture.setPosition(target->x, target->y);
    // A card cut short in mid-squeeze measures too narrow, so the width noted before the tween is
    // preferred.
    const double width = image->defWid > 0 ? image->defWid : image->picture.contentWidth();
    replaceByFace(engine, *image, width);
  }
  cancelAnimation(run);
}

void turnCard(const RunHandle& run, Card face, int number, TurnOptions options) {
  TableEngine& engine = *run->engine;
  App& app = engine.app;
  CardImage* image = findCardImage(engine.view.pictures, face, number);
  if (image == nullptr) {
    if (options.last) endAnimation(run);
    return;
  }
  app.sound.playSound("card_flip");
  image->shadow.setVisible(true);
  image->picture.toFront();
  // Must be read before the squeeze starts, as snapCard and its cancel path rely on the full
  // width.
  image->defWid = image->picture.contentWidth();
  const TableConfiguration& deal = app.saved.currentTableConfiguration;
  const int column = returnCardPosition(deal, face, number).column;
  // With five cards in the column and one arriving, the fan shadow covers four; the turning card
  // has its own shadow.
  if (column > 0) coverColumnCards(engine, column, cardsInColumn(deal, column) - options.arriving);
  if (!engine.view.pictures.reservePosition.empty()) updateRevealReserveShadow(engine);

  platform::CallbackScope& tweens = engine.callbacks;
  platform::TweenOptions squeeze = cardTween(kHalfTurnMs);
  squeeze.onComplete = [run, face, number, last = options.last] { growFace(run, face, number, last); };
  // A turning card already lies where it belongs, so no target is passed.
  squeeze.onCancel = [run, face, number] { snapCard(run, face, number, std::nullopt); };
  tweens.to(image->picture, platform::TweenTargets().xScale(kSqueezed), squeeze);

  platform::DisplayObject shadow = image->shadow;
  platform::TweenOptions shadowSqueeze = cardTween(kHalfTurnMs);
  shadowSqueeze.onComplete = [shadow]() mutable { shadow.setVisible(false); };
  shadowSqueeze.onCancel = shadowSqueeze.onComplete;
  tweens.to(shadow, platform::TweenTargets().xScale(kSqueezed), shadowSqueeze);
}

}  // namespace sol
