#pragma once

#include <iosfwd>
#include <string_view>

namespace sol {

enum class Language { English, Polish };

// The text language for a device language preference: Polish for exactly
// "pl", "Polish", "PL" or "polish", English for anything else (region
// variants such as "pl_PL" included).
Language chooseLanguage(std::string_view preference);

// "en" or "pl": the table's name, also its file name under localizations/.
std::string_view languageCode(Language language);

// Writes the language code, so logs and test names read "en" or "pl".
std::ostream& operator<<(std::ostream& out, Language language);

}  // namespace sol
