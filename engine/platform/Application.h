// Leaving the game and handing links to the desktop.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

// Opens an http, https or mailto link with the desktop's handler (xdg-open). The URL goes to the
// handler as one argument, never through a shell; other schemes, control characters and spaces
// are refused (false, with a log line).
bool openUrl(std::string_view url);
// Opens a folder of this machine in the desktop's file manager: the one local link handed out,
// "file://" + the folder's absolute path, percent-encoded. An empty path or one that is not an
// existing folder is refused; the reason is in `error`.
bool openFolder(const std::filesystem::path& folder, std::string* error = nullptr);
// "file://" + path with every byte outside the unreserved set and "/" percent-encoded.
std::string fileUrl(const std::filesystem::path& absolutePath);
// Ends the real-time loop of the current Runtime after this frame.
void quit();

// Test seam: replaces the program launch; receives the argument vector. Empty restores it.
void setLauncherForTest(std::function<bool(const std::vector<std::string>& argv)> launcher);

}  // namespace engine::platform
