// A mod's settings, stored as "config.txt" in its folder: one compact JSON object with "name",
// "isActivited" (1 on, 0 off) and "pid" (a decimal unsigned 64-bit text).
#pragma once
#include <cstdint>
#include <string>

namespace game {

class ModConfig {
 public:
  std::string name;
  bool isActivited = true;
  uint64_t pid = 0;

  explicit ModConfig(std::string name);
  // The settings read from a config text; the folder name wins over a "name" in it.
  ModConfig(std::string name, const std::string& json);

  // "isActivited": the text "1" is on, any other value off, a missing key on. "pid": a decimal
  // number, 0 when missing or unreadable. A text that is no JSON object leaves the settings as
  // they are (on, pid 0) with a log line.
  void loadFromJsonData(const std::string& json);
  std::string toJson() const;
  // Writes "config.txt" into the mod's folder; false (logged) when it cannot.
  bool saveFile() const;

  std::string GetFolderPath() const;  // GamePath::modFolder + name + "/"
  std::string GetZipPath() const;     // GamePath::cacheFolder + name + ".zip"
};

}  // namespace game
