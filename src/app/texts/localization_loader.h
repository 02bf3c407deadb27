#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "app/texts/language.h"
#include "app/texts/localization.h"

namespace sol {

// A text table from the text of a JSON object of key to text. Entries whose
// value is not text are skipped with a message; a document that does not
// decode, or is not an object, gives nothing (with a message). `source` names
// the document in messages.
std::optional<Localization> parseLocalization(std::string_view json, std::string_view source,
                                              std::ostream& log);

// The text table of a language from "localizations/<code>.json" in the
// resource folder. Problems are reported on `log` and never stop the app: a
// Polish table that cannot be read falls back to the English one, and when
// that fails too the result is empty, so the screens show the keys.
// Keys the table lacks are reported, not invented.
Localization loadLocalization(const std::filesystem::path& resourceDir, Language language,
                              std::ostream& log);

// The same, reporting on stderr.
Localization loadLocalization(const std::filesystem::path& resourceDir, Language language);

// Path of a language's table, relative to the resource folder.
std::filesystem::path localizationPath(Language language);

}  // namespace sol
