/*
 * Keeps a damaged save file under a new numbered name, either by writing the bytes already read or
 * by renaming the file itself. Both ways share one loop that takes a number above the copies in
 * the folder, tries it, and moves on when that name turns out to exist already. Numbers stay
 * decimal strings throughout, so a long one cannot overflow.
 */
#include "app/persistence/aside_copies.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>

#include "platform/storage/storage.h"

namespace sol {
namespace {

namespace fs = std::filesystem;

constexpr int kMostAttempts = 100;

std::string asidePrefix(const std::string& name) { return name + ".bad."; }

// The digits of "<prefix>N" without leading zeros, or "" for any other name.
std::string asideDigits(const std::string& fileName, const std::string& prefix) {
  if (!fileName.starts_with(prefix) || fileName.size() == prefix.size()) {
    return {};
  }
  const std::string digits = fileName.substr(prefix.size());
  if (digits.find_first_not_of("0123456789") != std::string::npos) {
    return {};
  }
  const auto first = digits.find_first_not_of('0');
  // "007" gives "7"; a suffix of zeros alone gives "", so such a file does not count as a copy.
  return first == std::string::npos ? std::string() : digits.substr(first);
}

// Without leading zeros the longer number is the larger, so "9" is below "10" although text order
// says otherwise; equal lengths compare digit by digit.
bool numberBelow(const std::string& a, const std::string& b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// Adds with a carry from the last digit: "199" becomes "200", while "99" runs out of digits as
// "00" and gets a leading "1".
std::string plusOne(std::string digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return digits;
    }
    *it = '0';
  }
  return "1" + digits;
}

// Tries `make` on new aside names until one is free.
bool keepAside(const SaveFolder& folder, const std::string& name,
               const std::function<platform::WriteResult(const fs::path&)>& make) {
  std::string number = nextAsideNumber(folder, name);
  platform::WriteResult result;
  for (int attempt = 0; attempt < kMostAttempts; ++attempt, number = plusOne(number)) {
    const fs::path aside = folder / (asidePrefix(name) + number);
    result = make(aside);
    if (result) {
      std::cerr << "solitaire: " << name << " is kept as " << aside.filename() << "\n";
      return true;
    }
    if (!result.exists) {
      break;  // only a copy of that number made meanwhile is worth another try
    }
  }
  std::cerr << "solitaire: could not keep " << (folder / name) << " aside: " << result.error << "\n";
  return false;
}

}  // namespace

std::string nextAsideNumber(const SaveFolder& folder, const std::string& name) {
  const std::string prefix = asidePrefix(name);
  // Starting from "0" gives the first copy in a folder the number 1.
  std::string newest = "0";
  for (const std::string& file : platform::folderEntryNames(folder.path)) {
    const std::string digits = asideDigits(file, prefix);
    if (!digits.empty() && numberBelow(newest, digits)) {
      newest = digits;
    }
  }
  return plusOne(newest);
}

bool copyAside(const SaveFolder& folder, const std::string& name, const std::string& bytes) {
  return keepAside(folder, name,
                   [&](const fs::path& aside) { return platform::writeNewFile(aside, bytes, *folder.files); });
}

bool moveAside(const SaveFolder& folder, const std::string& name) {
  return keepAside(folder, name, [&](const fs::path& aside) {
    return platform::moveNoReplace(folder / name, aside, *folder.files);
  });
}

}  // namespace sol
