/*
 * Checks what computeTableLayout makes of small hand-built deals: face or back, shadows, stacking
 * order, the enlarged selection and records that do not fit their game. Each test fills the zones
 * of an empty table with named cards, lays it out with default inputs and looks the cards up by
 * face and number. The tests share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "records/card_name_test_support.h"
#include "table/layout/layout_test_support.h"
#include "table/layout/table_layout.h"

namespace sol {
namespace {

using Z = ZoneKind;

constexpr double kDepth = kCardShadowDepth;

// The number has to be unique within a deal, because the tests use it to find a card again in the
// layout.
CardRecord faceDown(const std::string& name, int number) { return testing::cardRecord(name, false, number); }
CardRecord faceUp(const std::string& name, int number) { return testing::cardRecord(name, true, number); }

TEST(CardPictures, ShowFaceOrBackByZone) {
  TableConfiguration deal = testing::emptyTable("klondike_medium");
  deal.columns[0] = {faceDown("c2_S", 1), faceUp("c3_S", 2)};
  deal.base[0] = {faceDown("cA_D", 3)};
  deal.pileshow[0] = {faceDown("c4_D", 4)};
  deal.pile = {faceUp("c5_D", 5)};
  const TableLayout table = computeTableLayout(deal, LayoutInputs{});

  struct Expected {
    int number;
    bool face;
    std::string_view position;
    bool ownShadow;
  };
  // Columns follow the card's revealed flag. Foundations and wastes show the face even of a
  // face-down record (cards 3 and 4), and the stock shows the back even of a face-up one (card 5).
  for (const auto& [number, face, position, ownShadow] :
       {Expected{1, false, "", false}, Expected{2, true, "", false}, Expected{3, true, "", true},
        Expected{4, true, "", true}, Expected{5, false, "pile", true}}) {
    SCOPED_TRACE(number);
    const CardGeometry* card = nullptr;
    for (const auto& c : table.cards) {
      card = c.number == number ? &c : card;
    }
    // Stops the test when the layout has left the card out, before the null pointer is read.
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->showsFace, face);
    EXPECT_EQ(card->position, position);
    EXPECT_EQ(card->shadow.visible, ownShadow);
    // Opacity and offset are filled in for hidden shadows too, so the column cards 1 and 2 must
    // pass here as well.
    EXPECT_EQ(card->shadow.opacity, 0.5);
    EXPECT_NEAR(card->shadow.box.centre.x, card->box.centre.x + kDepth, 1e-9);
    EXPECT_NEAR(card->shadow.box.centre.y, card->box.centre.y + kDepth, 1e-9);
  }

  TableConfiguration stonewall = testing::emptyTable("stonewall");
  stonewall.reserve = {faceDown("c6_D", 1), faceUp("c7_D", 2)};
  const TableLayout reserve = computeTableLayout(stonewall, LayoutInputs{});
  // A reserve goes by the revealed flag as a column does, and its cards likewise have no visible
  // shadow of their own.
  EXPECT_FALSE(reserve.card(testing::cardNamed("c6_D"), 1)->showsFace);
  EXPECT_TRUE(reserve.card(testing::cardNamed("c7_D"), 2)->showsFace);
  EXPECT_EQ(reserve.card(testing::cardNamed("c7_D"), 2)->position, "reserve");
  EXPECT_FALSE(reserve.card(testing::cardNamed("c7_D"), 2)->shadow.visible);
}

TEST(CardPictures, StackInTheOrderTheyAreMade) {
  TableConfiguration deal = testing::emptyTable("klondike_medium");
  deal.columns[0] = {faceUp("c2_S", 1), faceUp("c3_S", 2)};
  deal.columns[1] = {faceUp("c4_S", 3)};
  deal.base[0] = {faceUp("cA_D", 4)};
  deal.pile = {faceDown("c5_D", 5)};
  deal.pileshow[0] = {faceUp("c6_D", 6)};
  const TableLayout table = computeTableLayout(deal, LayoutInputs{});

  // Columns, foundations, stock, wastes: the order of the numbers above.
  ASSERT_EQ(table.cards.size(), 6u);
  // Starts below zero so that the first shadow may have z 0. From then on each shadow must lie
  // above the card before it and below its own card: shadow 1, card 1, shadow 2, card 2 and so on.
  int lastZ = -1;
  for (std::size_t i = 0; i < table.cards.size(); ++i) {
    const CardGeometry& card = table.cards[i];
    EXPECT_EQ(card.number, static_cast<int>(i) + 1);
    EXPECT_LT(card.shadow.z, card.z);
    EXPECT_GT(card.shadow.z, lastZ);
    lastZ = card.z;
  }
  // Column 2's fan shadow lies above column 1's cards and below its own.
  const SlotGeometry& second = *table.slot(Z::column, 2);
  EXPECT_GT(second.fanShadow.z, table.card(testing::cardNamed("c3_S"), 2)->z);
  EXPECT_LT(second.fanShadow.z, table.card(testing::cardNamed("c4_S"), 3)->shadow.z);
  for (const SlotGeometry& slot : table.slots) {
    // The cards were just shown to rise in z, so lying below the first card's shadow puts a place
    // below all of them.
    EXPECT_LT(slot.z, table.cards.front().shadow.z);
  }
}

TEST(CardPictures, StockWithoutAPlaceLiesAboveTheLastOrFirstColumn) {
  struct Expected {
    const char* key;
    int column;
  };
  // Spider's loose stock stands over its last column, the tenth, and checker's over its first.
  for (const auto& [key, column] : {Expected{"spider_1suit", 10}, Expected{"checker", 1}}) {
    TableConfiguration deal = testing::emptyTable(key);
    deal.pile = {faceDown("cK_S", 1), faceDown("cQ_S", 2)};
    const TableLayout table = computeTableLayout(deal, LayoutInputs{});
    // There is no stock place to find, yet the stock's cards are still laid out, at the height of
    // the usual top row.
    EXPECT_EQ(table.slot(Z::stock, 1), nullptr) << key;
    const CardGeometry& card = *table.card(testing::cardNamed("cQ_S"), 2);
    EXPECT_NEAR(card.box.centre.x, table.slot(Z::column, column)->box.centre.x, 1e-9) << key;
    EXPECT_NEAR(card.box.centre.y, 0.533 * table.cardHeight, 1e-9) << key;
    EXPECT_EQ(card.position, "pile");
  }
}

TEST(Selection, EnlargesTheRunAndStretchesTheLeadShadowUnderIt) {
  TableConfiguration deal = testing::emptyTable("klondike_medium");
  deal.columns[0] = testing::faceUpCards(4);
  // The selection holds copies of cards that also stay in their column; the layout marks the
  // column's cards as selected.
  deal.moveStack = {deal.columns[0][2], deal.columns[0][3]};
  const TableLayout table = computeTableLayout(deal, LayoutInputs{});
  const CardGeometry& lead = *table.card(testing::cardNamed("c3_H"), 3);
  const CardGeometry& second = *table.card(testing::cardNamed("c4_H"), 4);
  EXPECT_TRUE(lead.selected);
  EXPECT_TRUE(second.selected);
  EXPECT_FALSE(table.card(testing::cardNamed("c2_H"), 2)->selected);
  EXPECT_EQ(lead.scale, 1.1);
  // The lead's stretched shadow serves the whole run, so the second card shows none.
  EXPECT_FALSE(second.shadow.visible);

  const double w = 46.025;
  const double h = 60.983125;
  const platform::Rect shadow = lead.shadow.box.rect();
  EXPECT_TRUE(lead.shadow.visible);
  EXPECT_NEAR(shadow.width, 1.1 * w, 1e-9);
  // The enlarged height plus one fan step for the one card after the lead: 67.08 + 12.34 = 79.42.
  EXPECT_NEAR(shadow.height, 1.1 * h + 1.1 * h * 0.2 * 0.92, 1e-9);
  // 0.55 is half of the 1.1 scale, so this is the enlarged card's left edge, moved by twice the
  // offset of a resting card's shadow.
  EXPECT_NEAR(shadow.x, lead.box.centre.x - 0.55 * w + 2 * kDepth, 1e-9);
  EXPECT_NEAR(shadow.y, lead.box.centre.y - 0.55 * h + 2 * kDepth, 1e-9);
}

TEST(Selection, OfARoadRunStretchesAlongTheRow) {
  TableConfiguration deal = testing::emptyTable("road");
  deal.columns[0] = testing::faceUpCards(3);
  deal.moveStack = {deal.columns[0][1], deal.columns[0][2]};
  const TableLayout table = computeTableLayout(deal, LayoutInputs{});
  const Box& shadow = table.card(testing::cardNamed("c2_H"), 2)->shadow.box;
  // Road's columns run sideways, so the height is that of one enlarged card, 67.08, and the width
  // takes the step: 50.63 + 11.64 = 62.27.
  EXPECT_NEAR(shadow.height, 1.1 * 60.983125, 1e-9);
  EXPECT_NEAR(shadow.width, 1.1 * 46.025 + 1.1 * 0.92 * 0.25 * 46.025, 1e-9);
}

TEST(DamagedRecords, LayOutWhatIsThereAndSayWhatIsNot) {
  const TableLayout whole = computeTableLayout(testing::emptyTable("klondike_medium"), LayoutInputs{});

  TableConfiguration fewer = testing::emptyTable("klondike_medium");
  fewer.columns.resize(5);
  fewer.base.resize(2);
  fewer.pileshow.clear();
  fewer.columns[4] = testing::faceUpCards(2);
  const TableLayout table = computeTableLayout(fewer, LayoutInputs{});
  EXPECT_TRUE(table.known);
  EXPECT_EQ(table.slot(Z::column, 6), nullptr);
  EXPECT_EQ(table.slot(Z::foundation, 3), nullptr);
  EXPECT_EQ(table.slot(Z::waste, 1), nullptr);
  // Places come from the game's table and not from the record's lists: klondikeTable, for one,
  // counts its foundations from column 7, which this record lacks.
  EXPECT_EQ(table.slot(Z::foundation, 1)->box.centre.x, whole.slot(Z::foundation, 1)->box.centre.x);
  EXPECT_EQ(table.slot(Z::column, 5)->box.centre.x, whole.slot(Z::column, 5)->box.centre.x);
  EXPECT_EQ(table.cards.size(), 2u);
  // One problem for each short zone (columns, foundations, wastes), however many places it lacks.
  EXPECT_EQ(table.problems.size(), 3u);

  TableConfiguration more = testing::emptyTable("klondike_medium");
  more.columns.resize(9);
  // Cards 1 and 3 lie in zones this game has no place for, so only card 2, in column 1, is laid
  // out.
  more.columns[8] = testing::faceUpCards(1, 1);
  more.columns[0] = testing::faceUpCards(1, 2);
  more.reserve = testing::faceUpCards(1, 3);
  more.moveStack = {faceUp("cK_S", 40)};
  const TableLayout extra = computeTableLayout(more, LayoutInputs{});
  EXPECT_EQ(extra.slots.size(), whole.slots.size());
  ASSERT_EQ(extra.cards.size(), 1u);
  EXPECT_EQ(extra.cards[0].number, 2);
  EXPECT_EQ(extra.problems.size(), 3u);  // extra columns, a reserve, a stray selection

  // An empty record names no known game: the layout comes back empty with a single problem instead
  // of failing.
  const TableLayout none = computeTableLayout(TableConfiguration{}, LayoutInputs{});  // no deal
  EXPECT_FALSE(none.known);
  EXPECT_TRUE(none.slots.empty());
  EXPECT_EQ(none.problems.size(), 1u);
}

}  // namespace
}  // namespace sol
