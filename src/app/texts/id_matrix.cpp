/*
 * Maps each composite key to the ordered part keys whose texts make it up. The table is written as
 * bare paragraph numbers, which are spelled out as key strings once, on first use. Both public
 * functions then read that one unchanging table, so its written order is also the order
 * compositeKeys() gives.
 */
#include "app/texts/id_matrix.h"

#include <utility>

namespace sol {
namespace {

struct CompositeEntry {
  // A view, not a copy: it points at the string literals in entries(), which last as long as the
  // program. A key built at run time would dangle here.
  std::string_view key;
  std::vector<std::string> parts;
};

// Part n is the paragraph "TXT_INFO_" + n; paragraph 93 alone is spelled
// "TXT_INF0_93" (digit zero), and the tables hold it under that key.
std::string partKey(int number) {
  if (number == 93) {
    return "TXT_INF0_93";
  }
  return "TXT_INFO_" + std::to_string(number);
}

struct NumberedEntry {
  std::string_view key;
  std::vector<int> parts;
};

std::vector<CompositeEntry> withPartKeys(const std::vector<NumberedEntry>& numbered) {
  std::vector<CompositeEntry> table;
  for (const NumberedEntry& entry : numbered) {
    // The reference is good only until the next emplace_back, which may move the elements, so it
    // is not kept past this pass.
    CompositeEntry& composite = table.emplace_back(CompositeEntry{entry.key, {}});
    for (int number : entry.parts) {
      composite.parts.push_back(partKey(number));
    }
  }
  return table;
}

const std::vector<CompositeEntry>& entries() {
  // Built on the first call and never changed afterwards, which keeps the pointers handed out by
  // checkIDMatrix valid. For example, {1, 2, 9, 93, 11, 15} becomes "TXT_INFO_1", "TXT_INFO_2",
  // "TXT_INFO_9", "TXT_INF0_93", "TXT_INFO_11", "TXT_INFO_15".
  static const std::vector<CompositeEntry> table = withPartKeys({
      {"TXT_INFO_KLONDIKE_MEDIUM", {1, 2, 3, 4, 5, 8, 7}},
      {"TXT_INFO_SPIDER_1SUIT", {16, 17, 18, 19, 11, 20}},
      {"TXT_INFO_FREECELL_2SUITS", {1, 9, 10, 11, 12, 13, 14}},
      {"TXT_INFO_KLONDIKE_HARD", {1, 2, 3, 4, 5, 6, 7}},
      {"TXT_INFO_ALASKA", {1, 23, 24, 13, 25, 26, 27}},
      {"TXT_INFO_ACME", {1, 29, 30, 31, 7}},
      {"TXT_INFO_SPIDER_2SUIT", {16, 21, 18, 19, 11, 22, 20}},
      {"TXT_INFO_YUKON", {1, 23, 28, 13, 26, 27}},
      {"TXT_INFO_ALLINROW", {1, 32, 33, 34, 35, 36, 37, 38}},
      {"TXT_INFO_ACME_2", {1, 29, 30, 40, 27}},
      {"TXT_INFO_BLACKHOLE", {1, 32, 39, 34, 35, 36, 38}},
      {"TXT_INFO_STONEWALL", {1, 41, 29, 42, 13, 43, 11, 27}},
      {"TXT_INFO_FLOWERGARDEN", {1, 13, 44, 25, 11, 27}},
      {"TXT_INFO_TOURNAMENT", {16, 32, 45, 9, 46, 47, 48, 49}},
      {"TXT_INFO_FOURTEENOUT", {1, 32, 50, 51, 52, 53, 54}},
      {"TXT_INFO_ANTS", {1, 32, 9, 55, 56, 57, 36, 38}},
      {"TXT_INFO_SPIDERETTE", {1, 44, 58, 11, 59, 60, 61}},
      {"TXT_INFO_FOURTYANDEIGHT", {16, 13, 31, 25, 11, 38}},
      {"TXT_INFO_SPIDER_4SUIT", {16, 62, 18, 19, 22, 20}},
      {"TXT_INFO_CONGRESS", {16, 13, 44, 63, 64, 9, 65}},
      {"TXT_INFO_ACEOFHEARTS", {1, 66, 67, 68, 69, 26, 70, 71, 38}},
      {"TXT_INFO_CANISTER", {1, 13, 72, 25, 73, 65}},
      {"TXT_INFO_PENGUIN", {1, 13, 74, 75, 25, 76, 65}},
      {"TXT_INFO_UNLIMITED", {16, 13, 74, 25, 5, 59, 77, 65}},
      {"TXT_INFO_CHECKER", {16, 78, 79, 44, 80, 59, 54}},
      {"TXT_INFO_GREATPYRAMID", {1, 32, 50, 51, 81, 82, 83, 84}},
      {"TXT_INFO_BIGFORTY", {1, 2, 74, 59, 75, 77, 27}},
      {"TXT_INFO_BLOCKADE", {2, 25, 31, 85, 59, 71, 65}},
      {"TXT_INFO_CAPTIVEQUEENS", {1, 86, 87, 48, 65}},
      {"TXT_INFO_CARPET", {1, 2, 32, 55, 64, 9, 6, 65}},
      {"TXT_INFO_ROAD", {1, 2, 9, 93, 11, 15}},
      {"TXT_INFO_MONTANA", {88, 89, 9, 32, 90, 91, 92}},
  });
  return table;
}

}  // namespace

const std::vector<std::string>* checkIDMatrix(std::string_view key) {
  for (const CompositeEntry& entry : entries()) {
    // The match is exact and case-sensitive, and the first hit wins, so a key entered twice would
    // hide its later entry.
    if (entry.key == key) {
      return &entry.parts;
    }
  }
  return nullptr;
}

std::vector<std::string> compositeKeys() {
  std::vector<std::string> keys;
  for (const CompositeEntry& entry : entries()) {
    keys.emplace_back(entry.key);
  }
  return keys;
}

}  // namespace sol
