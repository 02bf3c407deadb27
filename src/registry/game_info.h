#pragma once

#include <string_view>

namespace sol {

enum class DeckKind {
  single,        // 52 cards
  doubled,       // two of each card
  spadesOnly,    // 104 spades
  heartsSpades,  // 104 hearts and spades
  twoToJack,     // the 40 cards "2" to "J" of one deck
};

// One game's row of the catalogue: everything about it but its rules.
struct GameInfo {
  std::string_view typeCode;
  std::string_view key;
  int menuPlace;  // index in gamesOrder, from 1
  int columns;
  int foundations;
  int wastePiles;
  int freeCells;
  int pilecyclesleft;     // redeal allowance the deal starts with
  bool askedToComplete;   // true: never offered auto-completion
  int maxScore;           // reference top score (maxScoresPerGame)
  std::string_view icon;  // big icon frame (suitArtsLinks)
  DeckKind deck;
};

}  // namespace sol
