/*
 * Keeps the rules of 32 games in one constant table and finds a game's row by its key. A row mixes
 * plain values, such as the win test and the stock deal, with rules that are called with the cards
 * in question, such as baseOnto. Move code like onTableTouch asks the row instead of testing for a
 * game, so a change to a row changes play without touching that code. Rows can differ in very
 * little: the three spider_ rows are told apart only by key and run. Nothing here changes at run
 * time, so the rows can be shared freely.
 */
#include "table/rules/game_rules.h"

#include <algorithm>
#include <array>

namespace sol {
namespace {

using namespace vocab;
using enum PickUp;
using enum ColumnCardTouch;

// The usual second tap, set for columns and, in games such as klondike_hard and congress, for
// wastes too. A second tap is asked about in ontoCard before any placement, so where it applies it
// decides the touch alone. All four constants here share the condition oneCardIsLead. Rows that
// need another condition spell out their own pair: ants and aceofhearts use isLead for columns,
// captivequeens uses always for its waste.
constexpr SecondTap kSameSuit{SecondTapRule::firstAcceptingSameSuit, SecondTapWhen::oneCardIsLead};
// Used for cells only, by freecell_2suits and penguin. Both rows give their columns kSameSuit, so
// in these games a tap on a cell card and a tap on a column card go by different rules, and a
// change to one does not carry over to the other.
constexpr SecondTap kLastSameSuit{SecondTapRule::lastSameSuit, SecondTapWhen::oneCardIsLead};
// Serves the tournament row alone, for its columns and its cells. That row also has secondTapOnly,
// which makes ontoColumnCard refuse every target, so a selected card reaches a foundation either
// by this tap or by a touch on the foundation itself.
constexpr SecondTap kTournament{SecondTapRule::tournamentRule, SecondTapWhen::oneCardIsLead};
// Shared by allinrow and blackhole, whose rows are alike in everything but the key. Both win by
// foundationOneFull and place nothing on columns, so a change to this constant alters the main way
// of playing in both games.
constexpr SecondTap kFoundationOne{SecondTapRule::foundationOne, SecondTapWhen::oneCardIsLead};

// Names only its key, so every other field has the value that GameRules itself gives it; changing
// a default there changes this object and each row that leaves the field out. As a constexpr
// object it is ready before any dynamic initialisation runs, and a new field must have a type that
// allows a constant of GameRules.
constexpr GameRules kDefault{.key = ""};

// One row per game, in type order. A field left out keeps the default of
// GameRules: onto a card one lower of the other colour, Kings on empty
// columns, foundations from the Ace up by suit, runs down in alternating
// colours face up, pick-up of the top card or a run.
const std::array<GameRules, 32> kRules{{
    {.key = "klondike_hard", .columnTap = kSameSuit, .wasteTap = kSameSuit,
     .stockDeal = StockDeal::toWaste, .redeal = Redeal::recycleWastes, .win = WinTest::cleanColumnsEmptyStockAndWastes},
    {.key = "freecell_2suits", .onEmptyColumn = anyCard, .pickUp = topOnly,
     .scoresEmptyColumnMoves = true, .columnTap = kSameSuit, .cellTap = kLastSameSuit,
     .win = WinTest::cleanColumns},
    {.key = "spider_1suit", .onCard = oneLowerAnySuit, .onEmptyColumn = anyCard,
     .baseStart = noStart, .baseOnto = noBuild, .run = runOneLowerAnySuit,
     .scoresEmptyColumnMoves = true, .stockDeal = StockDeal::toEveryColumnWhenNoneEmpty,
     .followUp = FollowUp::removeFinishedRuns, .win = WinTest::cleanColumnsEmptyStock},
    {.key = "klondike_medium", .columnTap = kSameSuit, .wasteTap = kSameSuit,
     .stockDeal = StockDeal::toWaste, .redeal = Redeal::recycleWastes, .win = WinTest::cleanColumnsEmptyStockAndWastes},
    {.key = "spider_2suit", .onCard = oneLowerAnySuit, .onEmptyColumn = anyCard,
     .baseStart = noStart, .baseOnto = noBuild, .run = runOneLowerSameColour,
     .scoresEmptyColumnMoves = true, .stockDeal = StockDeal::toEveryColumnWhenNoneEmpty,
     .followUp = FollowUp::removeFinishedRuns, .win = WinTest::cleanColumnsEmptyStock},
    {.key = "alaska", .onCard = fromAnotherColumn<oneAwaySameSuit>, .run = runOneLowerSameSuit,
     .pickUp = anyFaceUp, .columnTap = kSameSuit, .win = WinTest::cleanColumnsEmptyStockAndWastes},
    {.key = "yukon", .onCard = fromAnotherColumn<oneLowerOtherColour>, .pickUp = anyFaceUp,
     .columnTap = kSameSuit, .win = WinTest::cleanColumnsEmptyStockAndWastes},
    {.key = "acme", .onCard = fromAnotherColumn<oneLowerSameSuit>,
     .onEmptyColumn = onceReserveEmpty<anyCard>, .pickUp = topOnly, .columnTap = kSameSuit,
     .wasteTap = kSameSuit, .stockDeal = StockDeal::toWaste, .redeal = Redeal::recycleWastes,
     .followUp = FollowUp::refillFromReserve, .win = WinTest::cleanColumnsEmptyStockAndReserve},
    {.key = "allinrow", .onCard = never, .onEmptyColumn = nothing, .baseStart = anyStart,
     .baseOnto = oneAwayWrapping, .pickUp = topOnly, .columnCardTouch = secondTapOnly,
     .columnTap = kFoundationOne, .win = WinTest::foundationOneFull},
    {.key = "blackhole", .onCard = never, .onEmptyColumn = nothing, .baseStart = anyStart,
     .baseOnto = oneAwayWrapping, .pickUp = topOnly, .columnCardTouch = secondTapOnly,
     .columnTap = kFoundationOne, .win = WinTest::foundationOneFull},
    {.key = "acme_2", .onEmptyColumn = onceReserveEmpty<anyCard>, .pickUp = topOnly,
     .columnTap = kSameSuit, .wasteTap = kSameSuit, .stockDeal = StockDeal::toWaste,
     .redeal = Redeal::recycleWastes, .followUp = FollowUp::refillFromReserve,
     .win = WinTest::cleanColumnsEmptyStockAndReserve},
    {.key = "stonewall", .onEmptyColumn = anyCard, .scoresEmptyColumnMoves = true,
     .columnTap = kSameSuit, .win = WinTest::cleanColumnsEmptyStockAndReserve},
    {.key = "flowergarden", .onCard = oneLowerAnySuit, .onEmptyColumn = anyCard,
     .run = runOneLowerAnySuit, .pickUp = topOnly, .scoresEmptyColumnMoves = true,
     .columnTap = kSameSuit, .win = WinTest::cleanColumnsEmptyStockAndReserve},
    {.key = "tournament", .onCard = never, .onEmptyColumn = nothing, .baseStart = tournamentStart,
     .baseOnto = tournamentBuild, .pickUp = topOnly, .columnCardTouch = secondTapOnly,
     .columnTap = kTournament, .cellTap = kTournament, .stockDeal = StockDeal::fourPassesOverColumns,
     .redeal = Redeal::regatherColumns, .win = WinTest::cleanColumnsEmptyStockAndReserve},
    {.key = "fourteenout", .onCard = pairTo14, .onEmptyColumn = nothing, .baseStart = noStart,
     .baseOnto = noBuild, .pickUp = topOnly, .columnCardTouch = pairToFoundation,
     .win = WinTest::foundationOneFull},
    {.key = "ants", .onCard = never, .onEmptyColumn = nothing, .baseOnto = oneAwayWrapping,
     .pickUp = topOnly, .columnCardTouch = secondTapOnly,
     .columnTap = {SecondTapRule::firstAccepting, SecondTapWhen::isLead},
     .stockDeal = StockDeal::toEveryColumn, .win = WinTest::emptyStockAndColumns},
    {.key = "spiderette", .onCard = fromAnotherColumn<oneLowerAnySuit>, .onEmptyColumn = anyCard,
     .run = runOneLowerSameSuit, .scoresEmptyColumnMoves = true,
     .stockDeal = StockDeal::toEveryColumnWhenNoneEmpty, .followUp = FollowUp::removeFinishedRuns,
     .win = WinTest::cleanColumnsEmptyStock},
    {.key = "fourtyandeight", .onCard = fromAnotherColumn<oneLowerSameSuit>,
     .onEmptyColumn = anyCard, .run = runOneLowerSameSuit, .pickUp = topOnly,
     .scoresEmptyColumnMoves = true, .columnTap = kSameSuit, .wasteTap = kSameSuit,
     .stockDeal = StockDeal::toWaste, .redeal = Redeal::recycleWastes, .win = WinTest::cleanColumnsEmptyStockAndWastes},
    {.key = "spider_4suit", .onCard = oneLowerAnySuit, .onEmptyColumn = anyCard,
     .baseStart = noStart, .baseOnto = noBuild, .run = runOneLowerSameSuit,
     .scoresEmptyColumnMoves = true, .stockDeal = StockDeal::toEveryColumnWhenNoneEmpty,
     .followUp = FollowUp::removeFinishedRuns, .win = WinTest::cleanColumnsEmptyStock},
    {.key = "congress", .onCard = oneLowerAnySuit, .onEmptyColumn = onlyFromWaste,
     .run = runOneLowerSameSuit, .pickUp = topOnly, .columnTap = kSameSuit,
     .wasteTap = kSameSuit, .stockDeal = StockDeal::toWaste, .redeal = Redeal::recycleWastes,
     .win = WinTest::cleanColumnsEmptyStockAndWastes},
    {.key = "aceofhearts", .onCard = fromAnotherColumn<oneLowerSameSuit>,
     .baseStart = aceOfHeartsStart, .baseOnto = oneHigherWrapping, .run = runOneLowerAnySuit,
     .pickUp = anyFaceUp, .columnTap = {SecondTapRule::aceOfHeartsRule, SecondTapWhen::isLead},
     .stockDeal = StockDeal::toEveryColumn, .win = WinTest::foundationOneFull},
    {.key = "canister", .onCard = oneLowerAnySuit, .onEmptyColumn = anyCard,
     .run = runOneLowerAnySuit, .scoresEmptyColumnMoves = true, .columnTap = kSameSuit,
     .win = WinTest::cleanColumns},
    {.key = "penguin", .onCard = fromAnotherColumn<oneLowerSameSuit>, .onEmptyColumn = anyCard,
     .run = runOneLowerSameSuit, .scoresEmptyColumnMoves = true, .columnTap = kSameSuit,
     .cellTap = kLastSameSuit, .win = WinTest::cleanColumns},
    {.key = "unlimited", .onCard = fromAnotherColumn<oneLowerSameSuit>, .onEmptyColumn = anyCard,
     .run = runOneLowerSameSuit, .scoresEmptyColumnMoves = true, .columnTap = kSameSuit,
     .wasteTap = kSameSuit, .stockDeal = StockDeal::toWaste, .redeal = Redeal::recycleWastes,
     .win = WinTest::cleanColumnsEmptyStockAndWastes},
    {.key = "checker", .onCard = oneLowerAnySuit, .baseStart = noStart, .baseOnto = noBuild,
     .run = runOneLowerSameSuit, .stockDeal = StockDeal::toEveryColumn, .followUp = FollowUp::removeFinishedRuns,
     .win = WinTest::cleanColumnsEmptyStock},
    {.key = "greatpyramid", .onCard = pyramidPair, .wasteTopsAreTargets = true,
     .onEmptyColumn = nothing, .baseStart = kingStart, .baseOnto = noBuild,
     .pickUp = uncoveredPlace, .columnCardTouch = pairToFoundation, .stockDeal = StockDeal::oneToEachWaste,
     .redeal = Redeal::recycleWastes, .win = WinTest::foundationOneFull},
    {.key = "bigforty", .onCard = fromAnotherColumn<oneLowerSameSuit>, .onEmptyColumn = anyCard,
     .run = runOneLowerSameSuit, .columnTap = kSameSuit, .wasteTap = kSameSuit,
     .stockDeal = StockDeal::toWaste, .redeal = Redeal::recycleWastes, .win = WinTest::cleanColumnsEmptyStockAndWastes},
    {.key = "blockade", .onCard = fromAnotherColumn<oneLowerSameSuit>,
     .onEmptyColumn = onceStockEmpty<anyCard>, .run = runOneLowerSameSuit,
     .columnTap = kSameSuit, .stockDeal = StockDeal::toEveryColumn, .followUp = FollowUp::refillFromStock,
     .win = WinTest::cleanColumnsEmptyStock},
    {.key = "captivequeens", .baseStart = captiveQueensStart, .baseOnto = captiveQueensBuild,
     .run = runNever, .wasteTap = {SecondTapRule::firstAccepting, SecondTapWhen::always},
     .stockDeal = StockDeal::toWaste, .redeal = Redeal::recycleWastes, .win = WinTest::emptyStockAndFirstWaste},
    {.key = "carpet", .onCard = never, .onEmptyColumn = onlyFromWaste,
     .columnCardTouch = secondTapOnly, .columnTap = kSameSuit, .wasteTap = kSameSuit,
     .stockDeal = StockDeal::toWaste, .redeal = Redeal::recycleWastes, .win = WinTest::emptyStockAndFirstWaste},
    {.key = "road", .onCard = oneLowerAnySuit, .onEmptyColumn = anyCard, .run = runOneLowerAnySuit,
     .pickUp = topOnly, .columnTap = kSameSuit, .win = WinTest::cleanColumns},
    {.key = "montana", .onCard = never, .onEmptyColumn = montanaSlot, .pickUp = topOnly,
     .stockDeal = StockDeal::montanaReshuffle, .redeal = Redeal::reshuffle, .win = WinTest::montanaRowsInSuit},
}};

}  // namespace

// Hands out the very object that rulesFor returns for an unknown key, so comparing the two
// addresses tells whether a key was found.
const GameRules& defaultRules() { return kDefault; }

// The reference points to static data and stays valid while the program runs, so callers may hold
// on to it, as ontoColumnCard does during its checks. Keys must match whole and in the same case:
// acme does not find acme_2, and Yukon does not find yukon. A miss raises no error; the caller
// simply gets the default rules.
const GameRules& rulesFor(std::string_view key) {
  // Goes through the rows from the top and stops at the first match, so of two rows with the same
  // key the lower would never be reached. The order of the rows does not matter to this search:
  // klondike_hard takes one comparison, while montana, the last row, takes 32, as does an unknown
  // key.
  const auto found = std::find_if(kRules.begin(), kRules.end(),
                                  [key](const GameRules& rules) { return rules.key == key; });
  // The end iterator points to no row, so it has to be ruled out before found is dereferenced.
  return found == kRules.end() ? kDefault : *found;
}

}  // namespace sol
