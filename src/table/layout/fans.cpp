/*
 * Works out how far apart the cards of a fanned zone lie. stepsTo turns a card's rank into a
 * number of steps, and fanStep shortens the rule's nominal step until the top card fits before the
 * screen edge or the next place. gatherForReadableStrip then shares out a given length unevenly,
 * when an even step would be too small to read.
 */
#include "table/layout/fans.h"

#include <algorithm>
#include <cmath>

namespace sol::layout {
namespace {

bool spansOverlap(double aLow, double aHigh, double bLow, double bHigh) {
  // Strict, so boxes that merely touch do not block each other.
  return aLow < bHigh && bLow < aHigh;
}

// The edge the fan's top card must stay behind, along the fan's direction.
double fanLimit(FanDirection direction, const Box& card, const std::vector<Box>& places,
                std::size_t self, const FanRoom& room) {
  const bool down = direction == FanDirection::down;
  double limit = down ? room.bottom : room.right;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Box& other = places[i];
    if (i == self) {
      continue;
    }
    if (down && other.centre.y > card.centre.y &&
        spansOverlap(card.left(), card.right(), other.left(), other.right())) {
      limit = std::min(limit, other.top());
    }
    if (!down && other.centre.x > card.centre.x &&
        spansOverlap(card.top(), card.bottom(), other.top(), other.bottom())) {
      limit = std::min(limit, other.left());
    }
  }
  return limit - room.depth;
}

}  // namespace

int stepsTo(const FanRule& rule, int j, int m) {
  if (rule.direction == FanDirection::none) {
    return 0;
  }
  if (rule.run > 0) {
    // Whole runs only: with a run of 13, cards 1 to 12 take 0 steps and card 13 takes 1.
    return j / rule.run;
  }
  if (rule.window > 0) {
    // With a window of 3 and 5 cards, 2 are hidden: cards 1 to 3 share the place, 4 and 5 lie 1
    // and 2 steps on.
    const int hidden = std::max(0, m - rule.window);
    return std::max(0, j - hidden - 1);
  }
  return j - 1 + rule.lead;
}

platform::Point nominalStep(const FanRule& rule, const Quantities& q, double cardOverlap) {
  switch (rule.direction) {
    case FanDirection::down:
      return {0, rule.overlapOfHeight * cardOverlap * q.h};
    case FanDirection::right:
      return {rule.shareOfWidth * q.w + rule.overlapOfWidth * cardOverlap * q.w, 0};
    case FanDirection::none:
      break;
  }
  return {0, 0};
}

platform::Point fanStep(const FanRule& rule, int m, const std::vector<Box>& places, std::size_t self,
                        const FanRoom& room, const Quantities& q, double cardOverlap) {
  const platform::Point nominal = nominalStep(rule, q, cardOverlap);
  const int span = m > 0 ? stepsTo(rule, m, m) : 0;
  // Finished spider runs grow by one step per 13 cards and never need it.
  if (rule.direction == FanDirection::none || rule.run > 0 || span <= 0) {
    return nominal;
  }
  const Box card{places[self].centre, q.w, q.h};
  const bool down = rule.direction == FanDirection::down;
  const double farEdge = down ? card.bottom() : card.right();
  // Never negative: without room the cards lie on one spot instead of fanning backwards.
  const double available = std::max(0.0, fanLimit(rule.direction, card, places, self, room) - farEdge);
  const double length = std::min(down ? nominal.y : nominal.x, available / span);
  return down ? platform::Point{0, length} : platform::Point{length, 0};
}

Gathering gatherForReadableStrip(double step, int span, double readable, double tight) {
  const double length = step * span;
  if (span <= 1 || step >= readable || readable <= tight || length <= tight * span) return {0, 0, step};
  const double missing = span * readable - length;
  // Step 5, span 10, readable 8, tight 2: 30 units are missing, each gathered step frees 6, so 5
  // are gathered and the other 5 get (50 - 10) / 5 = 8. The cap leaves at least one step to divide
  // by.
  const int gathered = std::min(span - 1, static_cast<int>(std::ceil(missing / (readable - tight) - 1e-9)));
  return {gathered, tight, (length - gathered * tight) / (span - gathered)};
}

}  // namespace sol::layout
