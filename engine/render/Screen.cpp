/*
 * Answers size queries from the current window, or from stored headless sizes when there is none.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/render/Window.h"

namespace engine {
namespace {
int headlessWidth = 1280;
int headlessHeight = 720;
bool sleepOff = false;
}  // namespace

int Screen::width() { return Window::current() ? Window::current()->width() : headlessWidth; }
int Screen::height() { return Window::current() ? Window::current()->height() : headlessHeight; }
void Screen::setHeadlessSize(int w, int h) {
  headlessWidth = std::max(1, w);
  headlessHeight = std::max(1, h);
}
// The setting is remembered even without a window; a current window is also told at once.
void Screen::setNeverSleep(bool never) {
  sleepOff = never;
  if (Window* w = Window::current()) w->setSleepDisabled(never);
}
bool Screen::neverSleep() { return sleepOff; }

}  // namespace engine
