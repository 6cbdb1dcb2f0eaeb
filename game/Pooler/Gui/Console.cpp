/*
 * Collects printed lines in static state, numbered by stack, and shows the newest ones in one
 * text. print restarts the frame count that update uses to empty the text; while aroused, the
 * count stands still.
 */
#include "game/Pooler/Gui/Console.h"

#include "engine/core/GameObject.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

engine::Handle<Console> Console::instance;
bool Console::isArouse = false;
engine::Handle<engine::ui::Text> Console::consoleText;
std::map<int, std::string> Console::stringArr;
int Console::stack = 0;
int Console::showRow = 4;
int Console::showStack = 0;
int Console::longInfoRow = 15;
int Console::shortInfoRow = 4;

void Console::start() {
  instance = this;
  isArouse = false;  // the control that aroused it went with the last scene
  // Static members outlive the component, so each start clears them.
  stringArr.clear();
  consoleText = gameObject()->getComponent<engine::ui::Text>();
  stack = 0;
  showRow = 4;
  showStack = 0;
  longInfoRow = 15;
  shortInfoRow = 4;
  if (engine::ui::Text* t = consoleText.get()) t->setText("");
}

void Console::print(const std::string& content) {
  stringArr[stack] = content + "\n";
  Log::input().info("console: " + content);
  ++stack;
  showRow = isArouse ? longInfoRow : shortInfoRow;
  showStack = 0;
  redraw();
}

void Console::printLang(const std::string& key) { print(ILang::get(key, "menu")); }

void Console::arouse(bool show) {
  isArouse = show;
  showRow = show ? longInfoRow : shortInfoRow;
  redraw();
}

std::string Console::shownText() {
  std::string text;
  // Keys run from 0 to stack - 1. After 10 prints with showRow 4, the keys above 6 are shown: 7, 8
  // and 9.
  for (auto it = stringArr.upper_bound(stack - showRow); it != stringArr.end(); ++it) text += it->second;
  return text;
}

void Console::redraw() {
  if (engine::ui::Text* t = consoleText.get()) t->setText(shownText());
}

void Console::update() {
  if (isArouse) return;
  ++showStack;
  // No redraw here, so the text on screen stays until kClearFrames, though shownText is already
  // empty.
  if (showStack == kHideFrames) showRow = 0;
  if (showStack == kClearFrames) {
    showRow = 0;
    showStack = 0;
    redraw();
  }
}

}  // namespace game
