#pragma once

// The small language the per-game layout table is written in: linear
// expressions over the layout quantities, groups of evenly spaced places and
// the ways a zone fans its cards.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace sol {

// The zones of a table in the order their places are worked out; a place may
// refer only to places of zones before its own.
enum class ZoneKind { column, foundation, waste, cell, reserve, stock };
inline constexpr int kZoneKindCount = 6;

constexpr std::size_t zoneSlot(ZoneKind zone) { return static_cast<std::size_t>(zone); }

}  // namespace sol

namespace sol::layout {

// A linear combination of the band's left edge L, the design size, the gap g,
// the card width w and height h, plus at most one coordinate of a place that
// is already worked out (e.g. "x of column 7").
struct Expr {
  double L = 0;
  double cW = 0;
  double cH = 0;
  double g = 0;
  double w = 0;
  double h = 0;
  ZoneKind refZone = ZoneKind::column;
  bool refY = false;
  int refIndex = 0;  // 0: no reference
  double refFactor = 0;
};

constexpr Expr operator+(Expr a, const Expr& b) {
  if (a.refIndex != 0 && b.refIndex != 0) {
    throw std::logic_error("a layout expression may refer to one place only");
  }
  if (a.refIndex == 0) {
    a.refZone = b.refZone;
    a.refY = b.refY;
    a.refIndex = b.refIndex;
    a.refFactor = b.refFactor;
  }
  a.L += b.L;
  a.cW += b.cW;
  a.cH += b.cH;
  a.g += b.g;
  a.w += b.w;
  a.h += b.h;
  return a;
}

constexpr Expr operator*(double k, Expr e) {
  e.L *= k;
  e.cW *= k;
  e.cH *= k;
  e.g *= k;
  e.w *= k;
  e.h *= k;
  e.refFactor *= k;
  return e;
}

constexpr Expr operator-(const Expr& a, const Expr& b) { return a + (-1.0) * b; }
constexpr Expr operator-(const Expr& e) { return (-1.0) * e; }

// A run of places first..last (indexes from 1 within their zone): the first
// at (x, y), each next one (dx, dy) further on.
struct PlaceGroup {
  int first = 1;
  int last = 1;
  Expr x{};
  Expr y{};
  Expr dx{};
  Expr dy{};
  std::string_view frame{};  // empty: the zone's usual frame
  bool hidden = false;     // the picture exists but is not drawn
  double scale = 1;        // the picture's size relative to a card

  PlaceGroup hide() const {
    PlaceGroup copy = *this;
    copy.hidden = true;
    return copy;
  }
  PlaceGroup framed(std::string_view name) const {
    PlaceGroup copy = *this;
    copy.frame = name;
    return copy;
  }
  PlaceGroup scaled(double factor) const {
    PlaceGroup copy = *this;
    copy.scale = factor;
    return copy;
  }
};

using Places = std::vector<PlaceGroup>;

enum class FanDirection { none, down, right };

// How the cards of one zone spread from its place. The nominal step is
// shareOfWidth·w + overlapOfWidth·cardOverlap·w (right) or
// overlapOfHeight·cardOverlap·h (down).
struct FanRule {
  FanDirection direction = FanDirection::none;
  double shareOfWidth = 0;
  double overlapOfWidth = 0;
  double overlapOfHeight = 0;
  int lead = 0;    // steps between the place and card 1
  int window = 0;  // when set, only the top `window` cards spread
  int run = 0;     // when set, one step per `run` cards (finished spider runs)
};

inline constexpr FanRule onPlace{};
inline constexpr FanRule fanDown{.direction = FanDirection::down, .overlapOfHeight = 1};
inline constexpr FanRule fanRightByOverlap{.direction = FanDirection::right, .overlapOfWidth = 1.25};
inline constexpr FanRule fanRightReserve{.direction = FanDirection::right, .shareOfWidth = 0.355};
inline constexpr FanRule fanRightRuns{.direction = FanDirection::right, .shareOfWidth = 0.2, .run = 13};
inline constexpr FanRule fanRightPairs{.direction = FanDirection::right, .shareOfWidth = 0.2, .lead = 2};
constexpr FanRule fanRightWindow(int cards) {
  return {.direction = FanDirection::right, .shareOfWidth = 0.275, .window = cards};
}

// w = (W − gapsInWidth·g0) / placesInWidth; g = g0, or (W − placesInGap·w) /
// gapsInGap when placesInGap is set. placesInWidth 0: n places, n − 1 gaps.
struct WidthRule {
  int gapsInWidth = 0;
  int placesInWidth = 0;
  int placesInGap = 0;
  int gapsInGap = 0;
};

// Extra fields some games give their column places.
enum class ColumnMarks {
  none,
  pyramid,  // each group is a pyramid row; a place is covered by two of the next row
  numbered  // each place carries its index as columnNumber
};

// One game's table: where every place lies, which frames they show and how
// each zone fans. Each zone's groups must cover its places exactly once.
struct GameLayout {
  WidthRule width{};
  Places columns{};
  Places foundations{};
  Places wastes{};
  Places cells{};
  Places reserve{};  // one place or none
  Places stock{};    // one place or none
  FanRule columnFan = fanDown;
  FanRule foundationFan = onPlace;
  FanRule wasteFan = onPlace;
  FanRule reserveFan = onPlace;
  // Where stock cards lie when the game has no stock place: above column 1.
  PlaceGroup looseStock{.x = {.refIndex = 1, .refFactor = 1}, .y = {.h = 0.533}};
  ColumnMarks marks = ColumnMarks::none;
  std::string_view stockName{};  // the stock place's name for touch handling, if any

  const Places& placesOf(ZoneKind zone) const {
    const std::array<const Places*, kZoneKindCount> zones{&columns, &foundations, &wastes,
                                                          &cells,   &reserve,     &stock};
    return *zones[zoneSlot(zone)];
  }
  // Free cells and the stock keep their cards on their place.
  const FanRule& fanOf(ZoneKind zone) const {
    const std::array<const FanRule*, kZoneKindCount> fans{&columnFan, &foundationFan, &wasteFan,
                                                          &onPlace,   &reserveFan,    &onPlace};
    return *fans[zoneSlot(zone)];
  }
};

}  // namespace sol::layout
