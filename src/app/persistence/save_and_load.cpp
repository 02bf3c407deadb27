#include "app/persistence/save_and_load.h"

#include <iostream>

#include "registry/games_catalogue.h"
#include "app/persistence/aside_copies.h"
#include "app/persistence/saved_deal.h"
#include "platform/services/notifications.h"
#include "platform/storage/storage.h"
#include "records/save_document.h"
#include "records/save_text.h"

namespace sol {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A save interrupted before its rename leaves its temporary file; the save
// file itself is still whole. The folder lock makes sure no other run is
// writing one right now.
void removeLeftovers(const SaveFolder& folder) {
  for (const char* name : {kSaveFileName, kAchievementsFileName, platform::Notifications::kFileName}) {
    for (const std::string& removed : platform::removeTemporaryLeftovers(folder.path, name, *folder.files)) {
      std::cerr << "solitaire: removed " << removed << ", left by an interrupted save\n";
    }
  }
}

// One save file met at start-up: what it held, and what the player must be
// told about it.
struct LoadedFile {
  SaveFolder& folder;
  std::string name;
  std::vector<std::string>& notices;

  fs::path path() const { return folder / name; }

  // Nothing of the file is used, and no save of this run replaces it.
  void keepAsItIs(const std::string& why) {
    folder.keptAsTheyAre.insert(name);
    std::cerr << "solitaire: " << path().string() << ": " << why
              << "; start values are used and this run does not save over it\n";
    notices.push_back("Your saved progress in " + path().string() + " could not be used: " + why +
                      ".\nIt is left as it is: this game starts afresh and does not save over it.");
  }

  // No save may replace the original until a copy of it exists.
  void unlessKeptAside(bool keptAside) {
    if (!keptAside) {
      keepAsItIs("it is damaged and could not be copied aside");
    }
  }
};

template <typename Apply>
void loadFile(LoadedFile file, Apply apply) {
  const platform::FileRead read = platform::readWholeFile(file.path(), kMostSaveFileBytes, *file.folder.files);
  switch (read.state) {
    case platform::FileState::absent:
      return;
    case platform::FileState::unreadable:
    case platform::FileState::danglingLink:
      file.keepAsItIs(read.error);
      return;
    case platform::FileState::tooLarge:
      std::cerr << "solitaire: " << file.path() << " is larger than any save can be; it is set aside unread and "
                << "start values are used\n";
      // A link is moved aside itself: its target stays untouched.
      file.unlessKeptAside(moveAside(file.folder, file.name));
      return;
    case platform::FileState::bytes:
      break;
  }
  SaveText decoded = decodeSaveText(read.bytes);
  if (!decoded.document) {
    std::cerr << "solitaire: " << file.path() << " is damaged (not a JSON record); start values are used\n";
    // Through a link the link stays, so that later saves still reach its target.
    file.unlessKeptAside(read.throughLink ? copyAside(file.folder, file.name, read.bytes)
                                          : moveAside(file.folder, file.name));
    return;
  }
  // What the reading mended or left out is reported with the rest.
  Problems problems = std::move(decoded.problems);
  apply(*decoded.document, problems);
  if (problems.empty()) {
    return;
  }
  for (const auto& problem : problems) {
    std::cerr << "solitaire: " << file.name << ": " << problem << "\n";
  }
  file.unlessKeptAside(copyAside(file.folder, file.name, read.bytes));
}

// The statistics first: the deal is checked against the level they give.
void applyDataDocument(SavedDocument& saved, const json& document, const GameKnowledge& games, Problems& problems) {
  applySaveDocument(document, saved.settings, saved.gatheredData, games.statistics, problems);
  if (const auto found = document.find("currentTableConfiguration"); found != document.end()) {
    auto deal = restoreSavedDeal(*found, games, problems);
    if (deal && dealIsOfAnOpenGame(*deal, saved.gatheredData, games, problems)) {
      saved.currentTableConfiguration = std::move(*deal);
    }
  }
}

// A failed save keeps the previous file whole; the player is told why on
// stderr. A file kept as it is was reported at start-up and is skipped.
bool writeDocument(const SaveFolder& folder, const char* fileName, const json& document) {
  if (!folder.mayWrite(fileName)) {
    return false;
  }
  // A text that is not UTF-8 is written with its bad bytes replaced rather than failing the save.
  const std::string text = document.dump(-1, ' ', false, json::error_handler_t::replace);
  const auto result = platform::writeFileAtomically(folder / fileName, text, *folder.files);
  if (!result) {
    std::cerr << "solitaire: " << result.error << "; the previous file is kept\n";
  }
  return result.ok;
}

}  // namespace

bool saveGame(const SavedDocument& saved, const SaveFolder& folder) {
  return writeDocument(folder, kSaveFileName,
                       encodeSaveDocument(saved.currentTableConfiguration, saved.settings, saved.gatheredData));
}

bool saveGCData(const SavedDocument& saved, const SaveFolder& folder) {
  return writeDocument(folder, kAchievementsFileName, encodeGCDataDocument(saved.achievData));
}

std::vector<std::string> loadGame(SavedDocument& saved, SaveFolder& folder, const GameKnowledge& games) {
  std::vector<std::string> notices;
  removeLeftovers(folder);
  loadFile({folder, kSaveFileName, notices},
           [&saved, &games](const json& document, Problems& problems) {
             applyDataDocument(saved, document, games, problems);
           });
  loadFile({folder, kAchievementsFileName, notices}, [&saved](const json& document, Problems& problems) {
    applyGCDataDocument(document, saved.achievData, problems);
  });
  return notices;
}

bool saveGame(const SavedDocument& saved, const fs::path& folder) { return saveGame(saved, SaveFolder(folder)); }

bool saveGCData(const SavedDocument& saved, const fs::path& folder) {
  return saveGCData(saved, SaveFolder(folder));
}

std::vector<std::string> loadGame(SavedDocument& saved, const fs::path& folder, const GameKnowledge& games) {
  SaveFolder once(folder);
  return loadGame(saved, once, games);
}

void checkMemory() {}

}  // namespace sol
