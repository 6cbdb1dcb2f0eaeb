// DpartsManager: the process-wide catalogue of part templates by catalogue id. The built-in set
// is ids 0-95 in a fixed order (the ids are stored in assembly files); mods continue from 96,
// and the catalogue grows as they register.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Dparts/Dpart.h"

namespace game {

class DpartsManager {
 public:
  // Ids above this are refused, as block ids are beyond BlocksManager::MAX_BLOCK_ID.
  static constexpr int MAX_DPARTS_ID = 5000;
  static constexpr int BUILTIN_DPART_COUNT = 96;

  // The catalogue, made on first call.
  static DpartsManager& get();

  // Registers the built-in set. Each template makes its icon only; no model.
  DpartsManager();

  void registerDParts();
  // Next catalogue id; refused with a log line (null) once every id is taken.
  Dpart* registerDPart(std::string name, std::string attributeCardName,
                       std::shared_ptr<const ModInfo> modInfo);
  // Stores the template in slot dpartId, which later ids continue after; refused (null)
  // outside 0 to MAX_DPARTS_ID - 1.
  Dpart* registerDPart(std::unique_ptr<Dpart> dpart);
  int getUnuserId() { return idStack++; }
  // Null for an empty slot or an id outside the catalogue.
  Dpart* getDPartById(int id) const;
  // Lowest slot with that name; null while registering, for "null", and (with a log line) when none.
  Dpart* getDPartByName(std::string_view name) const;
  // One past the highest id in use: the bound of every id loop (a slot may be empty).
  int getBlockCount() const { return idStack; }

  int idStack = 0;
  bool isRegisterEnd = false;

 private:
  std::vector<std::unique_ptr<Dpart>> dpartsArr;
};

}  // namespace game
