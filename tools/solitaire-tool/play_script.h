#pragma once

// The scripts of `solitaire-tool play`: one action a line, coordinates in
// design units. Blank lines and lines starting with '#' are skipped.
//
//   tap X Y                          drag X1 Y1 X2 Y2
//   tapcard NAME NUMBER              dragcard NAME NUMBER ZONE INDEX
//   tapstock                         undo
//   wait MS                          shot NAME        dump NAME
//   save NAME                        press WORD
//
// ZONE is one of columns, base, emptyCell, reserve, pileshow, pile; INDEX
// counts from 1. NAME of shot, dump and save is a plain file name (no
// folders). save writes NAME.json ("data.json" as the game would save it
// now) and NAME.gc.json ("gcdata.json"). press presses the button on screen
// whose action word is WORD (see kPressWords); "slide" is the arrow that
// slides the in-game buttons out.
// MS of wait runs from 0 to kLongestWaitMs.

#include <array>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/display/geometry.h"

namespace sol::tool {

struct TapAt {
  platform::Point point;
};
struct DragAlong {
  platform::Point from;
  platform::Point to;
};
struct TapCard {
  std::string name;
  int number = 0;
};
struct DragCard {
  std::string name;
  int number = 0;
  std::string zone;
  int index = 0;
};
struct TapStock {};
struct PressUndo {};
struct Wait {
  double milliseconds = 0;
};
struct Shot {
  std::string name;
};
struct Dump {
  std::string name;
};
struct Save {
  std::string name;
};
struct Press {
  std::string word;
};

// The action words of the buttons that press can find.
inline constexpr std::array<std::string_view, 12> kPressWords{
    "undo", "restart", "menu", "settings", "rules", "slide", "yes", "no", "ok", "continue", "back", "video"};

using ScriptAction =
    std::variant<TapAt, DragAlong, TapCard, DragCard, TapStock, PressUndo, Wait, Shot, Dump, Save, Press>;

struct ScriptLine {
  int lineNumber = 0;
  ScriptAction action;
};

struct ParsedScript {
  std::vector<ScriptLine> lines;
  // The first malformed line: its number (from 1) and what is wrong.
  int errorLine = 0;
  std::string error;

  bool ok() const { return errorLine == 0; }
};

// Reads the whole script; stops at the first malformed line.
ParsedScript parseScript(std::istream& in);
ParsedScript parseScript(std::string_view text);

// The longest `wait`: an hour of the virtual clock, far past any timer of
// the game (the bonus bar counts 600 seconds).
inline constexpr double kLongestWaitMs = 3'600'000;

// The zones a card can be dragged onto, as the script names them.
bool isDropZone(std::string_view zone);

}  // namespace sol::tool
