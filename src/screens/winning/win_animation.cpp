#include "screens/winning/win_animation.h"

#include <vector>

#include "table/games/game_scoring.h"
#include "screens/winning/winning_screen.h"
#include "table/change/app_table.h"
#include "table/games/games.h"
#include "table/animation/card_pictures.h"
#include "table/view/hints.h"

namespace sol {
namespace {

constexpr double kCardMoveMs = 350;
constexpr double kCardStepMs = 50;
constexpr double kFallMs = 1000;
constexpr double kFallStepMs = 250;
constexpr double kFallingScreenMs = 1500;
constexpr int kScatterGroup = 13;

void openScreenAfterAnimation(WinSequence& sequence) {
  // A deal restarted or left meanwhile is no longer the won one.
  if (sequence.app.location == Location::winAnimation) showWinningScreen(sequence);
}

// Glides a card and its shadow to the target; the card stops taking touches.
void moveCard(WinSequence& sequence, CardImage& card, platform::Point target, double time, double delay,
              std::function<void()> onLanded = {}) {
  // Clearing the flag with the listener lets a later move of the same card skip this.
  if (card.touchlis) {
    card.picture.setTouchListener({});
    card.touchlis = false;
  }
  card.xtarget = target.x;
  card.ytarget = target.y;
  platform::CallbackScope& tweens = sequence.callbacks;
  platform::TweenOptions options;
  options.time = time;
  options.delay = delay;
  options.tag = kCardTag;
  const double depth = kCardShadowDepth;
  // The shadow's tween gets a copy of the options before onComplete is set. The landing callback
  // therefore belongs to the picture alone and runs once per card, not twice.
  tweens.to(card.shadow, platform::TweenTargets().x(target.x + depth).y(target.y + depth), options);
  options.onComplete = std::move(onLanded);
  tweens.to(card.picture, platform::TweenTargets().x(target.x).y(target.y), std::move(options));
}

void turnPictures(const CardImage& card, double degrees) {
  platform::DisplayObject picture = card.picture;
  platform::DisplayObject shadow = card.shadow;
  picture.setRotation(degrees);
  shadow.setRotation(degrees);
}

// Shadows are brought to the pictures' present size and place before any flight, since moveCard
// only tweens their position. Cards whose shadow is gone are passed over.
void showCardShadows(WinSequence& sequence) {
  TablePictures& pictures = sequence.table.view.pictures;
  for (SlotImage& column : pictures.columnPosition) column.shadow.setVisible(false);
  const double depth = kCardShadowDepth;
  for (CardImage& card : pictures.card) {
    if (!card.shadow.alive()) continue;
    card.shadow.setVisible(true);
    card.shadow.setSize(card.picture.contentWidth(), card.picture.contentHeight());
    card.shadow.setPosition(card.picture.x() + depth, card.picture.y() + depth);
  }
}

// Groups of 13 fly to their points and fan out into a circle standing on it.
void pointsScatter(WinSequence& sequence) {
  static constexpr std::array<platform::Point, 8> kPoints{
      {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}, {0.35, 0.5}, {0.65, 0.5}, {0.5, 0.35}, {0.5, 0.65}}};
  App& app = sequence.app;
  std::vector<CardImage>& cards = sequence.table.view.pictures.card;
  // The second to last card opens the screen, one 50 ms step before the last one lands; a single
  // card does it itself. With 52 cards that is card 51, landing 52 * 50 + 350 = 2950 ms after the
  // start.
  const std::size_t opener = cards.size() > 1 ? cards.size() - 1 : cards.size();
  for (std::size_t k = 1; k <= cards.size(); ++k) {
    CardImage& card = cards[k - 1];
    // Card 14 starts group 1. With more than 104 cards the groups start over at the first point.
    const std::size_t group = ((k - 1) / kScatterGroup) % kPoints.size();
    const int place = static_cast<int>((k - 1) % kScatterGroup) + 1;
    // Counts down from 13 to 1 within a group, so the first card is turned by -360 degrees and the
    // thirteenth by about -27.7, which spreads the group evenly round the circle.
    card.scatterNumber = kScatterGroup + 1 - place;
    const platform::Point target{kPoints[group].x * app.layout.cW, kPoints[group].y * app.layout.cH};
    const double degrees = -card.scatterNumber * 360.0 / kScatterGroup;
    auto landed = [&sequence, picture = card.picture, shadow = card.shadow, degrees, opens = k == opener]() mutable {
      sequence.app.sound.playSound("card_tap");
      for (platform::DisplayObject* p : {&picture, &shadow}) {
        // The pivot moves to the middle of the bottom edge on landing, so the cards of a group
        // turn about their common point like the spokes of a wheel.
        p->setAnchor(0.5, 1);
        p->setRotation(degrees);
      }
      if (opens) openScreenAfterAnimation(sequence);
    };
    moveCard(sequence, card, target, kCardMoveMs, static_cast<double>(k + 1) * kCardStepMs, std::move(landed));
  }
}

// Every card flies to a random point and lands turned by a random angle.
void scatter(WinSequence& sequence) {
  App& app = sequence.app;
  std::vector<CardImage>& cards = sequence.table.view.pictures.card;
  for (std::size_t i = 1; i <= cards.size(); ++i) {
    CardImage& card = cards[i - 1];
    const double x = app.random.between(static_cast<int>(0.2 * app.layout.cW), static_cast<int>(0.8 * app.layout.cW));
    const double y = app.random.between(static_cast<int>(0.2 * app.layout.cH), static_cast<int>(0.8 * app.layout.cH));
    // Must be set before the lambda below, which takes a copy of the card and reads the angle from
    // it.
    card.rotationNumber = app.random.between(0, 360);
    // Delays grow with i and the flights are equally long, so the last card is the last to land
    // and opens the screen.
    auto landed = [&sequence, card, opens = i == cards.size()] {
      sequence.app.sound.playSound("card_tap");
      turnPictures(card, card.rotationNumber);
      if (opens) openScreenAfterAnimation(sequence);
    };
    moveCard(sequence, card, {x, y}, kCardMoveMs, static_cast<double>(i) * kCardStepMs, std::move(landed));
  }
}

// Cards drop off the bottom one after another; the screen does not wait.
void falling(WinSequence& sequence) {
  App& app = sequence.app;
  std::vector<CardImage>& cards = sequence.table.view.pictures.card;
  // Stops at 1 because i is unsigned and could not fall below 0. The delay still grows with i, so
  // the first card drops first whatever order the tweens are started in.
  for (std::size_t i = cards.size(); i >= 1; --i) {
    CardImage& card = cards[i - 1];
    const double x = app.random.between(0, static_cast<int>(app.layout.cW));
    moveCard(sequence, card, {x, card.picture.y() + app.layout.cH}, kFallMs, static_cast<double>(i) * kFallStepMs);
  }
  // With 52 cards the last one starts falling only after 13000 ms, so the screen opens on a timer
  // instead of a landing.
  sequence.callbacks.performWithDelay(kFallingScreenMs, [&sequence] { openScreenAfterAnimation(sequence); });
}

struct ShieldRow {
  double margin;  // share of cW on each side
  double height;  // share of cH
  double tilt;    // degrees
};

// The rows add up to 104, 40 and 52 cards. A deal of 41 to 51 cards uses the 52-card rows and
// leaves the last ones short.
std::array<int, 5> shieldRowCounts(std::size_t cards) {
  if (cards >= 104) return {32, 24, 20, 16, 12};
  if (cards <= 40) return {12, 10, 8, 6, 4};
  return {16, 12, 10, 8, 6};
}

// Five tilted rows that narrow toward the bottom.
void shield(WinSequence& sequence) {
  static constexpr std::array<ShieldRow, 5> kRows{
      {{0.15, 0.2, 10}, {0.185, 0.35, 20}, {0.225, 0.5, 25}, {0.3125, 0.65, 35}, {0.4125, 0.8, 42.5}}};
  App& app = sequence.app;
  std::vector<CardImage>& cards = sequence.table.view.pictures.card;
  const std::array<int, 5> counts = shieldRowCounts(cards.size());
  std::size_t c = 0;
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    const ShieldRow& r = kRows[row];
    const int n = counts[row];
    for (int p = 1; p <= n && c < cards.size(); ++p) {
      CardImage& card = cards[c++];
      // Spreads n cards over the width between the margins, the last on the right margin. In a row
      // of 16 with margin 0.15, p = 1 lands at 0.19375 of the width and p = 16 at 0.85.
      const double x = r.margin * app.layout.cW + p * (app.layout.cW - 2 * r.margin * app.layout.cW) / n;
      // The left half of a row leans one way and the right half the other, which gives the shield
      // its shape. In a row of 16, cards 1 to 8 get the negative tilt.
      turnPictures(card, 2 * p <= n ? -r.tilt : r.tilt);
      std::function<void()> landed;
      // c has already moved past this card, so it equals the size exactly at the last one, even
      // when the deal runs out in the middle of a row.
      if (c == cards.size()) landed = [&sequence] { openScreenAfterAnimation(sequence); };
      moveCard(sequence, card, {x, r.height * app.layout.cH}, kCardMoveMs, static_cast<double>(c) * kCardStepMs,
               std::move(landed));
    }
  }
  // Cards beyond the rows (a deal of an unexpected size) must not stall the screen.
  if (c < cards.size()) openScreenAfterAnimation(sequence);
}

int cardsInColumns(const TableConfiguration& deal) {
  std::size_t count = 0;
  for (const CardList& column : deal.columns) count += column.size();
  return static_cast<int>(count);
}

}  // namespace

void addScoreForCardsLeft(App& app) {
  const int cards = cardsInColumns(app.saved.currentTableConfiguration);
  const GameDefinition* definition = findGameDefinition(app.saved.currentTableConfiguration.game);
  const bool byRuns = definition != nullptr && definition->flags.cardsLeftScoreByRuns;
  const int events = byRuns ? (cards + kScatterGroup - 1) / kScatterGroup : cards;
  for (int i = 0; i < events; ++i) addScore(app, byRuns ? "adding_stack_foundation" : "adding_card_foundation");
}

// A name that matches none of the three falls through to falling, so some animation is always
// played when there are cards.
void playWinAnimation(WinSequence& sequence, std::string_view name) {
  if (sequence.table.view.pictures.card.empty()) {
    openScreenAfterAnimation(sequence);  // nothing to animate
  } else if (name == "pointsScatter") {
    pointsScatter(sequence);
  } else if (name == "scatter") {
    scatter(sequence);
  } else if (name == "shield") {
    shield(sequence);
  } else {
    falling(sequence);
  }
}

void showWinningAnimation(WinSequence& sequence, std::string_view) {
  App& app = sequence.app;
  // One win sequence per won deal: a second call would book the win twice.
  if (sequence.closedGame || app.location == Location::winAnimation ||
      app.location == Location::winningScreen) {
    return;
  }
  removeOldHints(sequence.table);
  app.location = Location::winAnimation;
  // The deal is won from here on: nothing takes it back.
  HudButton& undo = sequence.table.view.hud.undoButton;
  undo.button.setVisible(false);
  undo.symbol.setVisible(false);
  showCardShadows(sequence);
  addScoreForCardsLeft(app);
  const std::string_view animation = chooseWinAnimation(app.random, app.saved.currentTableConfiguration.game);
  // The cards-left points and the win land in one save, before anything
  // moves: a kill from here on finds the win booked and no deal to continue.
  closeWonDeal(sequence);
  playWinAnimation(sequence, animation);
}

std::string_view chooseWinAnimation(platform::RandomSource& random, std::optional<GameId> game) {
  // Montana's 40 cards make no whole groups of 13; it keeps the first two.
  const GameDefinition* definition = findGameDefinition(game);
  const bool firstTwo = definition != nullptr && definition->flags.firstTwoWinAnimations;
  const int choices = firstTwo ? 2 : static_cast<int>(kWinAnimations.size());
  return kWinAnimations[static_cast<std::size_t>(random.between(0, choices - 1))];
}

}  // namespace sol
