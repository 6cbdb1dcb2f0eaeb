// Console: the HUD's message lines. Every printed line is kept for the scene's life; the text
// shows the last three (fourteen while aroused) and empties 301 frames after the last print.
#pragma once
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

class Console : public engine::Component {
 public:
  static constexpr int kHideFrames = 101;   // the window closes...
  static constexpr int kClearFrames = 301;  // ...and the text empties

  static engine::Handle<Console> instance;
  static bool isArouse;
  static engine::Handle<engine::ui::Text> consoleText;
  static std::map<int, std::string> stringArr;
  static int stack;      // lines printed
  static int showRow;    // display window; the lines shown are one fewer
  static int showStack;  // frames since the last print
  static int longInfoRow, shortInfoRow;

  // Also written to the log.
  static void print(const std::string& content);
  // The "menu" table's text of key.
  static void printLang(const std::string& key);
  static void arouse(bool show);
  // The lines the text shows now.
  static std::string shownText();

  void start() override;
  void update() override;

 private:
  static void redraw();
};

}  // namespace game
