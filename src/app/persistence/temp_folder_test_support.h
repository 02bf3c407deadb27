/*
 * Gives the persistence tests a private folder and small helpers for whole files. TempFolder
 * creates the folder and removes it when the test ends; the functions read, write and collect
 * files inside it.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace sol::testing {

// A fresh empty folder for one test, removed afterwards.
class TempFolder {
 public:
  // Works only while a test is running, since the test's name becomes part of the path. The
  // process id keeps test programs running in parallel apart.
  TempFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("solitaire_" + std::to_string(::getpid()) + "_" + test->test_suite_name() + "_" +
             test->name());
    // A run that crashed may have left a folder of the same name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    // The error code overload does not throw, as a destructor must not.
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the folder while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A file that cannot be opened gives an empty text.
inline std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void writeText(const std::filesystem::path& path, const std::string& text) {
  // The unnamed stream closes at the end of the statement, so the text can be read back at once.
  std::ofstream(path, std::ios::binary) << text;
}

// The copies of a damaged save set aside in the folder, oldest first:
// "<name>.bad.1", "<name>.bad.2", ...
inline std::vector<std::string> asideCopies(const std::filesystem::path& folder, const std::string& name) {
  std::vector<std::string> copies;
  // Counting stops at the first gap in the numbers.
  for (int n = 1; std::filesystem::exists(folder / (name + ".bad." + std::to_string(n))); ++n) {
    copies.push_back(readText(folder / (name + ".bad." + std::to_string(n))));
  }
  return copies;
}

}  // namespace sol::testing
