/*
 * Animates cards whose record has already changed, from where their pictures lie to where the new
 * record puts them. stackTransition cancels what still runs, lifts the pictures and works out the
 * new layout; a planner picked by the destination's mode then starts the flights or turns. The
 * card flagged last ends the shared run, and runFollowUpActions goes on from there with the next
 * change or a redraw.
 */
#include "table/animation/stack_transition.h"

#include <algorithm>
#include <cmath>

#include "table/animation/animation_run.h"
#include "table/animation/card_pictures.h"
#include "table/change/app_table.h"
#include "table/followup/follow_up.h"
#include "table/view/fan_shadows.h"
#include "table/view/hints.h"
#include "table/view/table_redraw.h"

namespace sol {
namespace {

using Mode = DestinationMode;

constexpr double kStepMs = 250;
constexpr double kMinMoveMs = 200;
constexpr double kMaxMoveMs = 500;
constexpr double kCardDelayMs = 75;
constexpr double kDealDelayMs = 100;
constexpr double kWasteDelayMs = 500;
constexpr double kShuffleDelayMs = 10;

struct Flight {
  double time = kStepMs;
  double delay = 0;
  platform::Point target;
  bool turns = false;     // turns face up on arrival
  bool last = false;      // its landing (or turn) ends the run
  int arriving = 1;       // for its turn: cards left out of the column's fan shadow
  bool montana = false;   // the reshuffle: no cancel, the shadow stays and taps too
};

App& appOf(const RunHandle& run) { return run->engine->app; }

void playTap(const RunHandle& run) { appOf(run).sound.playSound("card_tap"); }

// A card that turns gets no tap here and does not end the run here: turnCard receives the last
// flag, as the run must stay open until the turn is over.
void arrive(const RunHandle& run, Card face, int number, const Flight& flight) {
  if (flight.turns) {
    turnCard(run, face, number, {flight.last, flight.arriving});
    return;
  }
  playTap(run);
  if (flight.last) endAnimation(run);
}

platform::TweenOptions flightOptions(const Flight& flight) {
  platform::TweenOptions options;
  options.time = flight.time;
  options.delay = flight.delay;
  options.easing = platform::Easing::InSine;
  options.tag = kCardTag;
  return options;
}

// The shadow keeps the offset lift gave it, so it travels parallel to its picture. Outside the
// reshuffle it is hidden on landing and on cancel alike; otherwise an interrupted flight would
// leave it on the table.
void moveShadow(const RunHandle& run, platform::DisplayObject shadow, const Flight& flight) {
  const double offset = 2 * kCardShadowDepth;
  platform::TweenOptions options = flightOptions(flight);
  if (flight.montana) {
    options.onComplete = [run] { playTap(run); };
  } else {
    options.onComplete = [shadow]() mutable { shadow.setVisible(false); };
    options.onCancel = options.onComplete;
  }
  run->engine->callbacks.to(shadow, platform::TweenTargets().x(flight.target.x + offset).y(flight.target.y + offset),
                            options);
}

void fly(const RunHandle& run, const CardRecord& card, const Flight& flight) {
  CardImage* image = findCardImage(run->engine->view.pictures, card.face, card.number);
  // With no picture to move, a last card still has to end the run, since no landing will do it.
  if (image == nullptr) {
    if (flight.last) endAnimation(run);
    return;
  }
  image->xtarget = flight.target.x;
  image->ytarget = flight.target.y;
  image->defWid = image->picture.contentWidth();
  platform::TweenOptions options = flightOptions(flight);
  // The callbacks carry face and number rather than the CardImage pointer, which could dangle if
  // the pictures were rebuilt before the landing.
  options.onComplete = [run, face = card.face, number = card.number, flight] { arrive(run, face, number, flight); };
  if (!flight.montana) {
    options.onCancel = [run, face = card.face, number = card.number, target = flight.target] {
      snapCard(run, face, number, target);
    };
  }
  run->engine->callbacks.to(
      image->picture, platform::TweenTargets().x(flight.target.x).y(flight.target.y).xScale(1).yScale(1), options);
  moveShadow(run, image->shadow, flight);
}

// The picture moves to the moving layer and stops taking touches. The shadow returns to scale 1
// before it takes the picture's present size, so an earlier scale cannot distort it.
void lift(TableEngine& engine, CardImage& image) {
  App& app = engine.app;
  app.layers.cardMoveGroup.insert(image.picture);
  image.touchlis = false;
  image.picture.setTouchListener({});
  const double offset = 2 * kCardShadowDepth;
  image.shadow.setScale(1, 1);
  image.shadow.setSize(image.picture.contentWidth(), image.picture.contentHeight());
  image.shadow.setPosition(image.picture.x() + offset, image.picture.y() + offset);
  image.shadow.setVisible(true);
}

// Where the changed record puts the card; where it is, when it has no place.
platform::Point targetOf(const TableLayout& after, const CardImage& image) {
  const CardGeometry* geometry = after.card(image.face, image.specialNumber);
  if (geometry == nullptr) return {image.picture.x(), image.picture.y()};
  return geometry->box.centre;
}

// The time is kStepMs for each card height travelled, within the two limits. For a card 100 high,
// a distance of 150 takes 375 ms, 40 is raised from 100 to 200 ms, and 300 is cut from 750 to 500
// ms.
double moveTime(const CardImage& image, const platform::Point& target) {
  const double d = std::hypot(target.x - image.picture.x(), target.y - image.picture.y());
  const double h = image.picture.contentHeight();
  if (h <= 0) return kMinMoveMs;
  return std::clamp(kStepMs * d / h, kMinMoveMs, kMaxMoveMs);
}

int columnCount(const TableEngine& engine) {
  return static_cast<int>(engine.app.saved.currentTableConfiguration.columns.size());
}

int cardsIn(const TableEngine& engine, int column) {
  return static_cast<int>(engine.app.saved.currentTableConfiguration.columns[static_cast<std::size_t>(column) - 1].size());
}

// Every column but `except` shows its fan under its cards, minus the arriving ones.
void shadeColumns(TableEngine& engine, int except, int arriving) {
  for (int c = 1; c <= columnCount(engine); ++c) {
    if (c != except) coverColumnCards(engine, c, cardsIn(engine, c) - arriving);
  }
}

// Holds references to the caller's locals, so it is valid only while stackTransition runs. Tween
// callbacks outlive that and must copy what they need, as fly does.
struct Plan {
  const CardList& cards;
  const Destination& destination;
  const TableLayout& after;
};

// Moves to a column, foundation, free cell or waste.
void planPlaceMoves(const RunHandle& run, const Plan& plan) {
  TableEngine& engine = *run->engine;
  const CardPosition& at = plan.destination.position;
  const bool hasReserve = !engine.view.pictures.reservePosition.empty();
  // The record already counts the moving cards in their new column, so that column's fan is left
  // alone here while the others are reshaped to their full size.
  if (at.column > 0) {
    shadeColumns(engine, at.column, 0);
    if (hasReserve) updateReserveShadow(engine);
  } else if (at.base > 0 || at.emptyCell > 0) {
    updateColumnsShadows(engine);
    if (hasReserve) updateReserveShadow(engine);
  }
  updateRevealReserveShadow(engine);
  const std::string& back = engine.app.saved.settings.cardReversePickedByUser;
  const std::size_t n = plan.cards.size();
  for (std::size_t i = 0; i < n; ++i) {
    const CardRecord& card = plan.cards[i];
    CardImage* image = findCardImage(engine.view.pictures, card.face, card.number);
    Flight flight;
    flight.last = i + 1 == n;
    // The first card waits 75 ms and the third 225, so a stack sets off card by card.
    flight.delay = static_cast<double>(i + 1) * kCardDelayMs;
    if (image != nullptr) {
      flight.target = targetOf(plan.after, *image);
      if (at.shownPile > 0) {
        flight.turns = flight.last;
      } else {
        flight.time = moveTime(*image, flight.target);
        // A stock card refilling a column shows its back on the way.
        flight.turns = flight.last && image->showsBack(back) && card.revealed;
      }
    }
    fly(run, card, flight);
  }
}

// Stock deals onto the columns or the three wastes: every card turns on arrival.
void planDeals(const RunHandle& run, const Plan& plan) {
  TableEngine& engine = *run->engine;
  const Mode mode = plan.destination.mode;
  const int arriving = mode == Mode::dealtFourPasses ? 4 : 1;
  // Columns count from 1, so 0 exempts none. The dealt cards are already in the record: a column
  // of 9 is shaded for 8 cards, or for 5 when four are arriving.
  if (mode != Mode::revealThreeWastes) shadeColumns(engine, 0, arriving);
  updateRevealReserveShadow(engine);
  const std::size_t n = plan.cards.size();
  for (std::size_t k = 0; k < n; ++k) {
    const CardRecord& card = plan.cards[k];
    const double i = static_cast<double>(k + 1);
    Flight flight;
    flight.turns = true;
    flight.arriving = arriving;
    // These flights all take kStepMs, so the card with the longest delay lands last and must carry
    // the last flag. Onto columns the delays rise: 0, 100, 200 ms. In four passes they fall, so of
    // 40 cards the first waits 3900 ms and the last none; the three wastes wait 1000, 500 and 0
    // ms. There the first card ends the run.
    if (mode == Mode::dealtOntoColumns) {
      flight.delay = (i - 1) * kDealDelayMs;
      flight.last = k + 1 == n;
    } else if (mode == Mode::dealtFourPasses) {
      flight.delay = (static_cast<double>(n) - i) * kDealDelayMs;
      flight.last = k == 0;
    } else {
      flight.delay = (3 - i) * kWasteDelayMs;
      flight.last = k == 0;
    }
    if (CardImage* image = findCardImage(engine.view.pictures, card.face, card.number)) {
      flight.target = targetOf(plan.after, *image);
    }
    fly(run, card, flight);
  }
}

// These cards turn where they lie, so no flight is planned; the final one in the list ends the
// run.
void planReveals(const RunHandle& run, const Plan& plan) {
  const std::size_t n = plan.cards.size();
  for (std::size_t k = 0; k < n; ++k) {
    turnCard(run, plan.cards[k].face, plan.cards[k].number, {k + 1 == n, 1});
  }
}

void planShuffle(const RunHandle& run, const Plan& plan) {
  hideShadowsOfPlacesLeft(*run->engine, plan.cards);
  std::vector<CardImage>& pictures = run->engine->view.pictures.card;
  const std::size_t n = plan.cards.size();
  for (std::size_t k = 0; k < n; ++k) {
    const CardRecord& card = plan.cards[k];
    Flight flight;
    flight.montana = true;
    flight.last = k + 1 == n;
    if (CardImage* image = findCardImage(run->engine->view.pictures, card.face, card.number)) {
      flight.target = targetOf(plan.after, *image);
      // The delay follows the card's index in the picture list, not its place in the plan: index
      // 12 waits 120 ms. The subtraction needs findCardImage to return a pointer into this same
      // vector.
      flight.delay = static_cast<double>(image - pictures.data()) * kShuffleDelayMs;
    }
    fly(run, card, flight);
  }
}

}  // namespace

void stackTransition(TableEngine& engine, const CardList& cards, const Destination& destination) {
  App& app = engine.app;
  removeOldHints(engine);
  // Cancelling comes before the flag is set, because a cancel ends the earlier run and its
  // transiting state; the other way round it would wipe out the new one.
  engine.cancelCardAnimations();
  app.transiting = true;
  auto run = std::make_shared<AnimationRun>(AnimationRun{&engine});
  if (cards.empty()) {
    endAnimation(run);
    return;
  }
  const TableLayout after = computeTableLayout(app.saved.currentTableConfiguration, tableLayoutInputs(app));
  for (const CardRecord& card : cards) {
    if (CardImage* image = findCardImage(engine.view.pictures, card.face, card.number)) lift(engine, *image);
  }
  const Plan plan{cards, destination, after};
  // Each mode needs a planner that marks one card as last, or the run would never reach its end
  // step.
  switch (destination.mode) {
    case Mode::place:
      planPlaceMoves(run, plan);
      break;
    case Mode::dealtOntoColumns:
    case Mode::dealtFourPasses:
    case Mode::revealThreeWastes:
      planDeals(run, plan);
      break;
    case Mode::revealInColumn:
    case Mode::revealInReserve:
      planReveals(run, plan);
      break;
    case Mode::shuffleMontana:
      planShuffle(run, plan);
      break;
  }
}

bool animateTransitions(TableEngine& engine, const std::vector<Transition>& transitions) {
  bool animated = false;
  for (const Transition& transition : transitions) {
    if (transition.cards.empty()) continue;
    stackTransition(engine, transition.cards, transition.destination);
    animated = true;
  }
  return animated;
}

void runFollowUpActions(TableEngine& engine) {
  if (engine.win.closedDealGame()) return;  // the won deal is booked as it stood
  App& app = engine.app;
  AppTable table(app);
  // Without animations no landing will call back, so the follow-ups are settled in one go and the
  // table is drawn once.
  if (!app.saved.settings.movementanimations) {
    settleFollowUps(table.play.deal, table.sink);
    app.screens.updateTableViewFrame(app.saved.currentTableConfiguration, "");
    return;
  }
  // While cards are in transit the step comes back empty, with no change and no redraw. Otherwise
  // one round is carried out and animated, and its end step calls this function again, until a
  // round finds nothing and asks for the redraw.
  const FollowUpStep step = checkForFollowUpActions(table.play.deal, table.sink, true, app.transiting);
  animateTransitions(engine, step.change.transitions);
  if (step.redraw) app.screens.updateTableViewFrame(app.saved.currentTableConfiguration, "");
}

}  // namespace sol
