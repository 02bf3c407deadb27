/*
 * Checks the pictures, fan shadows and hint markers that a redraw leaves behind for real deals of
 * several games. A test deals, draws, often edits the deal record or the selection by hand, and
 * then either redraws or calls one update function directly. Slot lists count from 0 while
 * positions and the indices passed to hooks count from 1, so place 8 is element 7. A redraw
 * rebuilds the picture lists, so references to single slots or cards have to be fetched again
 * after it.
 */
#include "table/view/table_pictures.h"

#include <gtest/gtest.h>

#include "records/card_position.h"
#include "table/view/fan_shadows.h"
#include "table/view/hints.h"
#include "table/view/table_test_support.h"

namespace sol {
namespace {

using testing::TableTestApp;

// Compares the number as well as the face, since a deal with several decks or repeated suits can
// hold the same face twice. The pointer leads into the card list and ends with the next redraw.
// Null means the card has no picture.
const CardImage* pictureOf(const TableEngine& engine, const CardRecord& card) {
  for (const CardImage& picture : engine.view.pictures.card) {
    if (picture.face == card.face && picture.specialNumber == card.number) return &picture;
  }
  return nullptr;
}

TEST(TablePictures, KlondikeCardsShowFaceOrBackAndOwnShadowsByZone) {
  TableTestApp t;
  TableConfiguration& deal = t.dealAndDraw("klondike_medium");
  const std::string back = t.app->saved.settings.cardReversePickedByUser;
  // The last klondike column starts face down and ends face up, so one column gives both kinds of
  // card.
  const CardRecord& hidden = deal.columns[6].front();
  const CardRecord& top = deal.columns[6].back();
  ASSERT_FALSE(hidden.revealed);
  ASSERT_TRUE(top.revealed);
  EXPECT_EQ(pictureOf(t.engine, hidden)->name, back);
  EXPECT_EQ(pictureOf(t.engine, top)->name, cardName(top.face));
  EXPECT_FALSE(pictureOf(t.engine, top)->shadow.isVisible()) << "column cards lie on the fan shadow";
  const CardImage* stock = pictureOf(t.engine, deal.pile.back());
  EXPECT_EQ(stock->name, back);
  EXPECT_EQ(stock->position, "pile");
  EXPECT_TRUE(stock->shadow.isVisible());
  EXPECT_DOUBLE_EQ(stock->shadow.alpha(), kCardShadowAlpha);
  // The shadow's shift is measured against the card itself, so the check does not depend on where
  // the layout puts the stock.
  EXPECT_DOUBLE_EQ(stock->shadow.x(), stock->picture.x() + kCardShadowDepth);
}

TEST(TablePictures, SlotsCarryTheirKindAndIndex) {
  TableTestApp t;
  t.dealAndDraw("freecell_2suits");
  const TablePictures& pictures = t.engine.view.pictures;
  ASSERT_EQ(pictures.emptyCellPosition.size(), 4u);
  EXPECT_EQ(pictures.emptyCellPosition[2].name, "empty");
  EXPECT_EQ(pictures.emptyCellPosition[2].position, 3);
  EXPECT_EQ(pictures.basePosition[0].name, "base");
  EXPECT_EQ(pictures.columnPosition[7].name, "column");
  EXPECT_EQ(pictures.columnPosition[7].position, 8);
  for (const SlotImage& slot : pictures.columnPosition) {
    EXPECT_TRUE(slot.shadow.isVisible()) << "every dealt column has its fan shadow";
  }
  // The layout is asked for cell 3, counted from 1, which is element 2 of the list.
  const SlotGeometry* place = pictures.layout.slot(ZoneKind::cell, 3);
  EXPECT_DOUBLE_EQ(pictures.emptyCellPosition[2].picture.x(), place->box.centre.x);
}

TEST(TablePictures, MontanaAndGreatpyramidSlots) {
  TableTestApp t;
  t.dealAndDraw("montana");
  const TablePictures& montana = t.engine.view.pictures;
  // Each montana place is a column of its own, so the list has 44 entries and the last, element
  // 43, carries number 44.
  ASSERT_EQ(montana.columnPosition.size(), 44u);
  EXPECT_EQ(montana.columnPosition[43].columnNumber, 44);
  ASSERT_EQ(montana.pilePosition.size(), 1u);
  EXPECT_EQ(montana.pilePosition[0].name, "pile");

  t.dealAndDraw("greatpyramid");
  // This names the same object as `montana` above, now holding the new deal, so checks on montana
  // must stay before the second deal.
  const TablePictures& pyramid = t.engine.view.pictures;
  EXPECT_EQ(pyramid.columnPosition[0].row, 1);
  // The children are place numbers counted from 1, so the first place names the second and third,
  // elements 1 and 2.
  EXPECT_EQ(pyramid.columnPosition[0].children, (std::vector<int>{2, 3}));
  EXPECT_TRUE(pyramid.columnPosition[14].children.empty());
  EXPECT_FALSE(pyramid.columnPosition[0].shadow.isVisible()) << "the pyramid's fan shadows are made hidden";
  EXPECT_TRUE(pyramid.pileShownPosition[0].name.empty()) << "wastes take no touches";
}

TEST(TablePictures, TouchesReachTheirHandlersThroughHitTesting) {
  TableTestApp t;
  TableConfiguration& deal = t.dealAndDraw("klondike_medium");
  platform::DisplayObject touched;
  int stockTaps = 0;
  // The handlers are replaced after the table was drawn, which works because the listeners ask the
  // engine for its handler at each touch.
  t.engine.onCardTap = [&](const platform::TouchEvent& e) {
    touched = e.target;
    return true;
  };
  t.engine.onStockSlotTap = [&](const platform::TouchEvent& e) {
    // A tap may deliver several events, and counting only its beginning makes one tap count once.
    if (e.phase == platform::TouchPhase::Began) ++stockTaps;
    return true;
  };
  const CardImage* top = pictureOf(t.engine, deal.columns[3].back());
  t.run.tap(top->picture.x(), top->picture.y() + 2);
  EXPECT_EQ(touched, top->picture);

  deal.pile.clear();  // an empty stock: its slot takes the touch
  t.redraw();
  // Fetched after the redraw, because the redraw cleared the list and filled it again.
  const SlotImage& stock = t.engine.view.pictures.pilePosition.at(0);
  t.run.tap(stock.picture.x(), stock.picture.y());
  EXPECT_EQ(stockTaps, 1);
}

TEST(FanShadows, FollowALiftedRunAndNeverComeBack) {
  TableTestApp t;
  TableConfiguration& deal = t.dealAndDraw("yukon");
  SlotImage& column = t.engine.view.pictures.columnPosition[6];
  // The height is kept as a number before anything is lifted, since the shadow is changed in place
  // afterwards.
  const double fullHeight = column.shadow.height();
  const CardList& cards = deal.columns[6];
  // The selection is a copy: the three cards stay in the column record while lifted, and the
  // shadow update has to leave them out itself.
  deal.moveStack.assign(cards.end() - 3, cards.end());
  updateColumnsShadows(t.engine);
  const double h = t.engine.view.pictures.layout.cardHeight;
  // Each lifted card takes one fan step off the shadow, so three cards with a step of 20 would
  // shorten it by 60. The rest must still cover one whole card.
  EXPECT_NEAR(fullHeight - column.shadow.height(),
              3 * t.engine.view.pictures.layout.slot(ZoneKind::column, 7)->fanStep.y, 1e-9);
  EXPECT_GE(column.shadow.height(), h);

  deal.moveStack.assign(cards.begin(), cards.end());  // the whole column lifted
  updateColumnsShadows(t.engine);
  EXPECT_FALSE(column.shadow.isVisible());
  deal.moveStack.clear();
  updateColumnsShadows(t.engine);
  EXPECT_FALSE(column.shadow.isVisible()) << "only a redraw shows it again";
}

TEST(FanShadows, ReserveShadowHidesUnderItsLastCard) {
  TableTestApp t;
  TableConfiguration& deal = t.dealOnly("acme");
  // Two cards are the smallest reserve that still leaves something to shade once its top card is
  // lifted.
  deal.reserve.resize(2);
  t.redraw(kStartMode);
  SlotImage& reserve = t.engine.view.pictures.reservePosition.at(0);
  EXPECT_TRUE(reserve.shadow.isVisible());
  deal.reserve.pop_back();  // one left: sending it leaves nothing to shade
  // The last card is in the reserve and in the selection at once, so one card less one lifted
  // leaves none.
  deal.moveStack = {deal.reserve.back()};
  updateReserveShadow(t.engine);
  EXPECT_FALSE(reserve.shadow.isVisible());

  TableConfiguration& stonewall = t.dealOnly("stonewall");
  stonewall.reserve.clear();
  t.redraw(kStartMode);
  // The earlier reference belonged to the list before this redraw, so the slot is looked up anew.
  SlotImage& empty = t.engine.view.pictures.reservePosition.at(0);
  EXPECT_TRUE(empty.shadow.alive()) << "an empty reserve still has its hidden fan shadow";
  EXPECT_FALSE(empty.shadow.isVisible());
  // The selection comes from a column, so neither reserve update has a reason to bring the hidden
  // shadow out.
  stonewall.moveStack = {stonewall.columns[0].back()};
  updateReserveShadow(t.engine);
  updateRevealReserveShadow(t.engine);
  EXPECT_FALSE(empty.shadow.isVisible());
}

TEST(FanShadows, MontanaHidesOnlyTheLiftedCardsPlace) {
  TableTestApp t;
  TableConfiguration& deal = t.dealAndDraw("montana");
  // Montana has places without a card, so the test searches for the first one that holds something
  // to lift.
  std::size_t lifted = 0;
  while (deal.columns[lifted].empty()) ++lifted;
  deal.moveStack = {deal.columns[lifted].front()};
  updateColumnsShadows(t.engine);
  const auto& slots = t.engine.view.pictures.columnPosition;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // A place without a card never got a fan shadow, so its handle is not alive and there is
    // nothing to compare.
    if (!slots[i].shadow.alive()) continue;
    EXPECT_EQ(slots[i].shadow.isVisible(), i != lifted) << "place " << i + 1;
  }
}

TEST(Hints, MarkEveryAcceptingPlaceForAHeldSelection) {
  TableTestApp t;
  TableConfiguration& deal = t.dealAndDraw("freecell_2suits");
  // The setup gives one place of each kind: cell 2 holds a card while cell 1 is free, column 2 is
  // empty, and the last card of column 3 is the selection.
  deal.emptyCell[1] = {deal.columns[0].front()};
  deal.columns[0].erase(deal.columns[0].begin());
  deal.columns[1].clear();
  deal.moveStack = {deal.columns[2].back()};
  // Only the last card of column 4 accepts, so a marker on column 5 would mean the answer was
  // ignored.
  t.tableHooks.canBePlacedOnCard = [&](Card face, int number) {
    return face == deal.columns[3].back().face && number == deal.columns[3].back().number;
  };
  // The hooks count from 1, so column 2 is checked below as element 1 and base 1 as element 0.
  t.tableHooks.canBePlacedOnColumn = [](int column) { return column == 2; };
  t.tableHooks.canBePlacedOnBase = [](int base) { return base == 1; };
  t.redraw();
  const TablePictures& pictures = t.engine.view.pictures;
  EXPECT_TRUE(pictureOf(t.engine, deal.columns[3].back())->hintMarker.alive());
  EXPECT_FALSE(pictureOf(t.engine, deal.columns[4].back())->hintMarker.alive());
  EXPECT_TRUE(pictures.columnPosition[1].hintMarker.alive());
  EXPECT_TRUE(pictures.basePosition[0].hintMarker.alive());
  EXPECT_FALSE(pictures.basePosition[1].hintMarker.alive());
  // No hook answers for free cells; an empty cell takes a single card, and the cell filled above
  // does not.
  EXPECT_TRUE(pictures.emptyCellPosition[0].hintMarker.alive());
  EXPECT_FALSE(pictures.emptyCellPosition[1].hintMarker.alive()) << "a held cell is no destination";
  const CardImage* lead = pictureOf(t.engine, deal.moveStack.front());
  EXPECT_DOUBLE_EQ(lead->picture.xScale(), kSelectionScale);
  // Column cards normally keep their own shadow hidden, but the lifted one shows it.
  EXPECT_TRUE(lead->shadow.isVisible());

  const CardList& run = deal.columns[2];
  deal.moveStack = {run[run.size() - 2], run.back()};  // two cards: no free cell takes them
  // The markers are removed and set again without a redraw, so the slots stay the same objects and
  // the references remain good.
  removeOldHints(t.engine);
  EXPECT_FALSE(pictures.columnPosition[1].hintMarker.alive());
  showHints(t.engine);
  EXPECT_FALSE(pictures.emptyCellPosition[0].hintMarker.alive());

  t.app->saved.settings.hints = false;
  t.redraw();
  EXPECT_FALSE(pictures.columnPosition[1].hintMarker.alive()) << "hints off: the redraw marks nothing";
  // The setting governs the destinations only; the selected card is still enlarged, because the
  // redraw marks it either way.
  EXPECT_DOUBLE_EQ(pictureOf(t.engine, deal.moveStack.front())->picture.xScale(), kSelectionScale);
}

// spiderette's foundations are hidden on the stock's place: an Ace that may
// go there marks nothing, so no marker covers the stock.
TEST(Hints, AHiddenPlaceGetsNoMarker) {
  TableTestApp t;
  TableConfiguration& deal = t.dealAndDraw("spiderette");
  deal.moveStack = {deal.columns[0].back()};
  // Cards and columns refuse while the foundations accept, so the hidden foundations are the
  // places whose markers the test is about.
  t.tableHooks.canBePlacedOnCard = [](Card, int) { return false; };
  t.tableHooks.canBePlacedOnColumn = [](int) { return false; };
  t.tableHooks.canBePlacedOnBase = [](int) { return true; };
  t.redraw();
  const TablePictures& pictures = t.engine.view.pictures;
  ASSERT_FALSE(pictures.basePosition.empty());
  for (const SlotImage& base : pictures.basePosition) {
    EXPECT_FALSE(base.picture.isVisible());
    EXPECT_FALSE(base.hintMarker.alive()) << "foundation " << base.position;
  }
}

}  // namespace
}  // namespace sol
