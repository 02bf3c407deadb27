#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/persistence/game_knowledge.h"
#include "app/state/save_folder.h"
#include "app/state/saved_document.h"

namespace sol {

inline constexpr const char* kSaveFileName = "data.json";
inline constexpr const char* kAchievementsFileName = "gcdata.json";
// A save takes a few kilobytes (a deal and the statistics); this bound only
// keeps a damaged file from taking the memory. Within it, an over-long value
// spoils only itself; a larger file is set aside unread.
inline constexpr std::uintmax_t kMostSaveFileBytes = std::uintmax_t{64} << 20;

// Writes the settings, flags, statistics and the deal in progress (without
// its undo chain) to "data.json" in the documents folder, atomically. A
// failed write is reported on stderr and leaves the old file; a file the
// load kept as it is is not written. Returns whether the file was written.
bool saveGame(const SavedDocument& saved, const SaveFolder& folder);

// Writes the achievement records to "gcdata.json", the same way.
bool saveGCData(const SavedDocument& saved, const SaveFolder& folder);

// Restores what the two files hold over the start values, checked against
// what `games` tells of the games. A missing file is
// a first start. A file that does not decode, or is too large to be a save,
// is set aside as "<name>.bad.N" (N counting up, so earlier copies stay) and
// the start values are used; a file with values that are missing, unfit or
// out of the range play reaches has them fall back field by field, and a
// copy of it is set aside too, so that the next save cannot destroy what the
// player earned. A file that is there but cannot be read (no right to it or
// its folder, a link to nothing) or whose copy could not be made is kept as
// it is: `folder` records it, so no save of this run replaces it. Every
// fallback is reported on stderr; the result holds what the player must be
// told at once about files kept as they are (empty when there is none).
// Temporary files left by interrupted saves are removed.
std::vector<std::string> loadGame(SavedDocument& saved, SaveFolder& folder, const GameKnowledge& games);

// The same on a bare folder, for one load or one save without the others
// (tests, tools): nothing is remembered between calls.
bool saveGame(const SavedDocument& saved, const std::filesystem::path& folder);
bool saveGCData(const SavedDocument& saved, const std::filesystem::path& folder);
std::vector<std::string> loadGame(SavedDocument& saved, const std::filesystem::path& folder,
                                  const GameKnowledge& games);

// Called by the per-frame tick; there is nothing to do.
void checkMemory();

}  // namespace sol
