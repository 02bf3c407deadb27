/*
 * Turns the saved JSON of a deal back into a table, or rejects it with a noted reason. Each check
 * builds on the one before: the game's key picks a blank table, the blank guides the decoding and
 * gives the zone counts, and a deal of that shape then has its cards compared with the deck. The
 * play check comes after these, so it is asked about a complete deck. An unsound selection costs
 * only itself, not the deal.
 */
#include "app/persistence/saved_deal.h"

#include <algorithm>
#include <set>
#include <utility>

#include "registry/games_catalogue.h"
#include "app/catalogue/table_templates.h"
#include "records/json_excerpt.h"
#include "records/records_json.h"

namespace sol {
namespace {

constexpr const char* kWhere = "currentTableConfiguration";

// Compares how many piles each zone has, not what lies in them; the empty cells are the exception,
// since each may hold one card at most.
bool sameShape(const TableConfiguration& deal, const TableConfiguration& blank) {
  const bool cellsHoldOne = std::all_of(deal.emptyCell.begin(), deal.emptyCell.end(),
                                        [](const CardList& cell) { return cell.size() <= 1; });
  return deal.columns.size() == blank.columns.size() && deal.base.size() == blank.base.size() &&
         deal.pileshow.size() == blank.pileshow.size() &&
         deal.emptyCell.size() == blank.emptyCell.size() && cellsHoldOne;
}

// Each card as often as the deck holds it, and the numbers 1 to the deck's size.
bool holdsExactlyTheDeck(const std::vector<const CardRecord*>& cards,
                         Deck deck) {
  // `deck` is taken by value because it is sorted below.
  if (cards.size() != deck.size()) {
    return false;
  }
  Deck faces;
  std::vector<int> numbers;
  for (const auto* card : cards) {
    faces.push_back(card->face);
    numbers.push_back(card->number);
  }
  std::sort(faces.begin(), faces.end());
  std::sort(deck.begin(), deck.end());
  std::sort(numbers.begin(), numbers.end());
  // Once sorted, the numbers must read 1, 2, 3 and so on: 3, 1, 2 passes, while 1, 2, 2 fails at i
  // = 2, where 3 is expected.
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (numbers[i] != static_cast<int>(i) + 1) {
      return false;
    }
  }
  return faces == deck;
}

// The selection holds copies of cards of the deal; anything else is forgotten.
void keepSoundSelection(TableConfiguration& deal, const std::vector<const CardRecord*>& cards,
                        Problems& problems) {
  std::set<std::pair<Card, int>> present;
  for (const auto* card : cards) {
    present.emplace(card->face, card->number);
  }
  // An empty selection passes and notes nothing.
  const bool sound = std::all_of(deal.moveStack.begin(), deal.moveStack.end(),
                                 [&present](const CardRecord& card) {
                                   return present.contains({card.face, card.number});
                                 });
  if (!sound) {
    problems.push_back(std::string(kWhere) + ".moveStack: names cards that are not in the deal; selection cleared");
    deal.moveStack.clear();
  }
}

// Notes the reason and yields the empty result together, so a failed check can reject the deal in
// one return statement.
std::optional<TableConfiguration> dropped(Problems& problems, const std::string& why) {
  problems.push_back(std::string(kWhere) + ": " + why + "; the saved deal is dropped");
  return std::nullopt;
}

}  // namespace

std::optional<TableConfiguration> restoreSavedDeal(const nlohmann::json& saved, const GameKnowledge& games,
                                                   Problems& problems) {
  if (!saved.is_object()) {
    return dropped(problems, "not a record");
  }
  const auto name = saved.find("gameName");
  if (name == saved.end()) {
    // An empty table rather than nullopt, and no note, so the caller can tell "no deal" from a
    // dropped one.
    return TableConfiguration{};
  }
  // The type test must come first: get_ref throws when the value is not a string.
  const auto id = name->is_string() ? gameFromKey(name->get_ref<const std::string&>()) : std::nullopt;
  const GameInfo* game = id ? &gameInfo(*id) : nullptr;
  if (game == nullptr) {
    return dropped(problems, "gameName " + jsonExcerpt(*name) + " is not a game");
  }
  const TableConfiguration blank = tableTemplate(*game);
  auto deal = decodeTableConfiguration(saved, blank, problems);
  if (!deal) {
    return dropped(problems, "its cards do not decode");
  }
  if (!sameShape(*deal, blank)) {
    return dropped(problems, "its zones do not match the table of " + std::string(game->key));
  }
  // These pointers refer to records of *deal, so its piles must not change until
  // keepSoundSelection has used them.
  const auto cards = cardsLyingOnTable(*deal);
  if (!holdsExactlyTheDeck(cards, deckFor(*game))) {
    return dropped(problems, "its cards are not exactly the deck of " + std::string(game->key));
  }
  if (const auto fault = games.playFault(*deal)) {
    return dropped(problems, *fault);
  }
  keepSoundSelection(*deal, cards, problems);
  return deal;
}

bool dealIsOfAnOpenGame(const TableConfiguration& deal, const Statistics& statistics, const GameKnowledge& games,
                        Problems& problems) {
  const auto fault = games.lockedFault(deal, statistics);
  // Called only for its note; the empty result is ignored.
  if (fault) dropped(problems, *fault);
  return !fault;
}

}  // namespace sol
