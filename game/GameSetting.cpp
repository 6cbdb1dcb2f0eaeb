// GameSetting: defaults, the fourteen keys of "config.data" in their order, load and save.
#include "game/GameSetting.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "game/ProductName.h"
#include "game/Utils/IUtils.h"

namespace game {
namespace {
constexpr std::string_view kProductName = "submarine";
constexpr const char* kBackend = "native";

// Works the path out on first use and keeps it in setting_path; reset empties that string, so the
// next call asks for the data folder again.
const std::string& path() {
  if (GameSetting::setting_path.empty())
    GameSetting::setting_path = engine::platform::persistentDataPath().string() + "/config.data";
  return GameSetting::setting_path;
}
}  // namespace

std::string GameSetting::appChannel = "tap";
std::string GameSetting::setting_path;
bool GameSetting::isLoaded = false;
bool GameSetting::isCreateAi = false;
bool GameSetting::isCreateDeep = true;
bool GameSetting::isChannel100Activity = true;
bool GameSetting::isMusicOpen = true;
bool GameSetting::isAssemblerShowText = false;
int GameSetting::waveMode = 1;
int GameSetting::renderMode = 0;
bool GameSetting::renderUnderwaterEffect = true;
bool GameSetting::renderLightbeam = true;
bool GameSetting::isCareer = false;
std::optional<std::string> GameSetting::viewAdTime;
bool GameSetting::isViewTutorial = false;
// load never fills this: it folds a stored "orgIsCareer" straight into isCareer.
std::optional<bool> GameSetting::tutorialOrgIsCareer;
float GameSetting::diamonds = -1.0f;
// isAndroid, isSteam, appDevice, appChannel and gameBackend are not keys of the file, so load and
// save leave them alone.
bool GameSetting::isAndroid = false;
bool GameSetting::isSteam = false;
std::string GameSetting::appDevice = "Android";
int GameSetting::lang = kProductName == "Brellik" ? 2 : 0;
std::string GameSetting::gameBackend = kBackend;

std::string_view productName() { return kProductName; }

// Without a file, save first calls load, which finds nothing and only marks the settings as
// loaded; then the defaults are written. A later init with the file in place ends at load's
// isLoaded check and changes nothing.
void GameSetting::init() {
  engine::Log::info(std::string("Script backend: ") + kBackend);
  std::error_code ec;
  if (std::filesystem::exists(path(), ec))
    load();
  else
    save();
}

void GameSetting::load() {
  if (isLoaded) return;
  // Set before any reading, so a missing or broken file also counts as loaded: it is not tried
  // again, and save can go on with the values in memory.
  isLoaded = true;
  std::error_code ec;
  if (!std::filesystem::exists(path(), ec)) return;
  std::optional<std::string> text = IUtils::readFromTxt(path());
  // Text that could not be read becomes an empty JsonRead, so both failures end in the one branch
  // below.
  engine::JsonRead read = text ? engine::readJson(*text, FileLimits::settings) : engine::JsonRead{};
  // The order of the tests matters: read.json is looked into only after read itself has passed.
  if (!read || !read.json->is_object()) {
    // Kept beside it under a fresh name, so a later save never replaces what could not be read.
    std::optional<std::filesystem::path> kept = engine::platform::keepAside(path());
    // Three cases are told apart: valid JSON of another kind, such as [1, 2], is "not an object";
    // text that does not parse gives the parser's error; no text at all is "unreadable".
    engine::Log::error("config.data is not a settings object (" +
                       (read   ? std::string("not an object")
                        : text ? read.error
                               : std::string("unreadable")) +
                       "); " + (kept ? "kept as " + kept->string() : std::string("left in place")) +
                       ", using the defaults");
    return;
  }
  const Json& j = *read.json;
  // The fallback is the current value, so a file without "lang" keeps the product's own start
  // language.
  lang = IUtils::getJsonValue2Int(j, "lang", lang);
  // Only 0 to 2 are languages; a stored 3 or -1 becomes 0.
  if (lang < 0 || lang > 2) lang = 0;
  isCreateAi = IUtils::getJsonValue2Bool(j, "isCreateAi", false);
  // Not final yet: a stored "orgIsCareer" replaces it further down, so false here with
  // "orgIsCareer" true ends as true.
  isCareer = IUtils::getJsonValue2Bool(j, "isCareer", false);
  isCreateDeep = IUtils::getJsonValue2Bool(j, "isCreateDeep", true);
  isChannel100Activity = IUtils::getJsonValue2Bool(j, "isChannel100Activity", true);
  isMusicOpen = IUtils::getJsonValue2Bool(j, "isMusicOpen", true);
  isAssemblerShowText = IUtils::getJsonValue2Bool(j, "isAssemblerShowText", false);
  renderMode = IUtils::getJsonValue2Int(j, "renderMode", 1);
  renderUnderwaterEffect = IUtils::getJsonValue2Bool(j, "renderUnderwaterEffect", true);
  renderLightbeam = IUtils::getJsonValue2Bool(j, "renderLightbeam", true);
  viewAdTime = IUtils::getJsonValue2String(j, "viewAdTime");
  isViewTutorial = IUtils::getJsonValue2Bool(j, "isViewTutorial", false);
  // A tutorial left unfinished by a quit: no tutorial runs in a new process.
  if (j.contains("orgIsCareer")) isCareer = IUtils::getJsonValue2Bool(j, "orgIsCareer", isCareer);
  diamonds = IUtils::getJsonValue2Float(j, "diamonds", -1.0f);
  waveMode = IUtils::getJsonValue2Int(j, "waveMode", 1);
  // Must follow the read above, which would otherwise bring back a stored mode. isAndroid
  // therefore has to be set before load runs.
  if (isAndroid) waveMode = 1;
}

void GameSetting::save() {
  // This load overwrites the fields from the file, so a setting changed before anything was loaded
  // is lost here. Load first, then change, then save.
  if (!isLoaded) load();
  // Built from an empty object: a key in the old file that is not written below does not carry
  // over.
  Json w = Json::object();
  IUtils::keyValue2Writer(w, "lang", lang);
  IUtils::keyValue2Writer(w, "isCreateAi", isCreateAi);
  IUtils::keyValue2Writer(w, "isCareer", isCareer);
  IUtils::keyValue2Writer(w, "isCreateDeep", isCreateDeep);
  IUtils::keyValue2Writer(w, "isChannel100Activity", isChannel100Activity);
  IUtils::keyValue2Writer(w, "isMusicOpen", isMusicOpen);
  IUtils::keyValue2Writer(w, "isAssemblerShowText", isAssemblerShowText);
  IUtils::keyValue2Writer(w, "renderMode", renderMode);
  IUtils::keyValue2Writer(w, "renderUnderwaterEffect", renderUnderwaterEffect);
  IUtils::keyValue2Writer(w, "renderLightbeam", renderLightbeam);
  if (viewAdTime)
    IUtils::keyValue2Writer(w, "viewAdTime", *viewAdTime);
  else
    IUtils::keyValueNull2Writer(w, "viewAdTime");
  IUtils::keyValue2Writer(w, "isViewTutorial", isViewTutorial);
  IUtils::keyValue2Writer(w, "diamonds", diamonds);
  IUtils::keyValue2Writer(w, "waveMode", waveMode);
  // Written only while a tutorial holds the player's own value; once it is empty, the next save
  // drops the key and isCareer counts alone again.
  if (tutorialOrgIsCareer) IUtils::keyValue2Writer(w, "orgIsCareer", *tutorialOrgIsCareer);
  IUtils::write2txt(path(), IUtils::toJsonText(w));
}

// Repeats the initial values from the top of the file, so a default changed there must be changed
// here too. The stored file is not touched.
void GameSetting::reset() {
  isAndroid = false;
  isSteam = false;
  appDevice = "Android";
  appChannel = "tap";
  setting_path.clear();
  isLoaded = false;
  lang = kProductName == "Brellik" ? 2 : 0;
  gameBackend = kBackend;
  isCreateAi = false;
  isCreateDeep = true;
  isChannel100Activity = true;
  isMusicOpen = true;
  isAssemblerShowText = false;
  waveMode = 1;
  renderMode = 0;
  renderUnderwaterEffect = true;
  renderLightbeam = true;
  isCareer = false;
  viewAdTime.reset();
  isViewTutorial = false;
  tutorialOrgIsCareer.reset();
  diamonds = -1.0f;
}

}  // namespace game
