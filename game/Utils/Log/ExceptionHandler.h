// Appends every error, uncaught exception and fatal signal to the daily crash file
// "logs/yyyy_MM_dd.txt", so faults on players' machines can be collected from the data folder.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class ExceptionHandler : public engine::Component {
 public:
  void awake() override { install(); }
  void update() override { rememberScene(); }

  // Hooks the crash file onto the engine log, std::terminate and the fatal signals. The engine
  // log hook is one function (hookEngineLog in the .cpp), to be re-pointed when the engine
  // gets its own message callback; installing twice is harmless.
  static void install();
  // Restores the engine log's previous sink and the default fatal-signal actions.
  static void uninstall();
  // kind "Error", "Assert" or "Exception" makes a record; any other kind is ignored.
  static void Handler(std::string_view message, std::string_view stackTrace, std::string_view kind);
  // One record in the day's message file "logs/yyyy_MM_dd_msg.txt".
  static void writeLog(std::string_view message);
  // Stack of the calling thread, one frame a line.
  static std::string stackTraceText();
  // Caches the active scene's name for records written off the main thread.
  static void rememberScene();
};

}  // namespace game
