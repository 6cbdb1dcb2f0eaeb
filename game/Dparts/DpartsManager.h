// DpartsManager: the process-wide catalogue of part templates by catalogue id. The built-in set
// is ids 0-95 in a fixed order (the ids are stored in assembly files); mods continue from 96.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "game/Dparts/Dpart.h"

namespace game {

class DpartsManager {
 public:
  static constexpr int MAX_DPARTS_ID = 100;
  static constexpr int BUILTIN_DPART_COUNT = 96;

  // The catalogue, made on first call.
  static DpartsManager& get();

  // Registers the built-in set. Each template makes its icon only; no model.
  DpartsManager();

  void registerDParts();
  // Next catalogue id; a template beyond id 99 is refused with a log line (null).
  Dpart* registerDPart(std::string name, std::string attributeCardName,
                       std::shared_ptr<const ModInfo> modInfo);
  // Stores the template in slot dpartId; refused (null) outside 0-99.
  Dpart* registerDPart(std::unique_ptr<Dpart> dpart);
  int getUnuserId() { return idStack++; }
  // Null for an empty slot or an id outside the catalogue.
  Dpart* getDPartById(int id) const;
  // Lowest slot with that name; null while registering, for "null", and (with a log line) when none.
  Dpart* getDPartByName(std::string_view name) const;
  int getBlockCount() const { return idStack; }

  int idStack = 0;
  bool isRegisterEnd = false;

 private:
  std::array<std::unique_ptr<Dpart>, MAX_DPARTS_ID> dpartsArr;
};

}  // namespace game
