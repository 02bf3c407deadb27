/*
 * Turns a game's layout row into numbers: first the card size and gaps from the width rule, then
 * the box of every place, zone by zone in ZoneKind order. Expressions may use the centre of a
 * place in an earlier zone, so that order must hold. A faulty row throws std::logic_error instead
 * of giving a wrong table.
 */
#include "table/layout/places.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace sol::layout {
namespace {

// Sums the weighted quantities and adds at most one coordinate of an earlier place. Index 0 means
// no reference.
double evaluate(const Expr& e, const Quantities& q, const PlaceTable& places) {
  double value = e.L * q.L + e.cW * q.cW + e.cH * q.cH + e.g * q.g + e.w * q.w + e.h * q.h;
  if (e.refIndex == 0) {
    return value;
  }
  const auto& zone = places[zoneSlot(e.refZone)];
  const auto index = static_cast<std::size_t>(e.refIndex - 1);
  if (e.refIndex < 1 || index >= zone.size()) {
    throw std::logic_error("a layout row refers to place " + std::to_string(e.refIndex) +
                           " of a zone not worked out that far");
  }
  const platform::Point centre = zone[index].box.centre;
  return value + e.refFactor * (e.refY ? centre.y : centre.x);
}

// Gives 0 for a zone without groups, which is how a game without a reserve or stock gets no place
// for it.
int lastIndex(const Places& groups) {
  int last = 0;
  for (const auto& group : groups) {
    last = std::max(last, group.last);
  }
  return last;
}

std::string_view usualFrame(ZoneKind zone) {
  switch (zone) {
    case ZoneKind::foundation:
      return "vy_goldenFieldFrame_A";
    case ZoneKind::cell:
      return "vy_goldenFieldFrame_E";
    default:
      return "vy_goldenFieldFrame";
  }
}

std::vector<Place> workOutZone(ZoneKind zone, const Places& groups, int count, const Quantities& q,
                               const PlaceTable& earlier) {
  std::vector<Place> places(static_cast<std::size_t>(count));
  std::vector<bool> covered(places.size(), false);
  for (std::size_t group = 0; group < groups.size(); ++group) {
    const PlaceGroup& run = groups[group];
    const platform::Point start = evaluatePoint(run.x, run.y, q, earlier);
    // dx and dy are evaluated like a point but used as a distance between neighbours.
    const platform::Point step = evaluatePoint(run.dx, run.dy, q, earlier);
    for (int i = run.first; i <= run.last; ++i) {
      const auto slot = static_cast<std::size_t>(i - 1);
      if (i < 1 || slot >= places.size() || covered[slot]) {
        throw std::logic_error("a layout row places index " + std::to_string(i) +
                               " of a zone twice or out of range");
      }
      covered[slot] = true;
      // Counts from the group's own first index, so a group 5-8 starts at its x and y with place
      // 5.
      const double k = i - run.first;
      places[slot] = {.box = {{start.x + k * step.x, start.y + k * step.y},
                              q.w * run.scale,
                              q.h * run.scale},
                      .frame = run.frame.empty() ? usualFrame(zone) : run.frame,
                      .hidden = run.hidden,
                      .group = static_cast<int>(group),
                      .first = run.first};
    }
  }
  // Together with the check for repeats, this ensures each place is set exactly once.
  if (std::find(covered.begin(), covered.end(), false) != covered.end()) {
    throw std::logic_error("a layout row leaves a place of a zone unplaced");
  }
  return places;
}

}  // namespace

Quantities workOutQuantities(const WidthRule& rule, int columns, const LayoutInputs& inputs) {
  Quantities q;
  q.cW = inputs.cW;
  q.cH = inputs.cH;
  q.W = inputs.cW * (1 - inputs.placeForSideHud);
  q.L = (inputs.cW - q.W) / 2;
  q.g0 = std::min(0.0125 * inputs.cW, 5.0);
  // At least one column, so the division by n below never divides by zero.
  const int n = std::max(columns, 1);
  const bool byColumns = rule.placesInWidth == 0;
  const double gapsInWidth = byColumns ? n - 1 : rule.gapsInWidth;
  const double placesInWidth = byColumns ? n : rule.placesInWidth;
  q.w = (q.W - gapsInWidth * q.g0) / placesInWidth;
  q.g = rule.placesInGap == 0 ? q.g0 : (q.W - rule.placesInGap * q.w) / rule.gapsInGap;
  q.h = q.w * inputs.cardHR;
  return q;
}

ZoneCounts placeCounts(const GameLayout& layout, int columns, int foundations, int wastes,
                       int cells) {
  return {columns, foundations, wastes, cells, lastIndex(layout.reserve), lastIndex(layout.stock)};
}

PlaceTable workOutPlaces(const GameLayout& layout, const ZoneCounts& counts, const Quantities& q) {
  PlaceTable places;
  for (int z = 0; z < kZoneKindCount; ++z) {
    const auto zone = static_cast<ZoneKind>(z);
    // The zone is stored only once finished, so a reference to its own places finds none and
    // throws.
    places[zoneSlot(zone)] = workOutZone(zone, layout.placesOf(zone), counts[zoneSlot(zone)], q, places);
  }
  return places;
}

platform::Point evaluatePoint(const Expr& x, const Expr& y, const Quantities& q,
                              const PlaceTable& places) {
  return {evaluate(x, q, places), evaluate(y, q, places)};
}

}  // namespace sol::layout
