/*
 * Judges a saved deal by replaying the game's own rules over it and by comparing it with a sample
 * deal of the same game. The foundation check reads the piles in order through a small reader that
 * searches for a chain of legal arrivals, while a working copy of the table grows by each pile
 * already accepted. The face-down check compares places and totals with the sample, and the level
 * check compares the game's opening level with the saved experience. Each check returns at its
 * first fault, with a message, or returns nothing.
 */
#include "table/save_checks/deal_plausibility.h"

#include <algorithm>
#include <vector>

#include "app/catalogue/table_templates.h"
#include "platform/device/random_source.h"
#include "progression/levels/levels.h"
#include "table/deal/game_deals.h"

namespace sol {
namespace {

constexpr std::size_t kFinishedRunLength = 13;  // King down to Ace

// The game's deal of its unshuffled deck: where it lays cards face down and
// which foundations it starts.
TableConfiguration sampleDeal(const GameDefinition& game) {
  platform::SeededRandom random(1);
  const GameInfo& info = gameInfo(game.game);
  return dealGame(info, deckFor(info), random);
}

// How a foundation's base card may have come: by the start rule, or, where
// the deal starts the foundation without that rule (ants), as any card.
bool dealtWithoutStartRule(const GameDefinition& game, const TableConfiguration& sample, int index) {
  // Foundations count from 1 and the vector from 0, so foundation 1 is base[0]. Where the sample
  // leaves the foundation empty the answer is false, and a base card must then meet the start
  // rule.
  const CardList& pile = sample.base[static_cast<std::size_t>(index - 1)];
  return !pile.empty() && !game.rules.baseStart(CardOnBase{sample, pile.front(), index, nullptr});
}

// Keeps references to the table and the pile, so it must not outlive them; foundationFault makes a
// new one for each foundation.
class FoundationReader {
 public:
  FoundationReader(const GameDefinition& game, const TableConfiguration& built, int index, const CardList& pile,
                   bool anyBaseCard)
      : rules_(game.rules), built_(built), index_(index), pile_(pile), anyBaseCard_(anyBaseCard) {}

  // The foundation read as a chain of arrivals, each where the one before ended.
  bool readsWhole() const {
    // reached[n] says that the first n cards can be split into complete arrivals. The extra entry
    // stands for the whole pile, so an empty pile has the single entry true and reads as sound.
    std::vector<bool> reached(pile_.size() + 1, false);
    reached[0] = true;
    // One pass is enough, because an arrival only marks entries further on (1, 2 or 13 cards), so
    // reached[at] is final when the loop gets there. Kings and pairs to 13 such as K, Q+A, 6+7, K
    // mark 1, 3, 5 and 6, and 6 is the pile's size.
    for (std::size_t at = 0; at < pile_.size(); ++at) {
      if (!reached[at]) continue;
      if (oneCardArrives(at)) reached[at + 1] = true;
      if (rules_.columnCardTouch == ColumnCardTouch::pairToFoundation) {
        if (pairArrives(at, at)) reached[at + 1] = true;
        // The size test keeps at + 2 within the vector.
        if (at + 1 < pile_.size() && pairArrives(at, at + 1)) reached[at + 2] = true;
      }
      // Singles and runs may mix: after two single cards a run read at 2 marks 15.
      if (rules_.followUp == FollowUp::removeFinishedRuns && runArrives(at)) {
        reached[at + kFinishedRunLength] = true;
      }
    }
    return reached.back();
  }

 private:
  bool oneCardArrives(std::size_t at) const {
    if (at == 0) {
      // Nothing lies under a base card, hence the null pointer.
      return anyBaseCard_ || rules_.baseStart(CardOnBase{built_, pile_[0], index_, nullptr});
    }
    return rules_.baseOnto(CardOnBase{built_, pile_[at], index_, &pile_[at - 1]});
  }

  // The lead and its partner (the lead itself: a card removed alone), the
  // partner taken as uncovered.
  bool pairArrives(std::size_t lead, std::size_t partner) const {
    CardPosition uncovered;
    uncovered.shownPile = 1;
    return rules_.onCard(CardOnCard{built_, pile_[lead], CardPosition{}, pile_[partner], uncovered});
  }

  bool runArrives(std::size_t at) const {
    // The length is tested first, so the card read for the Ace exists.
    if (at + kFinishedRunLength > pile_.size() || pile_[at + kFinishedRunLength - 1].face.rank != kAce) {
      return false;
    }
    // Twelve neighbouring pairs, each asked with the lower-lying card first.
    for (std::size_t i = at; i + 1 < at + kFinishedRunLength; ++i) {
      if (!rules_.run(pile_[i], pile_[i + 1])) return false;
    }
    return true;
  }

  const GameRules& rules_;
  const TableConfiguration& built_;
  int index_;
  const CardList& pile_;
  bool anyBaseCard_;
};

template <typename Test>
bool anyCardIn(const CardLists& lists, Test test) {
  return std::any_of(lists.begin(), lists.end(),
                     [&test](const CardList& list) { return std::any_of(list.begin(), list.end(), test); });
}

bool faceDown(const CardRecord& card) { return !card.revealed; }

std::size_t faceDownCount(const TableConfiguration& deal) {
  const auto cards = cardsLyingOnTable(deal);
  return static_cast<std::size_t>(
      std::count_if(cards.begin(), cards.end(), [](const CardRecord* card) { return !card->revealed; }));
}

// The game's key, as the messages name it.
std::string keyOf(const GameDefinition& game) { return std::string(gameKey(game.game)); }

// The stock is not looked at here.
bool faceDownOnTable(const TableConfiguration& deal) {
  return anyCardIn(deal.columns, faceDown) || std::any_of(deal.reserve.begin(), deal.reserve.end(), faceDown);
}

}  // namespace

std::optional<std::string> foundationFault(const TableConfiguration& deal, const GameDefinition& game) {
  const TableConfiguration sample = sampleDeal(game);
  // The foundations read so far, for start rules that look at the others.
  TableConfiguration built = deal;
  // Empties the piles but keeps their number, so that each can be put back at its own index.
  for (auto& pile : built.base) pile.clear();
  for (std::size_t i = 0; i < deal.base.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    const FoundationReader reader(game, built, index, deal.base[i], dealtWithoutStartRule(game, sample, index));
    if (!reader.readsWhole()) {
      return "foundation " + std::to_string(index) + " is not built as " + keyOf(game) + " builds it";
    }
    // Added only once it has been read, so a foundation looks empty to its own start rule and full
    // to those after it. A second Ace of hearts in tournament is refused on foundation 2 because
    // foundation 1 already shows one.
    built.base[i] = deal.base[i];
  }
  return std::nullopt;
}

std::optional<std::string> faceDownFault(const TableConfiguration& deal, const GameDefinition& game) {
  if (anyCardIn(deal.pileshow, faceDown) || anyCardIn(deal.emptyCell, faceDown) || anyCardIn(deal.base, faceDown)) {
    return "a card in a waste, a cell or on a foundation lies face down";
  }
  const TableConfiguration sample = sampleDeal(game);
  if (faceDownOnTable(deal) && !faceDownOnTable(sample)) {
    return "a card lies face down where " + keyOf(game) + " has none";
  }
  // A total and not a count per zone, since a face-down reserve card may move to a column. Fewer
  // than the sample is fine.
  const std::size_t most = faceDownCount(sample);
  if (const std::size_t found = faceDownCount(deal); found > most) {
    return std::to_string(found) + " cards lie face down; a deal of " + keyOf(game) + " has " +
           std::to_string(most);
  }
  return std::nullopt;
}

std::optional<std::string> lockedGameFault(const TableConfiguration& deal, const Statistics& statistics) {
  const int level = getCurrentLevel(statistics).level;
  // Must come before the game is dereferenced below, as the empty record has none to read.
  if (deal.isEmpty() || deal.videoDeal) return std::nullopt;
  const int opening = levelThatOpens(*deal.game);
  // A game opening at level 12 passes at level 12 and is refused at 11.
  if (opening <= level) return std::nullopt;
  return std::string(gameKey(*deal.game)) + " opens at level " + std::to_string(opening) + ", and the saved level is " +
         std::to_string(level);
}

}  // namespace sol
