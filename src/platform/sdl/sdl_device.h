#pragma once

// Where a desktop run keeps its files and which language it speaks.

#include <filesystem>
#include <string>
#include <vector>

struct SDL_Window;

namespace platform::sdl {

// The per-user data folder (created when missing); the working folder, with
// a message on stderr, when there is none (tools and demos; the game itself
// ends then).
std::filesystem::path documentsFolder();
// A warning box over `window` (or on its own when null); may be called
// before SDL starts.
void showMessageBox(const std::string& title, const std::string& text, SDL_Window* window = nullptr);
// "res" beside the executable.
std::filesystem::path resourceFolder();

// The language code of the first preferred locale that names one, else of
// the environment's locale ("en" when neither says anything).
std::string chooseLanguage(const std::vector<std::string>& preferredLanguages, const std::string& environmentLocale);
// The same from SDL's preferred locales and this process's environment.
std::string preferredLanguage();

}  // namespace platform::sdl
