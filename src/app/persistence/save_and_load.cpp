#include "app/persistence/save_and_load.h"

#include <fstream>
#include <iostream>

#include "app/persistence/saved_deal.h"
#include "platform/storage/storage.h"
#include "records/save_document.h"

namespace sol {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

enum class ReadOutcome { missing, unreadable, undecodable, decoded };

struct ReadResult {
  ReadOutcome outcome = ReadOutcome::missing;
  json document;
};

ReadResult readJsonFile(const fs::path& path) {
  std::error_code error;
  if (!fs::exists(path, error)) {
    return {};
  }
  if (!fs::is_regular_file(path, error)) {
    return {ReadOutcome::unreadable, {}};
  }
  const auto size = fs::file_size(path, error);
  std::ifstream in(path, std::ios::binary);
  std::string text(error ? 0 : size, '\0');
  if (error || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
    return {ReadOutcome::unreadable, {}};
  }
  json document = json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    return {ReadOutcome::undecodable, {}};
  }
  return {ReadOutcome::decoded, std::move(document)};
}

fs::path asidePath(const fs::path& path) {
  fs::path aside = path;
  aside += ".bad";
  return aside;
}

void setAside(const fs::path& path, bool keepOriginal) {
  std::error_code error;
  const fs::path aside = asidePath(path);
  if (keepOriginal) {
    fs::copy_file(path, aside, fs::copy_options::overwrite_existing, error);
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

// Reads one save file and hands its document to `apply`; reports and sets
// the file aside as its outcome requires.
template <typename Apply>
void loadFile(const fs::path& path, Apply apply) {
  ReadResult read = readJsonFile(path);
  switch (read.outcome) {
    case ReadOutcome::missing:
      return;
    case ReadOutcome::unreadable:
      std::cerr << "solitaire: could not read " << path << "; start values are used\n";
      return;
    case ReadOutcome::undecodable:
      std::cerr << "solitaire: " << path << " is damaged (not a JSON record); start values are used\n";
      setAside(path, false);
      return;
    case ReadOutcome::decoded:
      break;
  }
  Problems problems;
  apply(read.document, problems);
  if (problems.empty()) {
    return;
  }
  for (const auto& problem : problems) {
    std::cerr << "solitaire: " << path.filename().string() << ": " << problem << "\n";
  }
  setAside(path, true);
}

void applyDataDocument(App& app, const json& document, Problems& problems) {
  if (const auto saved = document.find("currentTableConfiguration"); saved != document.end()) {
    if (auto deal = restoreSavedDeal(*saved, problems)) {
      app.currentTableConfiguration = std::move(*deal);
    }
  }
  applySaveDocument(document, app.settings, app.gatheredData, problems);
}

// A failed save keeps the previous file whole; the player is told why on stderr.
bool writeDocument(const App& app, const char* fileName, const json& document) {
  const auto result = platform::writeFileAtomically(app.documentsFolder / fileName, document.dump());
  if (!result) {
    std::cerr << "solitaire: " << result.error << "; the previous file is kept\n";
  }
  return result.ok;
}

}  // namespace

bool saveGame(const App& app) {
  return writeDocument(app, kSaveFileName,
                       encodeSaveDocument(app.currentTableConfiguration, app.settings, app.gatheredData));
}

bool saveGCData(const App& app) {
  return writeDocument(app, kAchievementsFileName, encodeGCDataDocument(app.achievData));
}

void loadGame(App& app) {
  loadFile(app.documentsFolder / kSaveFileName, [&app](const json& document, Problems& problems) {
    applyDataDocument(app, document, problems);
  });
  loadFile(app.documentsFolder / kAchievementsFileName,
           [&app](const json& document, Problems& problems) {
             applyGCDataDocument(document, app.achievData, problems);
           });
}

void checkMemory(App&) {}

}  // namespace sol
