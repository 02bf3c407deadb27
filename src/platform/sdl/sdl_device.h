#pragma once

// Where a desktop run keeps its files and which language it speaks.

#include <filesystem>
#include <string>
#include <vector>

namespace platform::sdl {

// The per-user data folder (created when missing); the working folder, with
// a message on stderr, when the system gives none.
std::filesystem::path documentsFolder();
// "res" beside the executable.
std::filesystem::path resourceFolder();

// The language code of the first preferred locale that names one, else of
// the environment's locale ("en" when neither says anything).
std::string chooseLanguage(const std::vector<std::string>& preferredLanguages, const std::string& environmentLocale);
// The same from SDL's preferred locales and this process's environment.
std::string preferredLanguage();

}  // namespace platform::sdl
