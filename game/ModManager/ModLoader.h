// The mod loader: reads every mod package of the mods folder (settings, language tables, asset
// bundle, code module) once per process, and again when the mod screen reloads. Made once at
// start-up on a persistent object (game::startGame), before the first scene takes the block
// registry. All data is static and keyed by the mod's folder name.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/platform/Resources.h"
#include "game/ModManager/ModConfig.h"
#include "game/ModManager/ModInfo.h"

namespace engine {
class GameObject;
}

namespace game {

// A mod's asset bundle: template documents by asset name.
class ModAssetBundle {
 public:
  void add(std::string name, engine::Json document) { templates_[std::move(name)] = std::move(document); }
  bool contains(std::string_view name) const { return templates_.find(name) != templates_.end(); }
  // Builds the named template under `parent`; null, with a log line, when the bundle lacks it.
  engine::GameObject* instantiate(std::string_view name, engine::GameObject* parent) const;

 private:
  std::map<std::string, engine::Json, std::less<>> templates_;
};

// A loaded code module; closed when the last holder lets it go. The game keeps no pointer into
// it past a call, so dropping it is safe once the calls have returned.
class ModModule {
 public:
  // Null, with a log line, when the file is no loadable module.
  static std::shared_ptr<ModModule> open(const std::string& path);
  ~ModModule();
  ModModule(const ModModule&) = delete;
  ModModule& operator=(const ModModule&) = delete;
  void* symbol(const std::string& name) const;
  const std::string& path() const { return path_; }

 private:
  ModModule(void* handle, std::string path) : handle_(handle), path_(std::move(path)) {}
  void* handle_;
  std::string path_;
};

class ModLoader : public engine::Component {
 public:
  static bool isLoaded;
  static std::map<std::string, std::shared_ptr<ModModule>> assemblytDictionary;
  // Every package's bundle, null when it has none; a mod's parts take their models from it.
  static std::map<std::string, std::shared_ptr<const ModAssetBundle>> assetBundleDictionary;
  // Descriptions of the mods whose code module gave one (a switched-off mod: its "info.json").
  static std::map<std::string, std::shared_ptr<const ModInfo>> modInfos;
  static std::map<std::string, ModConfig> modConfigs;

  // The persistent object with the loader; the mods are loaded as it wakes.
  static ModLoader* create();
  void awake() override;

  // Loads every package of the mods folder, in sorted order.
  static void load();
  // A fresh block registry (handed to the scene root), the old modules dropped, then load.
  static void reload();
  static void loadMod(const std::string& name);
  static void loadConfigFile(const std::string& name);
  static void loadLangFiles(const std::string& name);
  static void loadAssestes(const std::string& name);
  static void loadDll(const std::string& name);
  // The module's exported symbol of that name; null, with a log line, when it has none.
  static void* doReflectionMethod(const ModModule& module, const std::string& methodName);

  // "core.so" in the mod's folder, else name + ".so"; empty when neither exists.
  static std::string codeModulePath(const std::string& name);
  // One file-name component that the safe-name rule leaves as it is.
  static bool isSafeName(std::string_view name);
  // Builds that cannot run code modules (the phone's ahead-of-time back end).
  static bool codeModulesRefused();

  // Back to a fresh process (tests): nothing loaded, every map empty.
  static void reset();
};

}  // namespace game
