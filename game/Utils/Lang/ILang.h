// Display texts by keyword and table in the selected language; a missing text shows the keyword.
#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>

#include "game/Utils/IUtils.h"

namespace game {

class ILang {
 public:
  static std::string langType;  // code of the loaded language
  static std::map<std::string, Json> jsonDataArr;
  static const std::array<std::string, 3> langList;  // by GameSetting::lang
  static bool isLoaded;
  static std::string folder;  // "Lang/" + code + "/"
  // The built-in tables, in load order; "achievement" holds the achievement goals' texts.
  static const std::array<const char*, 14> tableNames;
  // Runs after every loadLangData: the mod loader adds the mods' tables back.
  static std::function<void()> afterLoad;

  static std::string get(const std::string& keyword, const std::string& table = "menu");
  static std::string modGet(const std::string& keyword, const std::string& modName);
  // Reads the settings, then every built-in table of the selected language; other tables go.
  static void loadLangData();
  // Adds a table from a file unless one of that name is loaded already.
  static void loadLangFileFromExternal(const std::string& path, const std::string& table);
  static std::string getSelectedLangName();
  static std::string getLangName(int index);
};

}  // namespace game
