#pragma once

// A card table wired to its touch input on a headless platform, with small
// tables built from card names, touches sent at screen points through the
// real hit-testing, and the redraws and sounds noted with their times.

#include <memory>
#include <string>
#include <vector>

#include "app/catalogue/table_templates.h"
#include "platform/touch/hit_test.h"
#include "table/animation/card_pictures.h"
#include "table/input/table_input.h"
#include "table/offer/complete_offer.h"
#include "table/rules/deal_builder_test_support.h"
#include "table/view/table_pictures.h"
#include "table/view/table_test_support.h"
#include "table/win/win_check.h"

namespace sol::testing {

struct Timed {
  std::string what;
  double ms = 0;
};

struct TableInputTestApp : TableTestApp {
  TableInputTestApp() {
    connectTableInput(engine);
    // As the game wires them: the redraw's win test asks the rules.
    tableHooks.checkIfGameWon = [this] { return checkIfGameWon(deal()); };
    tableHooks.areAllBasesFilled = [this] { return areAllBasesFilled(deal()); };
    tableHooks.askToCompleteDeal = [this] { askToCompleteDeal(engine); };
    auto redrawTable = hooks.updateTableViewFrame;
    hooks.updateTableViewFrame = [this, redrawTable](TableConfiguration& table, const std::string& mode) {
      redraws.push_back(nowMs());
      redrawTable(table, mode);
    };
    hooks.playSound = [this](const std::string& key) { sounds.push_back({key, nowMs()}); };
  }

  // The game's template with these zones, drawn by a "start" redraw.
  TableConfiguration& play(const Layout& layout) {
    const TableConfiguration cards = build(layout);
    deal() = tableTemplate(*findGameByKey(layout.game));
    // Zones left out keep the template's empty lists.
    deal().columns = cards.columns;
    if (!cards.base.empty()) deal().base = cards.base;
    deal().pile = cards.pile;
    if (!cards.pileshow.empty()) deal().pileshow = cards.pileshow;
    if (!cards.emptyCell.empty()) deal().emptyCell = cards.emptyCell;
    deal().reserve = cards.reserve;
    redraw(kStartMode);
    redraws.clear();
    return deal();
  }

  const CardImage& image(const std::string& name) {
    for (const CardImage& card : engine.view.pictures.card) {
      if (card.face == cardNamed(name)) return card;
    }
    throw std::runtime_error("no picture of " + name);
  }

  // A point where the card's picture is the topmost thing that takes touches.
  platform::Point pointOf(const std::string& name) {
    const platform::DisplayObject picture = image(name).picture;
    const double w = picture.contentWidth();
    const double h = picture.contentHeight();
    for (double dy = -0.45; dy <= 0.45; dy += 0.05) {
      const platform::Point p{picture.x(), picture.y() + dy * h};
      const auto hits = platform::hitTest(stage(), p, [](const platform::Node& n) { return bool(n.touchListener); });
      if (!hits.empty() && hits.front() == picture.lock()) return p;
    }
    throw std::runtime_error("no visible point of " + name + " " + std::to_string(w));
  }

  platform::Point slotPoint(ZoneKind zone, int index) {
    const SlotImage& slot = slotList(engine.view.pictures, zone).at(static_cast<std::size_t>(index) - 1);
    return {slot.picture.x(), slot.picture.y()};
  }

  void tap(platform::Point p) { run.tap(p.x, p.y); }
  void tapCard(const std::string& name) { tap(pointOf(name)); }
  void drag(platform::Point from, platform::Point to) { run.drag(from.x, from.y, to.x, to.y); }
  void dragCard(const std::string& name, platform::Point to) { drag(pointOf(name), to); }
  void settle() { run.advanceMs(3000); }

  // A zone entry as its card names, "-" in front of face-down ones.
  static std::string text(const CardList& cards) {
    std::string out;
    for (const CardRecord& card : cards) {
      if (!out.empty()) out += ' ';
      out += (card.revealed ? "" : "-") + cardName(card.face);
    }
    return out;
  }
  std::string column(int i) { return text(deal().columns.at(static_cast<std::size_t>(i) - 1)); }
  std::string base(int i) { return text(deal().base.at(static_cast<std::size_t>(i) - 1)); }

  std::vector<double> redraws;
  std::vector<Timed> sounds;
};

}  // namespace sol::testing
