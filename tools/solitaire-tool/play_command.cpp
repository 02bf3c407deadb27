/*
 * Turns the words after `play` into PlayOptions and two paths, and refuses what cannot be used
 * before a game is booted. The readers hand back either a value or a reason, and playCommand
 * prints the reason. The work goes in one order: flags, deal and data files, script, output
 * folder, then TablePlay and runScript. Exit status 2 means that the request could not be used, 1
 * that the output folder, the table or an action failed, and 0 that the whole script ran.
 */
#include "play_command.h"

#include <charconv>
#include <fstream>
#include <map>
#include <ostream>

#include "app/persistence/saved_deal.h"
#include "table_play.h"
#include "table/save_checks/game_knowledge.h"

namespace sol::tool {
namespace {

// The two paths stay outside PlayOptions because TablePlay boots without them; only the run of the
// script needs them.
struct PlayArguments {
  PlayOptions options;
  std::filesystem::path script;
  std::filesystem::path out;
};

// What the command line says, or the reason it cannot be used.
struct ArgumentReading {
  // Empty means refused, and then `error` holds the reason.
  std::optional<PlayArguments> arguments;
  std::string error;
};

// from_chars takes no sign for an unsigned type and skips no leading space, and a number past 64
// bits is an error. It stops at the first character that is no digit, so the test of `end` is what
// refuses "12a", which would otherwise pass as 12. Empty text is refused too.
std::optional<std::uint64_t> parseSeedValue(const std::string& text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return seed;
}

// A folder opens as a stream on Linux and then reads as nothing or fails
// mid-parse: it is refused by name first.
bool isFolder(const std::filesystem::path& file, const std::string& what, std::string& error) {
  // With an error code the check does not throw. A path that cannot be examined counts as no
  // folder here, and opening it afterwards gives the reason.
  std::error_code ignored;
  if (!std::filesystem::is_directory(file, ignored)) return false;
  error = what + " " + file.string() + " is a folder, not a file";
  return true;
}

// The deal in FILE, checked as a deal loaded from "data.json" is.
std::optional<TableConfiguration> readDealFile(const std::filesystem::path& file, std::string& error) {
  if (isFolder(file, "the deal file", error)) return std::nullopt;
  std::ifstream in(file);
  if (!in) {
    error = "cannot read the deal file " + file.string();
    return std::nullopt;
  }
  // The `false` turns exceptions off: malformed text comes back as a discarded value, tested next.
  const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
  if (document.is_discarded()) {
    error = "the deal file " + file.string() + " is not JSON";
    return std::nullopt;
  }
  Problems problems;
  auto deal = restoreSavedDeal(document, gameKnowledge(), problems);
  // A document can be restored and still hold no cards, so both cases are refused. The problems
  // found on the way follow the message, one to an indented line.
  if (!deal || deal->isEmpty()) {
    error = "the deal file " + file.string() + " holds no playable deal";
    for (const std::string& problem : problems) error += "\n  " + problem;
    return std::nullopt;
  }
  return deal;
}

// A "data.json" document: any JSON record; the game checks its values.
std::optional<nlohmann::json> readDataFile(const std::filesystem::path& file, std::string& error) {
  if (isFolder(file, "the data file", error)) return std::nullopt;
  std::ifstream in(file);
  if (!in) {
    error = "cannot read the data file " + file.string();
    return std::nullopt;
  }
  nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
  // An array or a bare number is valid JSON but no record, so it is refused as well.
  if (document.is_discarded() || !document.is_object()) {
    error = "the data file " + file.string() + " is not a JSON record";
    return std::nullopt;
  }
  return document;
}

// The combinations of flags are checked before a file is opened, and the first reason found ends
// the reading. `arguments` arrives with the game key filled in; an option that is not given keeps
// its default from PlayOptions.
ArgumentReading readOptions(const std::map<std::string, std::string>& flags, PlayArguments arguments) {
  if (flags.contains("--seed") && flags.contains("--deal")) return {std::nullopt, "--seed and --deal exclude each other"};
  if (!flags.contains("--script") || !flags.contains("--out")) return {std::nullopt, "--script and --out are needed"};
  arguments.script = flags.at("--script");
  arguments.out = flags.at("--out");
  if (const auto seed = flags.find("--seed"); seed != flags.end()) {
    const auto value = parseSeedValue(seed->second);
    if (!value) return {std::nullopt, "the seed must be a whole number from 0, not \"" + seed->second + "\""};
    arguments.options.seed = *value;
  }
  if (const auto animations = flags.find("--animations"); animations != flags.end()) {
    if (animations->second != "on" && animations->second != "off") return {std::nullopt, "--animations is on or off"};
    arguments.options.animations = animations->second == "on";
  }
  if (const auto deal = flags.find("--deal"); deal != flags.end()) {
    std::string error;
    arguments.options.deal = readDealFile(deal->second, error);
    if (!arguments.options.deal) return {std::nullopt, error};
  }
  if (const auto data = flags.find("--data"); data != flags.end()) {
    std::string error;
    arguments.options.data = readDataFile(data->second, error);
    if (!arguments.options.data) return {std::nullopt, error};
    // With --data alone the saved deal is resumed. With --data and --seed 7 the document still
    // supplies the settings, but the cards are dealt from seed 7.
    arguments.options.resumeSavedDeal = !flags.contains("--seed") && !flags.contains("--deal");
  }
  return {std::move(arguments), {}};
}

// Flags and values come in pairs after the key, hence the step of two. In `GAME_KEY --seed 7
// --out`, the flags sit at 1 and 3; for the second, 3 + 1 reaches the size of 4, so it lacks its
// value.
ArgumentReading readArguments(std::span<const std::string> arguments) {
  if (arguments.empty() || arguments[0].starts_with("--")) return {std::nullopt, "GAME_KEY comes first"};
  PlayArguments result;
  result.options.gameKey = arguments[0];
  std::map<std::string, std::string> flags;
  for (std::size_t i = 1; i < arguments.size(); i += 2) {
    const std::string& flag = arguments[i];
    if (flag != "--seed" && flag != "--deal" && flag != "--data" && flag != "--animations" && flag != "--script" &&
        flag != "--out") {
      return {std::nullopt, "unknown option \"" + flag + "\""};
    }
    if (i + 1 >= arguments.size()) return {std::nullopt, flag + " needs a value"};
    // emplace keeps the first value and reports false when the flag is already there.
    if (!flags.emplace(flag, arguments[i + 1]).second) return {std::nullopt, flag + " is given twice"};
  }
  return readOptions(flags, std::move(result));
}

}  // namespace

int playCommand(std::span<const std::string> arguments, std::ostream&, std::ostream& err) {
  const ArgumentReading reading = readArguments(arguments);
  if (!reading.arguments) {
    err << "solitaire-tool play: " << reading.error << "\nusage: solitaire-tool " << kPlayUsage << "\n";
    return 2;
  }
  const PlayArguments& play = *reading.arguments;
  if (std::string error; isFolder(play.script, "the script", error)) {
    err << "solitaire-tool play: " << error << "\n";
    return 2;
  }
  std::ifstream scriptFile(play.script);
  if (!scriptFile) {
    err << "solitaire-tool play: cannot read the script " << play.script.string() << "\n";
    return 2;
  }
  const ParsedScript script = parseScript(scriptFile);
  if (!script.ok()) {
    reportScriptLine(err, play.script.string(), script.errorLine, script.error);
    return 2;
  }
  // The folder is made only once the script has parsed, so a malformed script leaves no empty
  // folder behind. The error code is tested and not the result, which is also false for a folder
  // that already exists.
  std::error_code made;
  std::filesystem::create_directories(play.out, made);
  if (made) {
    err << "solitaire-tool play: cannot make the folder " << play.out.string() << ": " << made.message() << "\n";
    return 1;
  }
  TablePlay table(play.options);
  if (!table.ready()) {
    err << "solitaire-tool play: " << table.problem() << "\n";
    return 1;
  }
  return runScript(table, script, play.out, err, play.script.string());
}

}  // namespace sol::tool
