/*
 * Hands links and folders to the desktop by starting xdg-open as a child process. Both openers
 * check their input first and then meet in launch, which runs either the real program or the
 * override held in launcherOverride. A true result says the process was started, not that anything
 * was shown.
 */
#include "engine/platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

extern char** environ;

namespace engine::platform {
namespace {
std::function<bool(const std::vector<std::string>&)> launcherOverride;

bool launch(const std::vector<std::string>& args) {
  if (launcherOverride) return launcherOverride(args);
  std::vector<char*> argv;
  // The pointers reach into the strings of args, which must stay unchanged until posix_spawnp
  // returns; the list has to end in a null pointer.
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  // Reap the handler when it exits, without holding up the frame.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

std::string lowerScheme(std::string_view url) {
  size_t colon = url.find(':');
  // The empty result matches none of the accepted schemes.
  if (colon == std::string_view::npos) return {};
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme;
}
}  // namespace

bool openUrl(std::string_view url) {
  const std::string scheme = lowerScheme(url);
  bool ok = scheme == "http" || scheme == "https" || scheme == "mailto";
  if (ok) {
    std::string_view rest = url.substr(scheme.size() + 1);
    ok = scheme == "mailto" ? !rest.empty() : rest.starts_with("//") && rest.size() > 2;
  }
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) ok = false;
  if (!ok) {
    Log::error("openUrl refused '" + std::string(url) + "': only http, https and mailto links are opened");
    return false;
  }
  if (!launch({"xdg-open", std::string(url)})) {
    Log::error("openUrl: cannot start xdg-open for " + std::string(url));
    return false;
  }
  return true;
}

std::string fileUrl(const std::filesystem::path& absolutePath) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : absolutePath.string()) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      url += static_cast<char>(c);
    } else {
      // High digit first: a space, 0x20, gives 2 and then 0, so "%20". The byte is unsigned, which
      // keeps both table indexes within 0 to 15.
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

bool openFolder(const std::filesystem::path& folder, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::error_code ec;
  if (folder.empty()) return fail("no folder given");
  const std::filesystem::path full =
      std::filesystem::weakly_canonical(std::filesystem::absolute(folder, ec), ec);
  if (ec || !std::filesystem::is_directory(full, ec)) return fail(folder.string() + " is not a folder");
  const std::string url = fileUrl(full);
  if (!launch({"xdg-open", url})) return fail("cannot start xdg-open for " + url);
  return true;
}

void quit() {
  if (Runtime* rt = Runtime::currentOrNull()) rt->requestQuit();
}

void setLauncherForTest(std::function<bool(const std::vector<std::string>&)> launcher) {
  launcherOverride = std::move(launcher);
}

}  // namespace engine::platform
