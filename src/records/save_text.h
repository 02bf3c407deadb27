#pragma once

// Turns the text of a save file into its JSON record so that damage in one
// place spoils only its own value: a text holding bytes that are not UTF-8
// is read with them replaced, an over-long text as "" and a number no play
// writes as null (each then falls back where it is read), and bytes after
// the end of a complete record are left unread. Each of these is reported.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string_view>

#include "records/json_fields.h"

namespace sol {

// No saved text comes near this (names of cards, games and pictures); a
// longer one is damage and is not kept in memory.
inline constexpr std::size_t kMostSavedTextBytes = 64 * 1024;
// Longer than any number a save writes.
inline constexpr std::size_t kMostNumberBytes = 64;

struct SaveText {
  // The record; nothing when the text is not a JSON record even so.
  std::optional<nlohmann::json> document;
  // What was repaired or left unread, one line each.
  Problems problems;
};

SaveText decodeSaveText(std::string_view text);

}  // namespace sol
