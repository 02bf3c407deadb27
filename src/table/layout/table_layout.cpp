/*
 * Turns a deal record and the screen inputs into a flat TableLayout of places, cards, shadows and
 * messages about what could not be laid out. computeTableLayout looks up the game's row and hands
 * it to a LayoutBuilder, which first fixes the quantities and place boxes, then makes the slots
 * with their fan steps, then puts the cards along those fans and finally marks the lifted
 * selection. Each stage reads what the earlier ones stored, so their order matters. One running
 * counter gives out the drawing order, so whatever is made later lies above. The free functions at
 * the end hold the fan and shadow arithmetic that the builder also uses.
 */
#include "table/layout/table_layout.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "registry/games_catalogue.h"
#include "records/card_name.h"
#include "table/layout/fans.h"
#include "table/layout/game_layouts.h"
#include "table/layout/places.h"

namespace sol {
namespace {

using layout::GameLayout;
using layout::Quantities;

// Indexed by zoneSlot, so the words must stay in the order of ZoneKind.
constexpr std::array<std::string_view, kZoneKindCount> kZoneWords{
    "columns", "foundations", "wastes", "free cells", "reserve", "stock"};

// The order in which card pictures are made.
constexpr std::array<ZoneKind, kZoneKindCount> kCardOrder{
    ZoneKind::column, ZoneKind::foundation, ZoneKind::stock,
    ZoneKind::waste,  ZoneKind::cell,       ZoneKind::reserve};

// How many lists the record holds for a zone, empty ones included. Reserve and stock are single
// lists in the record, so they count as 1 even without cards; whether they get a slot is then
// decided by the game's places alone.
int recordCount(const TableConfiguration& deal, ZoneKind zone) {
  switch (zone) {
    case ZoneKind::column:
      return static_cast<int>(deal.columns.size());
    case ZoneKind::foundation:
      return static_cast<int>(deal.base.size());
    case ZoneKind::waste:
      return static_cast<int>(deal.pileshow.size());
    case ZoneKind::cell:
      return static_cast<int>(deal.emptyCell.size());
    case ZoneKind::reserve:
    case ZoneKind::stock:
      return 1;
  }
  return 0;
}

// Indexes count from 1. For index 0 the subtraction gives -1, which the cast turns into a huge
// number, so the test on `index` itself must stay. With 7 lists, index 7 reads entry 6 and index 8
// gives nullptr.
const CardList* listAt(const CardLists& lists, int index) {
  const auto i = static_cast<std::size_t>(index - 1);
  return index >= 1 && i < lists.size() ? &lists[i] : nullptr;
}

// The deal's cards of one zone, or nullptr when the record lacks it.
const CardList* zoneList(const TableConfiguration& deal, ZoneKind zone, int index) {
  switch (zone) {
    case ZoneKind::column:
      return listAt(deal.columns, index);
    case ZoneKind::foundation:
      return listAt(deal.base, index);
    case ZoneKind::waste:
      return listAt(deal.pileshow, index);
    case ZoneKind::cell:
      return listAt(deal.emptyCell, index);
    case ZoneKind::reserve:
      return &deal.reserve;
    case ZoneKind::stock:
      return &deal.pile;
  }
  return nullptr;
}

std::string_view slotName(ZoneKind zone, const GameLayout& row) {
  switch (zone) {
    case ZoneKind::column:
      return "column";
    case ZoneKind::foundation:
      return "base";
    case ZoneKind::cell:
      return "empty";
    case ZoneKind::reserve:
      return "reserve";
    case ZoneKind::stock:
      return row.stockName;
    case ZoneKind::waste:
      break;
  }
  return "";
}

// Only columns and the reserve obey the record's `revealed` flag. Stock cards show their backs
// even if the record has them revealed, and foundation, waste and cell cards show their faces even
// if it does not.
bool showsFace(ZoneKind zone, const CardRecord& card) {
  switch (zone) {
    case ZoneKind::column:
    case ZoneKind::reserve:
      return card.revealed;
    case ZoneKind::stock:
      return false;
    default:
      return true;
  }
}

std::string_view cardPositionTag(ZoneKind zone) {
  return zone == ZoneKind::stock ? "pile" : zone == ZoneKind::reserve ? "reserve" : "";
}

// Column and reserve cards lie on their zone's fan shadow and show none of their own.
bool showsOwnShadow(ZoneKind zone) { return zone != ZoneKind::column && zone != ZoneKind::reserve; }

// Serves for one layout: build() moves the result out, so a second call would start from a
// moved-from table. The deal, inputs, game and row are held by reference and must outlive the
// builder. The constructor already works out all places and lets the std::logic_error of a faulty
// row through.
class LayoutBuilder {
 public:
  LayoutBuilder(const TableConfiguration& deal, const LayoutInputs& inputs, const GameInfo& game,
                const GameLayout& row)
      : deal_(deal), inputs_(inputs), game_(game), row_(row),
        q_(layout::workOutQuantities(row.width, game.columns, inputs)),
        places_(layout::workOutPlaces(
            row, layout::placeCounts(row, game.columns, game.foundations, game.wastePiles, game.freeCells),
            q_)) {}

  TableLayout build() {
    out_.known = true;
    out_.oneSpaceWidth = q_.w;
    out_.gap = q_.g;
    out_.cardHeight = q_.h;
    out_.bandLeft = q_.L;
    out_.bandWidth = q_.W;
    noteMissingAndExtraZones();
    // Must come before makeSlots, because addFan looks up its own place and its neighbours in this
    // list.
    listAllPlaces();
    for (int z = 0; z < kZoneKindCount; ++z) {
      makeSlots(static_cast<ZoneKind>(z));
    }
    // All slots exist by now, so every slot's z is below every card's. The cards need the finished
    // fan steps of their slots.
    for (const ZoneKind zone : kCardOrder) {
      makeCards(zone);
    }
    markSelection();
    return std::move(out_);
  }

 private:
  const std::vector<layout::Place>& placesIn(ZoneKind zone) const { return places_[zoneSlot(zone)]; }

  // Compares the record with the game's places in both directions. With 8 columns held and 7
  // placed, the eighth column's cards are left out; with 6 held, the seventh place gets no slot.
  // Either way the rest is still laid out. Stock cards without a place are no problem here, since
  // makeLooseStock takes them.
  void noteMissingAndExtraZones() {
    const std::string game(game_.key);
    for (const ZoneKind zone : {ZoneKind::column, ZoneKind::foundation, ZoneKind::waste, ZoneKind::cell}) {
      const int held = recordCount(deal_, zone);
      const int placed = static_cast<int>(placesIn(zone).size());
      const std::string word(kZoneWords[zoneSlot(zone)]);
      if (held > placed) {
        out_.problems.push_back("the deal holds " + std::to_string(held) + " " + word + " but " + game +
                                " has places for " + std::to_string(placed) +
                                "; the cards of the others are not laid out");
      } else if (held < placed) {
        out_.problems.push_back("the deal holds " + std::to_string(held) + " of the " +
                                std::to_string(placed) + " " + word + " of " + game +
                                "; the missing ones get no place");
      }
    }
    if (!deal_.reserve.empty() && placesIn(ZoneKind::reserve).empty()) {
      out_.problems.push_back("the deal holds reserve cards but " + game +
                              " has no reserve; they are not laid out");
    }
  }

  // Every place of the table in one list, and where a zone's places begin in it.
  void listAllPlaces() {
    // With 7 columns and 4 foundations the foundations start at 7, so foundation 2 is entry 7 + 1
    // = 8.
    for (std::size_t z = 0; z < places_.size(); ++z) {
      placeListStart_[z] = allPlaces_.size();
      for (const layout::Place& place : places_[z]) {
        allPlaces_.push_back(place.box);
      }
    }
  }

  void addMarks(SlotGeometry& slot, const layout::Place& place) const {
    if (row_.marks == layout::ColumnMarks::numbered) {
      slot.columnNumber = slot.index;
    }
    // Each place group is one pyramid row, and a place is covered by the two places at its own
    // offset, and one further, in the next row. If row 3 starts at index 4 and row 4 at index 7,
    // place 5 has offset 1 and the children 8 and 9. The last row has no next group, so its
    // children stay empty.
    if (row_.marks == layout::ColumnMarks::pyramid) {
      const auto nextGroup = static_cast<std::size_t>(place.group + 1);
      slot.row = place.group + 1;
      if (nextGroup < row_.columns.size()) {
        const int child = row_.columns[nextGroup].first + (slot.index - place.first);
        slot.children = {child, child + 1};
      }
    }
  }

  // The stock shows whether a redeal is left; every other place its zone's frame.
  std::string_view frameOf(ZoneKind zone, const layout::Place& place) const {
    if (zone != ZoneKind::stock) {
      return place.frame;
    }
    return deal_.pilecyclesleft > 0 ? "vy_goldenFieldFrame_x" : "vy_goldenFieldFrame_sad";
  }

  // Sets the slot's step, then its gathering, then its shadow. The first limit in `room` is the
  // lower screen edge when the spare height is split evenly above and below the design area:
  // heights of 320 and 360 give 340.
  void addFan(SlotGeometry& slot, int cards) const {
    const layout::FanRoom room{(inputs_.cH + inputs_.actualHeight) / 2, q_.L + q_.W, inputs_.cardShadowDepth};
    const std::size_t self = placeListStart_[zoneSlot(slot.zone)] + static_cast<std::size_t>(slot.index - 1);
    const layout::FanRule& rule = row_.fanOf(slot.zone);
    slot.fanStep = layout::fanStep(rule, cards, allPlaces_, self, room, q_, inputs_.cardOverlap);
    // Has to run before the shadow is made, because fanShadowBox measures the fan with the
    // gathered steps. Only columns that fan downwards are gathered.
    if (slot.zone == ZoneKind::column && rule.direction == layout::FanDirection::down) gather(slot, cards);
    // The reserve keeps its fan shadow even when empty, though an invisible one; an empty column
    // has none at all.
    slot.hasFanShadow = slot.zone == ZoneKind::reserve || (slot.zone == ZoneKind::column && cards > 0);
    if (slot.hasFanShadow) {
      slot.fanShadow = {.box = fanShadowBox(slot, cards, q_.w, q_.h, inputs_.cardShadowDepth),
                        .visible = slot.visible && cards > 0};
    }
  }

  // Hands over the step, the number of steps between the cards, the height of the readable strip
  // and the tight step. At a card height of 60 and an index band of 0.19 these last two are 11.4
  // and 2.4. The returned step replaces the old one, so later readers of fanStep see the spread
  // part only.
  void gather(SlotGeometry& slot, int cards) const {
    const layout::Gathering gathering = layout::gatherForReadableStrip(
        slot.fanStep.y, cards - 1, inputs_.indexBand * q_.h, kGatheredStepShare * q_.h);
    slot.gatheredSteps = gathering.cards;
    slot.gatheredStep = {0, gathering.tight};
    slot.fanStep.y = gathering.step;
  }

  void makeSlots(ZoneKind zone) {
    const auto& zonePlaces = placesIn(zone);
    // The smaller of both counts keeps the place lookup and the zoneList dereference below within
    // bounds.
    const int count = std::min(static_cast<int>(zonePlaces.size()), recordCount(deal_, zone));
    for (int index = 1; index <= count; ++index) {
      const layout::Place& place = zonePlaces[static_cast<std::size_t>(index - 1)];
      SlotGeometry slot;
      slot.zone = zone;
      slot.index = index;
      slot.box = place.box;
      slot.frame = frameOf(zone, place);
      slot.name = slotName(zone, row_);
      slot.visible = !place.hidden;
      if (zone == ZoneKind::column) {
        addMarks(slot, place);
      }
      addFan(slot, static_cast<int>(zoneList(deal_, zone, index)->size()));
      slot.z = nextZ_++;
      out_.slots.push_back(std::move(slot));
    }
  }

  // `centre` is the card's resting centre, fan offset included. The shadow takes its z just before
  // the card, so it lies under its own card but over the cards made before it.
  void addCard(ZoneKind zone, int zoneIndex, int j, const CardRecord& record, platform::Point centre) {
    const double d = inputs_.cardShadowDepth;
    CardGeometry card;
    card.face = record.face;
    card.number = record.number;
    card.zone = zone;
    card.zoneIndex = zoneIndex;
    card.indexInZone = j;
    card.box = {centre, q_.w, q_.h};
    card.showsFace = showsFace(zone, record);
    card.position = cardPositionTag(zone);
    card.shadow = {.box = {{centre.x + d, centre.y + d}, q_.w, q_.h},
                   .visible = showsOwnShadow(zone),
                   .opacity = 0.5,
                   .z = nextZ_++};
    card.z = nextZ_++;
    out_.cards.push_back(std::move(card));
  }

  // The whole stock lies on one point, worked out from the row's expression and the finished
  // places. No slot is recorded, so looking up stock 1 in the result gives nullptr.
  void makeLooseStock() {
    const auto at = layout::evaluatePoint(row_.looseStock.x, row_.looseStock.y, q_, places_);
    int j = 0;
    for (const CardRecord& record : deal_.pile) {
      addCard(ZoneKind::stock, 1, ++j, record, at);
    }
  }

  void makeCards(ZoneKind zone) {
    if (zone == ZoneKind::stock && placesIn(zone).empty()) {
      makeLooseStock();
      return;
    }
    const layout::FanRule& rule = row_.fanOf(zone);
    for (SlotGeometry& slot : out_.slots) {
      if (slot.zone != zone) {
        continue;
      }
      if (slot.hasFanShadow) {
        // Taken just before the slot's own cards, so the shadow falls under them and over the
        // cards of slots handled earlier.
        slot.fanShadow.z = nextZ_++;
      }
      const CardList& cards = *zoneList(deal_, zone, slot.index);
      const int m = static_cast<int>(cards.size());
      for (int j = 1; j <= m; ++j) {
        const platform::Point offset = fanOffset(slot, layout::stepsTo(rule, j, m));
        const platform::Point centre{slot.box.centre.x + offset.x, slot.box.centre.y + offset.y};
        addCard(zone, slot.index, j, cards[static_cast<std::size_t>(j - 1)], centre);
      }
    }
  }

  // The number is compared as well as the face, since a face alone need not be unique on the
  // table. The pointer goes into out_.cards and holds only while no card is added.
  CardGeometry* findCard(const CardRecord& record) {
    for (CardGeometry& card : out_.cards) {
      if (card.face == record.face && card.number == record.number) {
        return &card;
      }
    }
    return nullptr;
  }

  // The lead's shadow runs under the whole lifted selection, along its zone's fan.
  ShadowGeometry selectionShadow(const CardGeometry& lead, int selected) const {
    const double d = inputs_.cardShadowDepth;
    const double width = lead.box.width * kSelectionScale;
    const double height = lead.box.height * kSelectionScale;
    const SlotGeometry* slot = out_.slot(lead.zone, lead.zoneIndex);
    platform::Point step = slot != nullptr ? slot->fanStep : platform::Point{};
    // A zone that does not fan, or a card without a slot, has no step; the shadow then stretches
    // downwards by the usual overlap.
    if (step.x == 0 && step.y == 0) {
      step.y = inputs_.cardOverlap * lead.box.height;
    }
    // One selected card gives no stretch. Three give 2 · 1.1 · 0.92 = 2.024, so a step of 10
    // lengthens the shadow by 20.24.
    const double stretch = (selected - 1) * kSelectionScale * 0.92;
    const platform::Rect rect{lead.box.centre.x - width / 2 + 2 * d, lead.box.centre.y - height / 2 + 2 * d,
                              width + stretch * step.x, height + stretch * step.y};
    return {.box = boxFromRect(rect), .visible = true, .opacity = 0.5, .z = lead.shadow.z};
  }

  // Follows moveStack in order, its first record being the lead. The card's box keeps its resting
  // size; the enlargement is stored apart in `scale`, which is why selectionShadow multiplies the
  // sizes itself.
  void markSelection() {
    bool lead = true;
    for (const CardRecord& record : deal_.moveStack) {
      CardGeometry* card = findCard(record);
      if (card == nullptr) {
        out_.problems.push_back("the selected card " + cardName(record.face) + " #" + std::to_string(record.number) +
                                " is not on the table");
        lead = false;
        continue;
      }
      card->selected = true;
      card->scale = kSelectionScale;
      card->shadow.visible = false;
      if (lead) {
        // Replaces the shadow hidden just above. Hiding left its z alone, so the long shadow still
        // lies directly under the lead card.
        card->shadow = selectionShadow(*card, static_cast<int>(deal_.moveStack.size()));
      }
      lead = false;
    }
  }

  const TableConfiguration& deal_;
  const LayoutInputs& inputs_;
  const GameInfo& game_;
  const GameLayout& row_;
  // Must be declared before places_: members are initialised in this order, and the places are
  // worked out from q_.
  Quantities q_;
  layout::PlaceTable places_;
  std::vector<Box> allPlaces_;
  std::array<std::size_t, kZoneKindCount> placeListStart_{};
  TableLayout out_;
  // Next free drawing order, shared by slots, fan shadows, card shadows and cards.
  int nextZ_ = 0;
};

}  // namespace

bool Box::overlaps(const Box& other) const {
  return left() < other.right() && other.left() < right() && top() < other.bottom() &&
         other.top() < bottom();
}

Box boxFromRect(const platform::Rect& rect) {
  return {{rect.x + rect.width / 2, rect.y + rect.height / 2}, rect.width, rect.height};
}

// The pointer refers into `slots`, so it lasts no longer than this layout and its unchanged list.
const SlotGeometry* TableLayout::slot(ZoneKind zone, int index) const {
  for (const SlotGeometry& s : slots) {
    if (s.zone == zone && s.index == index) {
      return &s;
    }
  }
  return nullptr;
}

const CardGeometry* TableLayout::card(Card face, int number) const {
  for (const CardGeometry& c : cards) {
    if (c.face == face && c.number == number) {
      return &c;
    }
  }
  return nullptr;
}

TableLayout computeTableLayout(const TableConfiguration& deal, const LayoutInputs& inputs) {
  // Returns before deal.game is dereferenced; `known` stays false and the message is the only
  // content.
  if (deal.isEmpty()) {
    TableLayout none;
    none.problems.push_back("no table layout without a deal");
    return none;
  }
  return LayoutBuilder(deal, inputs, gameInfo(*deal.game), layout::gameLayout(*deal.game)).build();
}

// The tight steps are used up first, nearest the place, and the rest are full steps. With 2
// gathered steps of 2 and a fan step of 12, 5 steps give 2 · 2 + 3 · 12 = 40.
platform::Point fanOffset(const SlotGeometry& slot, int steps) {
  const int gathered = std::min(steps, slot.gatheredSteps);
  const int spread = steps - gathered;
  return {gathered * slot.gatheredStep.x + spread * slot.fanStep.x,
          gathered * slot.gatheredStep.y + spread * slot.fanStep.y};
}

// n cards span n - 1 steps, so 5 cards stretch the shadow by four. The lower bound of 0 keeps an
// empty slot at one card's size instead of stepping backwards.
Box fanShadowBox(const SlotGeometry& slot, int cards, double cardWidth, double cardHeight, double depth) {
  const platform::Point more = fanOffset(slot, std::max(cards - 1, 0));
  const platform::Rect rect{slot.box.centre.x - cardWidth / 2 + depth, slot.box.centre.y - cardHeight / 2 + depth,
                            cardWidth + more.x, cardHeight + more.y};
  return boxFromRect(rect);
}

// Grows about the same centre, so the rim is even on opposite sides: a 40 by 60 target gets a 44
// by 64.5 marker.
Box hintMarkerBox(const Box& target) { return {target.centre, target.width * 1.1, target.height * 1.075}; }

}  // namespace sol
