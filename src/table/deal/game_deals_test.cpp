/*
 * Checks how a table looks right after dealing. Seeded shuffles are compared with expected shapes,
 * and the cards on the table must be exactly the game's deck, numbered from 1. Unshuffled decks
 * and scripted draws make the searches and gaps predictable, so those tests can name exact cards
 * and slots. Shapes are strings of u and d, and the helpers turn a dealt table into the same form.
 */
#include "table/deal/game_deals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/catalogue/table_templates.h"
#include "records/card_name_test_support.h"
#include "table/deal/scripted_random_test_support.h"
#include "table/deal/shuffle.h"

namespace sol {
namespace {

using Patterns = std::vector<std::string>;  // one per column, bottom to top: u up, d down

Patterns times(int count, const std::string& pattern) {
  return Patterns(static_cast<std::size_t>(count), pattern);
}
// Joins two column lists, the left one first, so a layout with uneven columns reads as one sum.
// Ordinary lookup finds it from this namespace; lookup by argument would search only std, because
// Patterns is an alias of a std::vector.
Patterns operator+(Patterns a, const Patterns& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Column c holds c cards, only the top one up.
Patterns stair() {
  Patterns columns;
  // Column 1 is just u because zero d's give an empty string, and column 3 is ddu. The seven
  // columns hold 28 cards, which leaves 24 of 52 for the stock.
  for (std::size_t c = 1; c <= 7; ++c) {
    columns.push_back(std::string(c - 1, 'd') + "u");
  }
  return columns;
}
// Column 1 is a single face-up card; column c from 2 on has c - 1 cards down and five up. That
// makes 1 + 6 + 7 + 8 + 9 + 10 + 11 = 52, so the whole deck lies in the columns.
Patterns tiered() {
  Patterns columns{"u"};
  for (std::size_t c = 2; c <= 7; ++c) {
    columns.push_back(std::string(c - 1, 'd') + "uuuuu");
  }
  return columns;
}
Patterns growingUp(int columns) {
  Patterns result;
  for (std::size_t c = 1; c <= static_cast<std::size_t>(columns); ++c) {
    result.push_back(std::string(c, 'u'));
  }
  return result;
}
// Four columns of 6 and six of 5 make 54 cards, and the 50 left of 104 go to the stock.
const Patterns kSpider = times(4, "dddddu") + times(6, "ddddu");
// Odd columns start up, even ones down; the last pass is all up.
const Patterns kChecker{"udududuu", "dudududu", "udududuu", "dudududu",
                        "udududuu", "dudududu", "udududuu", "dudududu"};
// 4 * 7 + 4 * 6 = 52, a single deck with nothing left over.
const Patterns kSevenSix = times(4, "uuuuuuu") + times(4, "uuuuuu");

// The expected start of one game. In the size lists there is one entry per list in the zone, so {}
// means the zone has no lists at all, while {0} means it has one that starts empty.
struct DealCase {
  const char* key;
  Patterns columns;
  std::vector<std::size_t> foundations;  // cards on each
  std::vector<std::size_t> wastes;
  std::vector<std::size_t> cells;
  // Faces from bottom to top, like a column: twelve d's and a u are twelve hidden cards under one
  // open card.
  std::string reserve;
  std::size_t stock;
};

// Only shapes are listed, so the rows do not depend on which cards the shuffle brings up. The
// parts of a row must add up to the game's deck: acme has 4 in columns, 4 on foundations, 13 in
// reserve and 31 in stock, which is 52. A new game in the catalogue needs a row here and a new
// count in the test below.
const DealCase kDealCases[] = {
    {"klondike_hard", stair(), {0, 0, 0, 0}, {0}, {}, "", 24},
    {"freecell_2suits", kSevenSix, {0, 0, 0, 0}, {}, {0, 0, 0, 0}, "", 0},
    {"spider_1suit", kSpider, {0}, {}, {}, "", 50},
    {"klondike_medium", stair(), {0, 0, 0, 0}, {0}, {}, "", 24},
    {"spider_2suit", kSpider, {0}, {}, {}, "", 50},
    {"alaska", tiered(), {0, 0, 0, 0}, {}, {}, "", 0},
    {"yukon", tiered(), {0, 0, 0, 0}, {}, {}, "", 0},
    {"acme", times(4, "u"), {1, 1, 1, 1}, {0}, {}, "ddddddddddddu", 31},
    {"allinrow", times(13, "uuuu"), {0}, {}, {}, "", 0},
    {"blackhole", times(17, "uuu"), {1}, {}, {}, "", 0},
    {"acme_2", times(4, "u"), {1, 1, 1, 1}, {0}, {}, "ddddddddddddu", 31},
    {"stonewall", times(6, "dududu"), {0, 0, 0, 0}, {}, {}, std::string(16, 'u'), 0},
    {"flowergarden", times(6, "uuuuuu"), {0, 0, 0, 0}, {}, {}, std::string(16, 'u'), 0},
    {"tournament", times(6, "uuuu"), std::vector<std::size_t>(8, 0), {}, std::vector<std::size_t>(8, 1), "", 72},
    {"fourteenout", times(4, "uuuuu") + times(8, "uuuu"), {0}, {}, {}, "", 0},
    {"ants", times(4, "u"), {1, 1, 1, 1}, {}, {}, "", 96},
    {"spiderette", stair(), {0}, {}, {}, "", 24},
    {"fourtyandeight", times(8, "uuuuu"), std::vector<std::size_t>(8, 0), {0}, {}, "", 64},
    {"spider_4suit", kSpider, {0}, {}, {}, "", 50},
    {"congress", times(8, "u"), std::vector<std::size_t>(8, 0), {0}, {}, "", 96},
    {"aceofhearts", growingUp(7), {0}, {}, {}, "", 24},
    {"canister", kSevenSix, {0, 0, 0, 0}, {}, {}, "", 0},
    {"penguin", times(7, "uuuuuuu"), {1, 1, 1, 0}, {}, std::vector<std::size_t>(7, 0), "", 0},
    {"unlimited", times(7, "udududu"), std::vector<std::size_t>(8, 0), {0}, {}, "", 55},
    {"checker", kChecker, {0}, {}, {0, 0, 0, 0}, "", 40},
    {"greatpyramid", times(15, "u"), {0}, {0, 0, 0}, {}, "", 37},
    {"bigforty", times(10, "uuuu"), {0, 0, 0, 0}, {0}, {}, "", 12},
    {"blockade", times(10, "u"), std::vector<std::size_t>(8, 0), {}, {}, "", 94},
    {"captivequeens", {}, std::vector<std::size_t>(12, 0), {1}, {}, "", 51},
    {"carpet", times(20, "u"), {0, 0, 0, 0}, {1}, {}, "", 31},
    {"road", kSevenSix, {0, 0, 0, 0}, {}, {}, "", 0},
};

std::string faces(const CardList& cards) {
  std::string pattern;
  for (const auto& card : cards) {
    pattern += card.revealed ? 'u' : 'd';
  }
  return pattern;
}

Patterns columnFaces(const TableConfiguration& deal) {
  Patterns result;
  for (const auto& column : deal.columns) {
    result.push_back(faces(column));
  }
  return result;
}

std::vector<std::size_t> sizes(const CardLists& zone) {
  std::vector<std::size_t> result;
  for (const auto& list : zone) {
    result.push_back(list.size());
  }
  return result;
}

// Gathers the cards of every zone the tests look at, so that a lost or doubled card shows up in
// the total. The order of the result follows the zones and not the deal, so callers sort it or
// ignore the order.
std::vector<CardRecord> allCards(const TableConfiguration& deal) {
  std::vector<CardRecord> cards;
  for (const auto* zone : {&deal.columns, &deal.base, &deal.pileshow, &deal.emptyCell}) {
    for (const auto& list : *zone) {
      cards.insert(cards.end(), list.begin(), list.end());
    }
  }
  cards.insert(cards.end(), deal.pile.begin(), deal.pile.end());
  cards.insert(cards.end(), deal.reserve.begin(), deal.reserve.end());
  return cards;
}

// Compares each card with the one below it, so empty and one-card lists pass.
bool runsUpBy1(const CardList& cards) {
  for (std::size_t i = 1; i < cards.size(); ++i) {
    if (cards[i].number != cards[i - 1].number + 1) {
      return false;
    }
  }
  return true;
}

// One generator serves both the shuffle and the deal, so draws made while dealing continue the
// shuffle's sequence and a single seed settles the whole table.
TableConfiguration seededDeal(const GameInfo& game, std::uint64_t seed) {
  platform::SeededRandom random(seed);
  return dealGame(game, buildShuffledDeck(game, random), random);
}

// Each card of the game's deck exactly once, numbered 1 to the deck's size.
void expectExactlyTheDeck(const GameInfo& game, const TableConfiguration& deal) {
  const auto cards = allCards(deal);
  std::vector<std::string> names;
  std::vector<int> numbers;
  for (const auto& card : cards) {
    names.push_back(cardName(card.face));
    numbers.push_back(card.number);
  }
  auto deck = testing::cardNames(deckFor(game));
  // Sorting both sides removes the effect of where cards were dealt but keeps repeats, so a
  // two-deck game must show both copies of a card.
  std::sort(deck.begin(), deck.end());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, deck);
  std::sort(numbers.begin(), numbers.end());
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // Once sorted, the numbers must be 1, 2, 3 and so on, which rules out gaps and repeats
    // together. A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_EQ(numbers[i], static_cast<int>(i) + 1);
  }
}

TEST(DealGame, EveryGameStartsInItsOwnPosition) {
  // Guards against a row being dropped from the table unnoticed, since the loop would simply run
  // fewer times.
  ASSERT_EQ(std::size(kDealCases), 31u);  // montana has its own tests
  for (const auto& c : kDealCases) {
    SCOPED_TRACE(c.key);
    const GameInfo& game = *findGameByKey(c.key);
    const auto deal = seededDeal(game, 2024);
    EXPECT_EQ(columnFaces(deal), c.columns);
    EXPECT_EQ(sizes(deal.base), c.foundations);
    EXPECT_EQ(sizes(deal.pileshow), c.wastes);
    EXPECT_EQ(sizes(deal.emptyCell), c.cells);
    EXPECT_EQ(faces(deal.reserve), c.reserve);
    EXPECT_EQ(deal.pile.size(), c.stock);
    EXPECT_EQ(faces(deal.pile), std::string(c.stock, 'd'));
    // Cards that start on a foundation, a waste or in a cell must be face up. An empty list gives
    // an empty string and passes.
    for (const auto* zone : {&deal.base, &deal.pileshow, &deal.emptyCell}) {
      for (const auto& list : *zone) {
        EXPECT_EQ(faces(list), std::string(list.size(), 'u'));
      }
    }
    expectExactlyTheDeck(game, deal);
  }
}

TEST(DealGame, NumbersFollowTheDealingOrder) {
  for (const auto& game : gameCatalogue) {
    SCOPED_TRACE(game.key);
    const auto deal = seededDeal(game, 99);
    // Every card goes on top, so numbers rise up each column; the rest goes
    // to the stock last, the last number on its top.
    for (const auto& column : deal.columns) {
      EXPECT_TRUE(std::is_sorted(column.begin(), column.end(),
                                 [](const auto& a, const auto& b) { return a.number < b.number; }));
    }
    // Stock and reserve are each filled in one unbroken run, so their numbers must be consecutive.
    // A column only has to rise, because other columns get cards in between.
    EXPECT_TRUE(runsUpBy1(deal.pile));
    EXPECT_TRUE(runsUpBy1(deal.reserve));
    // Games that deal out the whole deck have no stock top to look at. Otherwise the top card was
    // dealt last, so its number equals the count of all cards.
    if (!deal.pile.empty()) {
      EXPECT_EQ(static_cast<std::size_t>(deal.pile.back().number), allCards(deal).size());
    }
  }
}

TEST(DealGame, StairDealNumbersTheBottomRowFirst) {
  const auto deal = seededDeal(*findGameByKey("klondike_hard"), 5);
  // The first pass serves all seven columns, which gives their bottom cards the numbers 1 to 7.
  for (std::size_t c = 0; c < 7; ++c) {
    EXPECT_EQ(deal.columns[c][0].number, static_cast<int>(c) + 1);
  }
  // The second pass skips column 1, so columns 2 to 7 get 8 to 13: index 1 gives 1 + 7 = 8.
  for (std::size_t c = 1; c < 7; ++c) {
    EXPECT_EQ(deal.columns[c][1].number, static_cast<int>(c) + 7);
  }
  // The passes use 7 + 6 + 5 + 4 + 3 + 2 + 1 = 28 cards, so the stock begins with number 29.
  EXPECT_EQ(deal.pile.front().number, 29);
}

TEST(DealGame, SingleSuitDecksDealOnlyTheirSuits) {
  const std::pair<const char*, std::string> cases[] = {
      {"spider_1suit", "S"}, {"ants", "S"}, {"spider_2suit", "HS"}};
  for (const auto& [key, suits] : cases) {
    for (const auto& card : allCards(seededDeal(*findGameByKey(key), 3))) {
      const std::string name = cardName(card.face);
      // The last letter of a card name is its suit, as in cA_S, and it must be one of the letters
      // listed for the game.
      EXPECT_NE(suits.find(name.back()), std::string::npos) << key << name;
    }
  }
}

// The unshuffled deck, so each search has a known outcome.
TableConfiguration orderedDeal(const char* key, std::deque<int> script = {}) {
  // With an empty script, ScriptedRandom answers any draw with the low end of its range, so games
  // that draw nothing while dealing need no script.
  const GameInfo& game = *findGameByKey(key);
  testing::ScriptedRandom random(std::move(script));
  return dealGame(game, deckFor(game), random);
}

TEST(DealGame, AcesAreSearchedForAsEachGameSays) {
  const auto acme = orderedDeal("acme");  // from the deck's start: D, H, S, W
  const auto penguin = orderedDeal("penguin");  // from the deck's end: W, S, H, then D
  const auto blackhole = orderedDeal("blackhole");
  const std::vector<CardRecord> acmeBases{testing::cardRecord("cA_D", true, 1), testing::cardRecord("cA_H", true, 2),
                                          testing::cardRecord("cA_S", true, 3), testing::cardRecord("cA_W", true, 4)};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(acme.base[i], CardList{acmeBases[i]});
  }
  // Number 5 shows that the columns are served straight after the four foundation Aces.
  EXPECT_EQ(acme.columns[0], (CardList{testing::cardRecord("cQ_W", true, 5)}));
  EXPECT_EQ(penguin.base[0], (CardList{testing::cardRecord("cA_W", true, 1)}));
  EXPECT_EQ(penguin.base[2], (CardList{testing::cardRecord("cA_H", true, 3)}));
  // The fourth Ace found starts the first column instead of a foundation, which is why penguin's
  // last foundation is empty in the table above.
  EXPECT_EQ(penguin.columns[0].front(), (testing::cardRecord("cA_D", true, 4)));
  EXPECT_EQ(blackhole.base[0], (CardList{testing::cardRecord("cA_S", true, 1)}));
}

TEST(DealGame, TournamentMovesAnAceOrKingToCellTwoOnlyWhenNeeded) {
  const GameInfo& tournament = *findGameByKey("tournament");
  const auto isAceOrKing = [](Card card) { return card.rank == kAce || card.rank == kKing; };
  auto deck = deckDouble();
  // Puts all Aces and Kings in front and keeps the order within both groups, so the first one met
  // from the end is still predictable.
  std::stable_partition(deck.begin(), deck.end(), isAceOrKing);  // none among the last 8
  testing::ScriptedRandom random;
  const auto moved = dealGame(tournament, deck, random);
  // The moved card lands in the second cell because the deck's own last card keeps its place and
  // fills the first.
  EXPECT_EQ(moved.emptyCell[1][0].face, testing::cardNamed("cK_W"));  // the first Ace or King from the end
  EXPECT_EQ(moved.emptyCell[0][0].face, deck.back());

  // A King near the end is enough, so nothing is moved and the first two cells hold the Queens as
  // they lie in the deck.
  const auto untouched = orderedDeal("tournament");  // the deck ends with Kings and Queens
  EXPECT_EQ(untouched.emptyCell[0][0].face, testing::cardNamed("cQ_W"));
  EXPECT_EQ(untouched.emptyCell[1][0].face, testing::cardNamed("cQ_S"));
  // Exact cards cannot be named for shuffled decks, so forty seeds check the rule itself: at least
  // one cell holds an Ace or a King.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const auto deal = seededDeal(tournament, seed);
    EXPECT_TRUE(std::any_of(deal.emptyCell.begin(), deal.emptyCell.end(),
                            [&](const CardList& cell) { return isAceOrKing(cell[0].face); }))
        << seed;
  }
}

// Slots count from 1 and come out in rising order because the columns are scanned from the left.
std::vector<int> emptySlots(const TableConfiguration& deal) {
  std::vector<int> slots;
  for (std::size_t i = 0; i < deal.columns.size(); ++i) {
    if (deal.columns[i].empty()) {
      slots.push_back(static_cast<int>(i) + 1);
    }
  }
  return slots;
}

TEST(DealGame, MontanaLeavesFourGapsWhereverTheDrawsFall) {
  struct Case {
    std::deque<int> gaps;
    std::vector<int> empty;
  };
  // Each case pairs the scripted draws with the gaps they must leave. In the first, 3 and 10
  // become gaps as drawn while the two 50s end up as 43 and 44. Four equal draws of 44 must still
  // give four separate gaps, 41 to 44.
  const Case cases[] = {
      {{3, 50, 50, 10}, {3, 10, 43, 44}},
      {{1, 2, 3, 4}, {1, 2, 3, 4}},
      {{44, 44, 44, 44}, {41, 42, 43, 44}},
      {{45, 46, 47, 48}, {41, 42, 43, 44}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(emptySlots(orderedDeal("montana", c.gaps)), c.empty);
  }
  const GameInfo& montana = *findGameByKey("montana");
  const auto deal = seededDeal(montana, 2024);
  EXPECT_EQ(emptySlots(deal).size(), 4u);
  EXPECT_TRUE(deal.pile.empty());
  expectExactlyTheDeck(montana, deal);
  // Every column here is a single slot: a gap, or one face-up card.
  for (const auto& slot : deal.columns) {
    EXPECT_EQ(faces(slot), slot.empty() ? "" : "u");
  }
}

}  // namespace
}  // namespace sol
