/*
 * Maps a device preference string to a language, and a language to its code. Preferences are
 * compared whole and byte for byte, so "Pl" or " pl" gives English.
 */
#include "app/texts/language.h"

#include <array>
#include <ostream>

namespace sol {

Language chooseLanguage(std::string_view preference) {
  constexpr std::array<std::string_view, 4> kPolish = {"pl", "Polish", "PL", "polish"};
  for (std::string_view polish : kPolish) {
    if (preference == polish) {
      return Language::Polish;
    }
  }
  return Language::English;
}

std::string_view languageCode(Language language) {
  return language == Language::Polish ? "pl" : "en";
}

std::ostream& operator<<(std::ostream& out, Language language) {
  return out << languageCode(language);
}

}  // namespace sol
