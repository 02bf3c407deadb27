#pragma once

#include <cstdint>
#include <filesystem>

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
// failed write is reported on stderr and leaves the old file; returns
// whether the file was written.
bool saveGame(const SavedDocument& saved, const std::filesystem::path& documentsFolder);

// Writes the achievement records to "gcdata.json", atomically.
bool saveGCData(const SavedDocument& saved, const std::filesystem::path& documentsFolder);

// Restores what the two files hold over the start values. A missing file is
// a first start. A file that does not decode, or is too large to be a save,
// is set aside as "<name>.bad.N" (N counting up, so earlier copies stay) and
// the start values are used; a file with values that are missing, unfit or
// out of the range play reaches has them fall back field by field, and a
// copy of it is set aside too, so that the next save cannot destroy what the
// player earned. Every fallback is reported on stderr. A temporary file left
// by an interrupted save is removed.
void loadGame(SavedDocument& saved, const std::filesystem::path& documentsFolder);

// Called by the per-frame tick; there is nothing to do.
void checkMemory();

}  // namespace sol
