/*
 * Reads and writes a mod's config.txt, which holds its name, whether it is on, and its pid.
 * Unreadable input is logged and never stops loading.
 */
#include "game/ModManager/ModConfig.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "game/GamePath.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"

namespace game {

ModConfig::ModConfig(std::string modName) : name(std::move(modName)) {}

ModConfig::ModConfig(std::string modName, const std::string& json) : name(std::move(modName)) {
  loadFromJsonData(json);
}

void ModConfig::loadFromJsonData(const std::string& json) {
  std::optional<Json> read = IUtils::parseJson(json);
  if (!read || !read->is_object()) {
    Log::input().info("[Warning]mod " + name + ": config.txt is no JSON object; the mod stays on");
    return;
  }
  // Only the text "1" means on; without the key the current value stays.
  if (read->contains("isActivited")) isActivited = IUtils::valueText((*read)["isActivited"]) == "1";
  if (!read->contains("pid")) return;
  const std::optional<std::string> text = IUtils::valueText((*read)["pid"]);
  uint64_t value = 0;
  const char* end = text ? text->data() + text->size() : nullptr;
  // The whole text must be digits: for "12a" parsing stops at the "a", short of end, and pid
  // becomes 0. A number beyond 64 bits leaves value at 0.
  if (text && !text->empty() && std::from_chars(text->data(), end, value).ptr == end) {
    pid = value;
  } else {
    pid = 0;
    Log::input().info("[Warning]mod " + name + ": config.txt has no number as pid");
  }
}

std::string ModConfig::toJson() const {
  Json json = Json::object();
  json["name"] = name;
  json["isActivited"] = isActivited ? 1 : 0;
  // Written as text, so readers that hold numbers as doubles cannot round a large pid.
  json["pid"] = std::to_string(pid);
  return IUtils::toJsonText(json);
}

bool ModConfig::saveFile() const {
  if (IUtils::write2txt(GetFolderPath() + "config.txt", toJson())) return true;
  Log::input().warn("mod " + name + ": config.txt could not be written");
  return false;
}

std::string ModConfig::GetFolderPath() const { return GamePath::modFolder + name + "/"; }

std::string ModConfig::GetZipPath() const { return GamePath::cacheFolder + name + ".zip"; }

}  // namespace game
