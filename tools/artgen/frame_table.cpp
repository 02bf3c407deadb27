/*
 * Loads the JSON frame table into plain structs, keeping the file's order, and ends the program
 * with status 1 if the file cannot be opened or lacks the expected shape.
 */
#include "frame_table.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

namespace artgen {

FrameTable readFrameTable(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "artgen: cannot open frame table %s\n", path.c_str());
    std::exit(1);
  }
  FrameTable table;
  // at and get throw on a missing key or wrong type, so syntax and shape errors reach the same
  // handler.
  try {
    const auto root = nlohmann::json::parse(in);
    for (const auto& f : root.at("frames")) {
      FrameEntry entry{f.at("name").get<std::string>(), f.at("width").get<int>(), f.at("height").get<int>(), {}};
      // "trim" and "whole" are optional; without them fixedTrim stays empty and whole is false.
      if (f.contains("trim")) {
        const auto& t = f.at("trim");
        entry.fixedTrim = Trim{t.at(0).get<int>(), t.at(1).get<int>(), t.at(2).get<int>(), t.at(3).get<int>()};
      }
      entry.whole = f.value("whole", false);
      table.frames.push_back(entry);
    }
    for (const auto& s : root.at("sequences")) {
      table.sequences.push_back({s.at("name").get<std::string>(), s.at("frames").get<std::vector<std::string>>()});
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artgen: frame table %s is malformed: %s\n", path.c_str(), e.what());
    std::exit(1);
  }
  return table;
}

}  // namespace artgen
