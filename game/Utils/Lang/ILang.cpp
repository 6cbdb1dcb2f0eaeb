// ILang: built-in tables come from resources/Lang/<code>/<table>.txt, one JSON object each.
#include "game/Utils/Lang/ILang.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "game/GameSetting.h"

namespace game {

std::string ILang::langType = "zh_CHS";
std::map<std::string, Json> ILang::jsonDataArr;
const std::array<std::string, 3> ILang::langList = {"ENG", "de", "zh_CHS"};
bool ILang::isLoaded = false;
std::string ILang::folder;
const std::array<const char*, 14> ILang::tableNames = {
    "area",  "card",     "main",    "menu",     "information", "tap",        "dpart", "dpart-information",
    "input", "research", "station", "tutorial", "tutorial_pc", "achievement"};
std::function<void()> ILang::afterLoad;

std::string ILang::get(const std::string& keyword, const std::string& table) {
  // The first lookup loads the tables, so callers need no set-up call.
  if (!isLoaded) loadLangData();
  auto it = jsonDataArr.find(table);
  if (it == jsonDataArr.end()) return keyword;
  // The keyword is passed twice: as the key to look up and as the text to fall back on.
  return IUtils::getJsonValue2String(it->second, keyword, keyword);
}

std::string ILang::modGet(const std::string& keyword, const std::string& modName) {
  // The selected language, not the loaded one: they differ after a switch until the reload.
  return get(keyword, modName + getSelectedLangName());
}

void ILang::loadLangData() {
  // The settings must be read first, because the language name on the next line comes from
  // GameSetting::lang.
  GameSetting::load();
  langType = getSelectedLangName();
  jsonDataArr.clear();
  folder = "Lang/" + langType + "/";
  for (const char* name : tableNames) {
    std::string file = std::string(name) + ".txt";
    std::string path = (engine::platform::resourcesPath() / (folder + file)).string();
    std::optional<std::string> text = IUtils::readFromTxt(path);
    engine::JsonRead read = text ? engine::readJson(*text, FileLimits::language) : engine::JsonRead{};
    // The first fault that applies is reported, and the order matters: read.json is only
    // dereferenced once the text was found and parsed.
    std::string fault = !text                        ? "resource missing"
                        : !read                      ? "not a JSON object: " + read.error
                        : !read.json->is_object()    ? "not a JSON object"
                        : jsonDataArr.contains(name) ? "table already loaded"
                                                     : "";
    if (!fault.empty()) {
      engine::Log::error(folder + "/" + file + ":" + fault);
      // One bad table doesn't stop the others; lookups in it return the keyword.
      continue;
    }
    jsonDataArr.emplace(name, std::move(*read.json));
  }
  // Set before afterLoad runs, because a hook that calls get or loadLangFileFromExternal would
  // otherwise start this load again, without end.
  isLoaded = true;
  if (afterLoad) afterLoad();
}

void ILang::loadLangFileFromExternal(const std::string& path, const std::string& table) {
  // Load the built-in tables first, or their first lookup would drop this one.
  if (!isLoaded) loadLangData();
  // The first table of a name wins, and the file isn't even read for a second one.
  if (jsonDataArr.contains(table)) return;
  std::optional<std::string> text = IUtils::readFromTxt(path);
  // An unreadable file is passed over without a log line here, whereas bad JSON is logged below.
  if (!text) return;
  engine::JsonRead read = engine::readJson(*text, FileLimits::language);
  if (!read || !read.json->is_object()) {
    engine::Log::error(path + ":not a JSON object" + (read ? "" : ": " + read.error));
    return;
  }
  jsonDataArr.emplace(table, std::move(*read.json));
}

std::string ILang::getSelectedLangName() { return getLangName(GameSetting::lang); }

std::string ILang::getLangName(int index) {
  // An index outside the list, such as -1 or 3, falls back to "ENG".
  return index >= 0 && index < static_cast<int>(langList.size()) ? langList[index] : langList[0];
}

}  // namespace game
