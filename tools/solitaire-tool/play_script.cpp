/*
 * Turns the text of a script into a list of numbered actions, one for each line that is neither
 * blank nor a comment. parseScript splits a line into words, readLine picks a reader by the first
 * word, and the reader checks the count and form of the rest. The first bad line ends the parse,
 * and the result then carries its number and the reason. Nothing is played here, so whether a card
 * or a place exists on the table is not checked.
 */
#include "play_script.h"

#include <array>
#include <charconv>
#include <cmath>
#include <istream>
#include <optional>
#include <sstream>

namespace sol::tool {
namespace {

using Words = std::vector<std::string>;

// The names must match exactly, capitals included. The message in readCard spells the same list
// out by hand, so change both together.
constexpr std::array<std::string_view, 6> kDropZones{"columns", "base", "emptyCell", "reserve", "pileshow", "pile"};

// What a line says, or why it cannot be read.
struct Reading {
  // Empty exactly when the line was refused; error then says why.
  std::optional<ScriptAction> action;
  std::string error;
};

Reading fail(std::string error) { return {std::nullopt, std::move(error)}; }

// Splits at any run of white space, so indents, tabs and a carriage return at the line's end do no
// harm. There is no quoting, so a name cannot contain a space.
Words splitWords(const std::string& line) {
  std::istringstream in(line);
  Words words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "3x" is refused, and so is "+5", as from_chars takes no
  // plus sign.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<Number>) {
    // from_chars also reads "inf" and "nan", which are no use as a coordinate or a wait.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

// The coordinates of words[1..], as many as the action takes.
std::optional<std::vector<double>> parseCoordinates(const Words& words) {
  std::vector<double> values;
  // Reads every word after the verb; their count is left to readPoints.
  for (std::size_t i = 1; i < words.size(); ++i) {
    const auto value = parseNumber<double>(words[i]);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

std::optional<int> parsePositive(std::string_view text) {
  const auto value = parseNumber<int>(text);
  if (!value || *value < 1) return std::nullopt;
  return value;
}

// A file name written into the output folder: no folders, nothing hidden.
bool isPlainFileName(std::string_view name) {
  // Refusing a leading dot also rules out "." and "..", and the backslash is refused on every
  // platform. "end.png" passes, "a/end.png" does not.
  return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string_view::npos;
}

Reading readPoints(const Words& words) {
  const std::size_t wanted = words[0] == "tap" ? 2 : 4;
  const auto values = parseCoordinates(words);
  // The count, with one more for the verb, is judged before the numbers, so "tap 10" is told about
  // the count. Past both tests v has the 2 or 4 values read below.
  if (words.size() != wanted + 1) {
    return fail(words[0] + " takes " + std::to_string(wanted) + " coordinates");
  }
  if (!values) return fail(words[0] + ": coordinates must be numbers");
  const auto& v = *values;
  if (wanted == 2) return {TapAt{{v[0], v[1]}}, {}};
  return {DragAlong{{v[0], v[1]}, {v[2], v[3]}}, {}};
}

Reading readCard(const Words& words) {
  const bool drag = words[0] == "dragcard";
  // Both counts include the verb. The card's name is passed on unchecked.
  const std::size_t wanted = drag ? 5 : 3;
  if (words.size() != wanted) {
    return fail(drag ? "dragcard takes NAME NUMBER ZONE INDEX" : "tapcard takes NAME NUMBER");
  }
  const auto number = parsePositive(words[2]);
  if (!number) return fail("the card number must be a whole number from 1, not \"" + words[2] + "\"");
  if (!drag) return {TapCard{words[1], *number}, {}};
  if (!isDropZone(words[3])) {
    return fail("unknown zone \"" + words[3] + "\" (columns, base, emptyCell, reserve, pileshow, pile)");
  }
  const auto index = parsePositive(words[4]);
  if (!index) return fail("the zone index must be a whole number from 1, not \"" + words[4] + "\"");
  return {DragCard{words[1], *number, words[3], *index}, {}};
}

Reading readWait(const Words& words) {
  if (words.size() != 2) return fail("wait takes MS");
  const auto milliseconds = parseNumber<double>(words[1]);
  if (!milliseconds || *milliseconds < 0 || *milliseconds > kLongestWaitMs) {
    // The limit is cast to int because to_string would print a double with six decimals, and the
    // quoted word is cut to 20 characters to keep the message short.
    return fail("wait: MS must be a number from 0 to " + std::to_string(static_cast<int>(kLongestWaitMs)) + ", not \"" +
                words[1].substr(0, 20) + "\"");
  }
  return {Wait{*milliseconds}, {}};
}

Reading readOutput(const Words& words) {
  if (words.size() != 2) return fail(words[0] + " takes NAME");
  if (!isPlainFileName(words[1])) return fail(words[0] + ": NAME must be a plain file name");
  if (words[0] == "shot") return {Shot{words[1]}, {}};
  if (words[0] == "save") return {Save{words[1]}, {}};
  // readLine sends only shot, save and dump here, so what is left is dump; a new output verb needs
  // its own test above.
  return {Dump{words[1]}, {}};
}

Reading readPress(const Words& words) {
  std::string known;
  // Joins the words with commas for both messages, so that they follow kPressWords by themselves.
  for (const std::string_view word : kPressWords) known += (known.empty() ? "" : ", ") + std::string(word);
  if (words.size() != 2) return fail("press takes WORD (" + known + ")");
  for (const std::string_view word : kPressWords) {
    if (words[1] == word) return {Press{words[1]}, {}};
  }
  return fail("press: unknown word \"" + words[1] + "\" (" + known + ")");
}

Reading readBare(const Words& words) {
  if (words.size() != 1) return fail(words[0] + " takes nothing");
  if (words[0] == "tapstock") return {TapStock{}, {}};
  return {PressUndo{}, {}};
}

Reading readLine(const Words& words) {
  // Needs at least one word, which parseScript makes sure of by skipping blank lines.
  const std::string& verb = words[0];
  if (verb == "tap" || verb == "drag") return readPoints(words);
  if (verb == "tapcard" || verb == "dragcard") return readCard(words);
  if (verb == "tapstock" || verb == "undo") return readBare(words);
  if (verb == "wait") return readWait(words);
  if (verb == "shot" || verb == "dump" || verb == "save") return readOutput(words);
  if (verb == "press") return readPress(words);
  return fail("unknown action \"" + verb + "\"");
}

}  // namespace

bool isDropZone(std::string_view zone) {
  for (std::string_view known : kDropZones) {
    if (zone == known) return true;
  }
  return false;
}

ParsedScript parseScript(std::istream& in) {
  ParsedScript script;
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    // Counted before blank lines and comments are skipped, so that the number matches the line in
    // the file.
    ++lineNumber;
    const Words words = splitWords(line);
    // A # opens a comment only at the start of a line: "tap 1 2 # x" has two words too many and is
    // refused.
    if (words.empty() || words[0].front() == '#') continue;
    Reading reading = readLine(words);
    if (!reading.action) {
      script.errorLine = lineNumber;
      script.error = std::move(reading.error);
      // The actions read so far stay in the result, so a caller must ask ok() before it plays
      // them.
      return script;
    }
    script.lines.push_back({lineNumber, std::move(*reading.action)});
  }
  return script;
}

ParsedScript parseScript(std::string_view text) {
  // The stream needs a string of its own, so the text is copied.
  std::istringstream in{std::string(text)};
  return parseScript(in);
}

}  // namespace sol::tool
