#pragma once

// The app's calls into its own audio, texts, usage events and start-up steps.
// The app is made with its links, so this is made first and bound to that
// app right after; a call before the binding is a wiring fault and throws.

#include <cstddef>
#include <string>
#include <string_view>

#include "app/analytics/usage_events.h"
#include "app/audio/sound_player.h"
#include "app/boot/startup_services.h"
#include "app/text/text_services.h"
#include "platform/runtime/platform.h"

namespace sol {

struct App;

class AppServices final : public SoundPlayer, public TextServices, public UsageEvents, public StartupServices {
 public:
  explicit AppServices(platform::Platform& platform) : platform_(platform) {}
  AppServices(const AppServices&) = delete;
  AppServices& operator=(const AppServices&) = delete;

  // Once, to the app made with these links on the same platform; binding to
  // a second app, or to an app on another platform, throws.
  void bindTo(App& app);

  // While one is held (the menu built again after a resize), the music goes
  // on as it plays: a request for music does nothing.
  class MusicHold {
   public:
    explicit MusicHold(AppServices& services) : services_(services) { ++services_.musicHolds_; }
    ~MusicHold() { --services_.musicHolds_; }
    MusicHold(const MusicHold&) = delete;
    MusicHold& operator=(const MusicHold&) = delete;

   private:
    AppServices& services_;
  };

  void playSound(const std::string& key) override;
  void playMusic(const std::string& mode) override;
  void loadLocs(const std::string& languageCode) override;
  std::string cutString(std::string_view text, std::size_t lineBytes) override;
  std::string returnFormattedTime(int seconds) override;
  void faStartGame(const std::string& code) override;
  void loadMusicAndSounds() override;
  void loadAnalytics() override;
  void manageNotifications() override;

 private:
  void requireBound() const;
  App& boundApp();

  platform::Platform& platform_;
  App* app_ = nullptr;
  int musicHolds_ = 0;
};

}  // namespace sol
