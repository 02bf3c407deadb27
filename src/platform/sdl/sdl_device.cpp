/*
 * Answers what the desktop runner asks of the system: where to save, where the resources lie,
 * which language to use and how to show a message. Folder lookups that fail fall back to the
 * working folder or a relative path instead of stopping the start.
 */
#include "platform/sdl/sdl_device.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>

#include "platform/device/device.h"
#include "platform/storage/data_folder.h"

namespace platform::sdl {
namespace {

constexpr const char* kAppFolder = "solitaire";

std::vector<std::string> sdlPreferredLanguages() {
  std::vector<std::string> languages;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (locales == nullptr) {
    return languages;
  }
  // The array ends with an entry whose language is null. The strings are copied because the single
  // SDL_free below releases them all.
  for (const SDL_Locale* locale = locales; locale->language != nullptr; ++locale) {
    languages.emplace_back(locale->language);
  }
  SDL_free(locales);
  return languages;
}

}  // namespace

std::filesystem::path documentsFolder() {
  const DataFolder folder = userDataFolder(kAppFolder);
  if (!folder) {
    std::cerr << folder.error << "; saving in the working folder\n";
    return std::filesystem::current_path();
  }
  return folder.path;
}

void showMessageBox(const std::string& title, const std::string& text, SDL_Window* window) {
  // Without a display (a dummy video driver) the message stays on stderr.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), window);
}

std::filesystem::path resourceFolder() {
  char* base = SDL_GetBasePath();
  if (base == nullptr) {
    return std::filesystem::path("res");
  }
  // The path copies the text, so base can be freed before returning.
  std::filesystem::path folder = std::filesystem::path(base) / "res";
  SDL_free(base);
  return folder;
}

// The first usable entry wins: with "", "C" and "de" the result comes from "de", and the
// environment's locale is not consulted. It counts only when no entry is usable.
std::string chooseLanguage(const std::vector<std::string>& preferredLanguages, const std::string& environmentLocale) {
  for (const std::string& language : preferredLanguages) {
    if (!language.empty() && language != "C" && language != "POSIX") {
      return languageFromLocale(language);
    }
  }
  return languageFromLocale(environmentLocale);
}

std::string preferredLanguage() {
  return chooseLanguage(sdlPreferredLanguages(), localeFromEnvironment([](const char* name) { return std::getenv(name); }));
}

}  // namespace platform::sdl
