/*
 * Walks the mods folder and fills static maps, keyed by folder name, with each mod's settings,
 * asset bundle, code module and description. awake() runs load() once per process, and reload()
 * runs it again on a new block registry. For each mod the settings are read first, because they
 * decide whether its code is opened at all. The code's entry points then run against a short-lived
 * ModHost, which draws ids from one stored map that is read before the first mod and saved after
 * the last.
 */
#include "game/ModManager/ModLoader.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Dparts/DpartsManager.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/ModManager/ModHost.h"
#include "game/ModManager/ModHostApi.h"
#include "game/ModManager/ModIds.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"
#include "game/World.h"

namespace game {

namespace fs = std::filesystem;

// Set after the first load, so that another loader component waking later does not load the mods
// again.
bool ModLoader::isLoaded = false;
std::map<std::string, std::shared_ptr<ModModule>> ModLoader::assemblytDictionary;
std::map<std::string, std::shared_ptr<const ModAssetBundle>> ModLoader::assetBundleDictionary;
std::map<std::string, std::shared_ptr<const ModInfo>> ModLoader::modInfos;
std::map<std::string, ModConfig> ModLoader::modConfigs;

// ---- asset bundle and module ----------------------------------------------------------

engine::GameObject* ModAssetBundle::instantiate(std::string_view name, engine::GameObject* parent) const {
  // The map's std::less<> comparator allows this lookup by string_view without building a
  // std::string.
  auto it = templates_.find(name);
  if (it == templates_.end()) {
    engine::Log::error("mod asset bundle has no asset " + std::string(name));
    return nullptr;
  }
  return engine::DocumentBuilder::buildTemplate(it->second, "mod asset " + std::string(name), parent);
}

std::shared_ptr<ModModule> ModModule::open(const std::string& path) {
  // RTLD_LOCAL: one mod's symbols never answer another's lookups.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    Log::input().warn("mod code module " + path + " does not load: " + (why ? why : "?"));
    return nullptr;
  }
  // The constructor is private, so std::make_shared could not reach it.
  return std::shared_ptr<ModModule>(new ModModule(handle, path));
}

// Unmaps the code once the last shared_ptr is gone; addresses obtained through symbol() are dead
// from then on.
ModModule::~ModModule() { dlclose(handle_); }

void* ModModule::symbol(const std::string& name) const {
  dlerror();
  return dlsym(handle_, name.c_str());
}

// ---- the loader -----------------------------------------------------------------------

namespace {

// Ids that outlive the process: read at each load, written when a new type got one.
ModIds& storedIds() {
  // One map for the whole process: load() reads and saves it, and each ModHost keeps a reference
  // to it in between.
  static ModIds ids;
  return ids;
}

std::string text(const char* s) { return s ? s : ""; }

// The description of a mod whose code is not loaded, written whenever its code gave one.
constexpr const char* kInfoFile = "info.json";

// Null when the file is missing or is no JSON object, so the mod stays without a description. The
// file's own "name" is ignored in favour of the folder's, and missing fields read as empty.
std::shared_ptr<const ModInfo> readInfoFile(const std::string& name) {
  const std::string path = GamePath::modFolder + name + "/" + kInfoFile;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return nullptr;
  std::optional<std::string> raw = IUtils::readFromTxt(path);
  std::optional<Json> json = raw ? IUtils::parseJson(*raw) : std::nullopt;
  if (!json || !json->is_object()) {
    Log::input().info("[Warning]mod " + name + ": " + kInfoFile + " is no JSON object");
    return nullptr;
  }
  auto info = std::make_shared<ModInfo>();
  info->name = name;
  info->author = IUtils::getJsonValue2String(*json, "author", "");
  info->version = IUtils::getJsonValue2String(*json, "version", "");
  info->game_version = IUtils::getJsonValue2String(*json, "game_version", "");
  info->describe = IUtils::getJsonValue2String(*json, "describe", "");
  return info;
}

void writeInfoFile(const ModInfo& info) {
  Json json = Json::object();
  json["name"] = info.name;
  json["author"] = info.author;
  json["version"] = info.version;
  json["game_version"] = info.game_version;
  json["describe"] = info.describe;
  const std::string path = GamePath::modFolder + info.name + "/" + kInfoFile;
  const std::string wanted = IUtils::toJsonText(json);
  std::error_code ec;
  // A file that already holds exactly this text is left untouched, so an unchanged mod causes no
  // write at each load.
  if (fs::is_regular_file(path, ec))
    if (std::optional<std::string> held = IUtils::readFromTxt(path); held && *held == wanted) return;
  IUtils::write2txt(path, wanted);
}

}  // namespace

ModLoader* ModLoader::create() {
  engine::GameObject* object = engine::GameObject::create("ModLoader");
  // The object has to outlive scene changes, as it is made once at start-up.
  engine::Runtime::current().dontDestroyOnLoad(object);
  return object->addComponent<ModLoader>();
}

void ModLoader::awake() {
  if (isLoaded) return;
  load();
  isLoaded = true;
}

// Clears all four maps before looking at the folder, so a mod deleted since the last load, or a
// whole folder gone, leaves nothing behind.
void ModLoader::load() {
  BlocksManager::get();
  DpartsManager::get();
  assemblytDictionary.clear();
  assetBundleDictionary.clear();
  modInfos.clear();
  modConfigs.clear();
  // A language switch reloads the built-in tables into an empty set; the mods' come back too.
  ILang::afterLoad = [] {
    // Reads modConfigs when the language changes, not when the hook is set, so it covers the mods
    // of the latest load. Switched-off mods are included, as loadMod loads their tables too.
    for (const auto& [name, config] : modConfigs) loadLangFiles(name);
  };
  std::error_code ec;
  // Without a mods folder the stored ids are neither read nor written.
  if (!fs::is_directory(GamePath::modFolder, ec)) return;
  storedIds().read();
  // Sorted, so ids handed out for the first time do not depend on the file system's order.
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(GamePath::modFolder, ec)) {
    // Loose files in the mods folder, such as "ids.json", are passed over.
    if (!entry.is_directory(ec)) continue;
    std::string name = entry.path().filename().string();
    if (isSafeName(name))
      names.push_back(std::move(name));
    else
      Log::input().warn("mod folder name refused: " + name);
  }
  // For example, if mods "a" and "b" each bring their first block in the same load, "a" gets the
  // lower id on any machine.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) loadMod(name);
  // Written once after the last mod, so new ids from all of them go out in a single write.
  storedIds().saveIfChanged();
}

void ModLoader::reload() {
  Log::input().info("mods reloaded");
  // The new registry first: nothing the modules registered is held by it, so they can go.
  BlocksManager::create();
  // The scene root holds its own pointer to the registry and would otherwise go on using the old
  // one.
  if (World* world = World::instance.get()) world->blocksManager = BlocksManager::instance;
  assemblytDictionary.clear();
  load();
  isLoaded = true;
}

// loadConfigFile must run before loadDll, which fetches the settings with at() and would throw if
// there were none.
void ModLoader::loadMod(const std::string& name) {
  loadConfigFile(name);
  loadLangFiles(name);
  loadAssestes(name);
  loadDll(name);
}

void ModLoader::loadConfigFile(const std::string& name) {
  // Starts from the defaults, on and pid 0, which stay in force when there is no "config.txt" or
  // it cannot be read.
  ModConfig config(name);
  const std::string path = config.GetFolderPath() + "config.txt";
  std::error_code ec;
  if (fs::is_regular_file(path, ec))
    if (std::optional<std::string> json = IUtils::readFromTxt(path)) config.loadFromJsonData(*json);
  // ModConfig has no default constructor, so operator[] could not be used on this map.
  modConfigs.insert_or_assign(name, std::move(config));
}

void ModLoader::loadLangFiles(const std::string& name) {
  for (const char* language : {"ENG", "zh_CHS"}) {
    const std::string path = GamePath::modFolder + name + "/lang/" + language + ".txt";
    std::error_code ec;
    // The table's key is the folder name joined to the language: mod "foo" gets "fooENG" and
    // "foozh_CHS".
    if (fs::is_regular_file(path, ec)) ILang::loadLangFileFromExternal(path, name + language);
  }
}

void ModLoader::loadAssestes(const std::string& name) {
  const std::string path = GamePath::modFolder + name + "/" + name + ".kestrune3d";
  std::shared_ptr<ModAssetBundle> bundle;
  std::error_code ec;
  if (fs::is_regular_file(path, ec)) {
    std::optional<std::string> raw = IUtils::readFromTxt(path);
    engine::JsonRead read = raw ? engine::readJson(*raw, FileLimits::other) : engine::JsonRead{};
    // Points into read, which therefore has to stay alive until the loop below has copied the
    // documents.
    const Json* assets =
        read && read.json->is_object() && read.json->contains("assets") ? &(*read.json)["assets"] : nullptr;
    if (assets && assets->is_object()) {
      bundle = std::make_shared<ModAssetBundle>();
      for (const auto& [asset, document] : assets->items()) {
        // A bad entry is skipped with a log line, and the rest of the bundle still loads.
        if (isSafeName(asset) && document.is_object())
          bundle->add(asset, document);
        else
          Log::input().warn("mod " + name + ": asset \"" + asset + "\" refused");
      }
    } else {
      Log::input().warn("mod " + name + ": " + path + " is no asset bundle" +
                        (read ? "" : ": " + read.error));
    }
  }
  // Stored even when null, so each loaded mod has an entry here and callers must test the pointer.
  assetBundleDictionary.insert_or_assign(name, std::move(bundle));
}

// Opens the mod's code module and calls its entry points in a fixed order: initialize,
// registerBlocks, registerDparts. Each is optional, and a missing one is logged without stopping
// the others. A mod with no module file ends here quietly, with no description.
void ModLoader::loadDll(const std::string& name) {
  const ModConfig& config = modConfigs.at(name);
  // A switched-off mod's code never runs, so a crashing mod can always be switched off.
  if (!config.isActivited) {
    // The file was written by an earlier run of the mod's code, so a mod that never ran here and
    // ships none has no entry in modInfos.
    if (auto info = readInfoFile(name)) modInfos[name] = std::move(info);
    return;
  }
  const std::string path = codeModulePath(name);
  if (path.empty()) return;
  // Tested only after a module was found, so mods with just assets or texts cause no log line in
  // such a build.
  if (codeModulesRefused()) {
    Log::input().info("[Warning]mod " + name + ": code modules do not run in this build");
    return;
  }
  if (!IUtils::readFromDll(path)) return;
  std::shared_ptr<ModModule> module = ModModule::open(path);
  if (!module) return;
  // This entry keeps the module open after the function returns, until the next load, reload or
  // reset clears the map.
  assemblytDictionary[name] = module;

  // The host lives only for this call, so the table it hands out must not be used after the entry
  // points return. One host serves all three, so an id asked for in initialize can still be
  // registered in registerBlocks.
  ModHost host(name, storedIds());
  if (auto initialize = reinterpret_cast<SubModInitialize>(doReflectionMethod(*module, "initialize")))
    if (const SubModInfo* given = initialize(host.api())) {
      auto info = std::make_shared<ModInfo>(ModInfo{.name = text(given->name),
                                                    .author = text(given->author),
                                                    .version = text(given->version),
                                                    .game_version = text(given->game_version),
                                                    .describe = text(given->describe),
                                                    .upload_password = text(given->upload_password)});
      // The folder name keys everything of the mod; a different name would point elsewhere.
      if (info->name != name) {
        Log::input().warn("mod " + name + ": initialize names it \"" + info->name +
                          "\"; the folder name is used");
        info->name = name;
      }
      // Kept on disk so that the mod can still be described once it is switched off and its code
      // no longer runs.
      writeInfoFile(*info);
      // Must come before registerDparts runs, as parts take this description when they are
      // registered.
      host.info = info;
      modInfos[name] = std::move(info);
    }
  if (auto registerBlocks = reinterpret_cast<SubModRegister>(doReflectionMethod(*module, "registerBlocks")))
    registerBlocks(host.api());
  if (auto registerDparts = reinterpret_cast<SubModRegister>(doReflectionMethod(*module, "registerDparts")))
    registerDparts(host.api());
}

// Finds only names exported with C linkage; a C++-mangled function is reported as missing. The
// caller casts the result to the entry point's type, and nothing checks that the signature
// matches.
void* ModLoader::doReflectionMethod(const ModModule& module, const std::string& methodName) {
  void* symbol = module.symbol(methodName);
  if (!symbol) Log::input().warn("mod code module " + module.path() + " has no " + methodName);
  return symbol;
}

std::string ModLoader::codeModulePath(const std::string& name) {
  const std::string folder = GamePath::modFolder + name + "/";
  std::error_code ec;
  // "core.so" comes first and wins when both files are present.
  for (const std::string& file : {folder + "core.so", folder + name + ".so"})
    if (fs::is_regular_file(file, ec)) return file;
  return "";
}

// Compares the cleaned name with the original and refuses any difference instead of repairing it.
// Repairing could turn two different names into the same key or path.
bool ModLoader::isSafeName(std::string_view name) {
  return !name.empty() && ISecretLoad::safeFileName(std::string(name)) == name;
}

// Both conditions must hold: Android with another back end still runs code modules, and so does
// "native" elsewhere.
bool ModLoader::codeModulesRefused() {
  return GameSetting::isAndroid && GameSetting::gameBackend == "native";
}

void ModLoader::reset() {
  isLoaded = false;
  assemblytDictionary.clear();
  assetBundleDictionary.clear();
  modInfos.clear();
  modConfigs.clear();
  // The language hook would otherwise stay installed after the mods are gone.
  ILang::afterLoad = nullptr;
}

}  // namespace game
