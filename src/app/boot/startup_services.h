#pragma once

namespace sol {

// The app's own start-up steps that need the platform's services, and the
// reminders rescheduled when the main scene is entered. The ads are loaded
// through AdsStartup.
class StartupServices {
 public:
  virtual void loadMusicAndSounds() = 0;  // the sounds and the music setting
  virtual void loadAnalytics() = 0;       // usage events and the launch events
  // Reschedules the three reminders.
  virtual void manageNotifications() = 0;

 protected:
  ~StartupServices() = default;
};

}  // namespace sol
