/*
 * Reads a language's JSON file into a Localization and reports problems on a log stream instead of
 * throwing its own errors. Each attempt goes from path to file contents to parsed table, and then
 * to a check for missing keys. A failed attempt comes back as an empty optional, which lets
 * loadLocalization try English next and end with an empty table.
 */
#include "app/texts/localization_loader.h"

#include <fstream>
#include <iostream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/texts/text_keys.h"

namespace sol {
namespace {

constexpr std::size_t kMissingKeysNamed = 5;

std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::ostringstream contents;
  // An empty file gives no text here rather than nullopt; the parser then rejects it as not being
  // JSON.
  contents << in.rdbuf();
  return contents.str();
}

void reportMissingKeys(const Localization& table, std::string_view source, std::ostream& log) {
  std::vector<std::string> missing;
  for (const std::string& key : requiredTextKeys()) {
    if (!table.contains(key)) {
      missing.push_back(key);
    }
  }
  if (missing.empty()) {
    return;
  }
  log << "texts: " << source << " lacks " << missing.size() << " key(s):";
  // Only the first few names are written, while the count covers them all: with 7 missing, the
  // line says 7, names 5 and ends in " ...".
  for (std::size_t i = 0; i < missing.size() && i < kMissingKeysNamed; ++i) {
    log << ' ' << missing[i];
  }
  log << (missing.size() > kMissingKeysNamed ? " ...\n" : "\n");
}

std::optional<Localization> readLocalization(const std::filesystem::path& resourceDir,
                                             Language language, std::ostream& log) {
  const std::filesystem::path path = resourceDir / localizationPath(language);
  const std::optional<std::string> json = readFile(path);
  if (!json) {
    log << "texts: cannot read " << path.string() << '\n';
    return std::nullopt;
  }
  std::optional<Localization> table = parseLocalization(*json, path.string(), log);
  // Missing keys are only reported; the table is still used, and English is not consulted for the
  // gaps.
  if (table) {
    reportMissingKeys(*table, path.string(), log);
  }
  return table;
}

}  // namespace

std::optional<Localization> parseLocalization(std::string_view json, std::string_view source,
                                              std::ostream& log) {
  // The false turns exceptions off, so malformed JSON gives a discarded value, tested below. The
  // nullptr means no parser callback.
  const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    log << "texts: " << source << " is not a JSON object of texts\n";
    return std::nullopt;
  }
  Localization::Table texts;
  for (const auto& [key, value] : document.items()) {
    if (!value.is_string()) {
      log << "texts: " << source << ": the value of " << key << " is not text; skipped\n";
      // One bad value costs only its own entry; the rest of the table still loads.
      continue;
    }
    texts.emplace(key, value.get<std::string>());
  }
  return Localization(std::move(texts));
}

Localization loadLocalization(const std::filesystem::path& resourceDir, Language language,
                              std::ostream& log) {
  if (auto table = readLocalization(resourceDir, language, log)) {
    return std::move(*table);
  }
  // When English was the language asked for, it has just failed, so a second try would only repeat
  // the messages.
  if (language != Language::English) {
    log << "texts: falling back to English\n";
    if (auto english = readLocalization(resourceDir, Language::English, log)) {
      return std::move(*english);
    }
  }
  log << "texts: no text table could be read; keys are shown instead\n";
  return Localization();
}

Localization loadLocalization(const std::filesystem::path& resourceDir, Language language) {
  return loadLocalization(resourceDir, language, std::cerr);
}

std::filesystem::path localizationPath(Language language) {
  // For Polish this is localizations/pl.json; the code from languageCode therefore has to match
  // the file name.
  return std::filesystem::path("localizations") / (std::string(languageCode(language)) + ".json");
}

}  // namespace sol
