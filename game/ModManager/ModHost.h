// The game's side of the code-module interface: what one mod's module may call while the
// loader runs its entry points. Block types go to the current block registry, parts to the
// part catalogue, and their ids through the stored id map; names are checked before they
// become keys or paths.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "game/ModManager/ModHostApi.h"
#include "game/ModManager/ModInfo.h"

namespace game {

class ModIds;

class ModHost {
 public:
  ModHost(std::string mod, ModIds& ids);
  ModHost(const ModHost&) = delete;
  ModHost& operator=(const ModHost&) = delete;

  // Handed to the module; valid while this host lives.
  const SubModHost* api() const { return &api_; }
  const std::string& mod() const { return mod_; }
  // What the mod's parts are registered with: its description, else one with its name only.
  std::shared_ptr<const ModInfo> info;

  // The stored id of the mod's block type, else a new one; -1 when refused.
  int getUnuserId(const std::string& blockName);
  // 1 when the type is registered under an id getUnuserId gave for its name, else 0.
  int registerBlock(int id, const SubModBlock* block);
  // The part's catalogue id, or -1 when refused.
  int registerDPart(const std::string& partName, const char* card);

 private:
  std::string mod_;
  ModIds& ids_;
  std::map<std::string, int> givenIds_;  // block name -> the id handed out
  SubModHost api_;
};

}  // namespace game
