#include "app/persistence/save_and_load.h"

#include <algorithm>
#include <fstream>
#include <iostream>

#include "app/catalogue/games_catalogue.h"
#include "app/persistence/game_limits.h"
#include "app/persistence/saved_deal.h"
#include "platform/storage/storage.h"
#include "records/save_document.h"
#include "records/save_text.h"

namespace sol {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

enum class ReadOutcome { missing, unreadable, oversized, undecodable, decoded };

struct ReadResult {
  ReadOutcome outcome = ReadOutcome::missing;
  json document;
};

// `repaired` gets the damage that the reading mended or left out.
ReadResult readJsonFile(const fs::path& path, Problems& repaired) {
  std::error_code error;
  if (!fs::exists(path, error)) {
    return {};
  }
  if (!fs::is_regular_file(path, error)) {
    return {ReadOutcome::unreadable, {}};
  }
  const auto size = fs::file_size(path, error);
  if (error) {
    return {ReadOutcome::unreadable, {}};
  }
  if (size > kMostSaveFileBytes) {
    return {ReadOutcome::oversized, {}};
  }
  std::ifstream in(path, std::ios::binary);
  std::string text(size, '\0');
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
    return {ReadOutcome::unreadable, {}};
  }
  SaveText decoded = decodeSaveText(text);
  if (!decoded.document) {
    return {ReadOutcome::undecodable, {}};
  }
  repaired = std::move(decoded.problems);
  return {ReadOutcome::decoded, std::move(*decoded.document)};
}

// The number N of "<name>.bad.N", or 0 for any other file name.
unsigned long asideNumber(const std::string& fileName, const std::string& prefix) {
  if (!fileName.starts_with(prefix) || fileName.size() == prefix.size() || fileName.size() > prefix.size() + 9) {
    return 0;
  }
  const std::string digits = fileName.substr(prefix.size());
  if (digits.find_first_not_of("0123456789") != std::string::npos) {
    return 0;
  }
  return std::stoul(digits);
}

// "<name>.bad.N", N one above every earlier copy, so that no damaged
// original is ever overwritten and the newest has the largest number.
fs::path asidePath(const fs::path& path) {
  const std::string prefix = path.filename().string() + ".bad.";
  unsigned long newest = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(path.parent_path(), error)) {
    newest = std::max(newest, asideNumber(entry.path().filename().string(), prefix));
  }
  return path.parent_path() / (prefix + std::to_string(newest + 1));
}

void setAside(const fs::path& path, bool keepOriginal) {
  std::error_code error;
  const fs::path aside = asidePath(path);
  if (keepOriginal) {
    fs::copy_file(path, aside, fs::copy_options::none, error);
  } else {
    fs::rename(path, aside, error);
  }
  if (error) {
    std::cerr << "solitaire: could not keep " << path << " aside as " << aside << ": "
              << error.message() << "\n";
  } else {
    std::cerr << "solitaire: " << path.filename() << " is kept as " << aside.filename() << "\n";
  }
}

// A save interrupted between writing its temporary file and the rename
// leaves that file behind; the save file itself is still whole.
void removeStrayTemporary(const fs::path& path) {
  fs::path temporary = path;
  temporary += ".tmp";
  std::error_code error;
  if (!fs::is_regular_file(fs::symlink_status(temporary, error))) {
    return;
  }
  if (fs::remove(temporary, error)) {
    std::cerr << "solitaire: removed " << temporary.filename() << ", left by an interrupted save\n";
  }
}

// Reads one save file and hands its document to `apply`; reports and sets
// the file aside as its outcome requires.
template <typename Apply>
void loadFile(const fs::path& path, Apply apply) {
  removeStrayTemporary(path);
  Problems problems;
  ReadResult read = readJsonFile(path, problems);
  switch (read.outcome) {
    case ReadOutcome::missing:
      return;
    case ReadOutcome::unreadable:
      std::cerr << "solitaire: could not read " << path << "; start values are used\n";
      return;
    case ReadOutcome::oversized:
      std::cerr << "solitaire: " << path << " is larger than any save can be; it is set aside unread and "
                << "start values are used\n";
      setAside(path, false);
      return;
    case ReadOutcome::undecodable:
      std::cerr << "solitaire: " << path << " is damaged (not a JSON record); start values are used\n";
      setAside(path, false);
      return;
    case ReadOutcome::decoded:
      break;
  }
  apply(read.document, problems);
  if (problems.empty()) {
    return;
  }
  for (const auto& problem : problems) {
    std::cerr << "solitaire: " << path.filename().string() << ": " << problem << "\n";
  }
  setAside(path, true);
}

// The statistics first: the deal is checked against the level they give.
void applyDataDocument(SavedDocument& saved, const json& document, Problems& problems) {
  applySaveDocument(document, saved.settings, saved.gatheredData, gameStatisticsLimits(), problems);
  if (const auto found = document.find("currentTableConfiguration"); found != document.end()) {
    auto deal = restoreSavedDeal(*found, problems);
    if (deal && dealIsOfAnOpenGame(*deal, saved.gatheredData, problems)) {
      saved.currentTableConfiguration = std::move(*deal);
    }
  }
}

// A failed save keeps the previous file whole; the player is told why on stderr.
bool writeDocument(const fs::path& folder, const char* fileName, const json& document) {
  const auto result = platform::writeFileAtomically(folder / fileName, document.dump());
  if (!result) {
    std::cerr << "solitaire: " << result.error << "; the previous file is kept\n";
  }
  return result.ok;
}

}  // namespace

bool saveGame(const SavedDocument& saved, const fs::path& folder) {
  return writeDocument(folder, kSaveFileName,
                       encodeSaveDocument(saved.currentTableConfiguration, saved.settings, saved.gatheredData));
}

bool saveGCData(const SavedDocument& saved, const fs::path& folder) {
  return writeDocument(folder, kAchievementsFileName, encodeGCDataDocument(saved.achievData));
}

void loadGame(SavedDocument& saved, const fs::path& folder) {
  loadFile(folder / kSaveFileName,
           [&saved](const json& document, Problems& problems) { applyDataDocument(saved, document, problems); });
  loadFile(folder / kAchievementsFileName, [&saved](const json& document, Problems& problems) {
    applyGCDataDocument(document, saved.achievData, problems);
  });
}

void checkMemory() {}

}  // namespace sol
