// Leaving the game and handing links to the desktop.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

// Opens an http, https or mailto link with the desktop's handler (xdg-open). The URL goes to the
// handler as one argument, never through a shell; other schemes, control characters and spaces
// are refused (false, with a log line).
bool openUrl(std::string_view url);
// Ends the real-time loop of the current Runtime after this frame.
void quit();

// Test seam: replaces the program launch; receives the argument vector. Empty restores it.
void setLauncherForTest(std::function<bool(const std::vector<std::string>& argv)> launcher);

}  // namespace engine::platform
