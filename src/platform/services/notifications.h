#pragma once

// Local notifications. The desktop has none to show: scheduled ones are
// kept in memory and written as a list to "notifications.json" in the
// documents folder, so that a player (or a test) can see what would fire.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/storage/file_calls.h"

namespace platform {

struct ScheduledNotification {
  int id = 0;
  std::int64_t utcSeconds = 0;
  std::string alert;
  std::string sound;
  std::map<std::string, std::string> custom;
};

class Notifications {
 public:
  static constexpr const char* kFileName = "notifications.json";

  explicit Notifications(std::filesystem::path documents, FileCalls& files = systemFileCalls())
      : documents_(std::move(documents)), files_(&files) {}

  void cancelAll();
  // The new notification's id.
  int schedule(std::int64_t utcSeconds, std::string alert, std::string sound,
               std::map<std::string, std::string> custom = {});

  const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }

 private:
  void save() const;

  std::filesystem::path documents_;
  FileCalls* files_;
  std::vector<ScheduledNotification> scheduled_;
  int nextId_ = 1;
};

}  // namespace platform
