// Appends every error, failed assertion, uncaught exception and fatal signal to the daily
// crash file "logs/yyyy_MM_dd.txt", so faults on players' machines can be collected.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class ExceptionHandler : public engine::Component {
 public:
  void awake() override { install(); }
  void update() override { rememberScene(); }

  // Registers the crash file as the engine log stream's message callback (replacing any other)
  // and hooks std::terminate and the fatal signals; installing twice is harmless.
  static void install();
  // Gives the log stream back its previous callback and restores the default fatal-signal actions.
  static void uninstall();
  // kind "Error", "Assert" or "Exception" makes a record; any other kind is ignored.
  static void Handler(std::string_view message, std::string_view stackTrace, std::string_view kind);
  // One record in the day's message file "logs/yyyy_MM_dd_msg.txt".
  static void writeLog(std::string_view message);
  // Caches the active scene's name for records written off the main thread.
  static void rememberScene();
};

}  // namespace game
