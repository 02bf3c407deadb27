// Includes point down the layers only: main -> game -> screens -> table ->
// progression -> app -> records -> registry and platform. The table books its
// moves' points through progression, so progression sits below it; the
// registry of games sits below everything that counts or looks up games, the
// saved records included.
// A file may include its own layer and any layer below; no include names a
// higher layer, whatever the file (tests too).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::map<std::string, int> kLayers{
    {"platform", 0}, {"registry", 0}, {"records", 1}, {"app", 2},  {"progression", 3},
    {"table", 4},    {"screens", 5},  {"game", 6},    {"main", 7},
};

// What a line of a source file includes from src/, if it includes anything.
// Read by hand: std::regex draws false warnings in the sanitized build.
std::optional<std::string> includedBy(const std::string& line) {
  std::istringstream in(line);
  std::string hash;
  std::string word;
  if (!(in >> hash)) return std::nullopt;
  if (hash == "#") {
    in >> word;
  } else if (hash.starts_with("#")) {
    word = hash.substr(1);
  }
  std::string target;
  if (word != "include" || !(in >> std::ws) || in.peek() != '"' || !std::getline(in.ignore(), target, '"')) {
    return std::nullopt;
  }
  return target;
}

std::optional<int> layerOf(const std::string& path) {
  const auto found = kLayers.find(path.substr(0, path.find('/')));
  return found == kLayers.end() ? std::nullopt : std::optional(found->second);
}

// "file -> included" for every include of a file of src/ that names a
// higher layer than the file's own.
std::set<std::string> upwardIncludes(const fs::path& src) {
  std::set<std::string> upward;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string file = fs::relative(entry.path(), src).generic_string();
    const std::optional<int> own = layerOf(file);
    if (!own) continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      const std::optional<std::string> included = includedBy(line);
      const std::optional<int> to = included ? layerOf(*included) : std::nullopt;
      if (to && *to > *own) upward.insert(file + " -> " + *included);
    }
  }
  return upward;
}

TEST(IncludeLayers, NoIncludeRunsUpALayer) {
  const std::set<std::string> upward = upwardIncludes(fs::path(SOLITAIRE_SOURCE_DIR) / "src");
  for (const std::string& include : upward) ADD_FAILURE() << "runs up a layer: " << include;
}

TEST(IncludeLayers, TheRegistryIncludesOnlyWhatIsBelowIt) {
  // The registry stands on the standard library alone.
  const fs::path folder = fs::path(SOLITAIRE_SOURCE_DIR) / "src" / "registry";
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      const std::optional<std::string> included = includedBy(line);
      if (!included) continue;
      EXPECT_TRUE(included->starts_with("registry/")) << entry.path().filename().string() << " includes " << *included;
    }
  }
}

// What a file includes from src/, directly or through other files; a
// header's own .cpp counts as part of it.
std::set<std::string> includeClosure(const fs::path& src, std::vector<std::string> files) {
  std::set<std::string> seen;
  while (!files.empty()) {
    const std::string file = files.back();
    files.pop_back();
    if (!seen.insert(file).second) continue;
    fs::path source = src / file;
    for (const fs::path& path : {source, fs::path(source).replace_extension(".cpp")}) {
      std::ifstream in(path);
      for (std::string line; std::getline(in, line);) {
        if (const std::optional<std::string> included = includedBy(line)) files.push_back(*included);
      }
    }
  }
  return seen;
}

// The game definitions are written in the vocabularies of the rules, the
// deal, the layout, the points and the bonus: nothing those are made of may
// look a game's definition up, or the vocabulary would stand above the games
// it describes.
TEST(IncludeLayers, TheVocabulariesOfTheDefinitionsStandBelowThem) {
  const fs::path src = fs::path(SOLITAIRE_SOURCE_DIR) / "src";
  std::vector<std::string> definitions{"table/games/game_definition.h"};
  for (const auto& entry : fs::directory_iterator(src / "table" / "games" / "definitions")) {
    definitions.push_back("table/games/definitions/" + entry.path().filename().string());
  }
  const std::set<std::string> closure = includeClosure(src, definitions);
  for (const std::string& file : closure) {
    const bool definition = file == "table/games/game_definition.h" || file.starts_with("table/games/definitions/");
    EXPECT_TRUE(definition || !file.starts_with("table/games/")) << "a definition is made of " << file;
  }
  EXPECT_TRUE(closure.contains("table/rules/rule_vocabulary.h"));
}

}  // namespace
