// CraftInfo: one ship of the career ship list, as the ships file holds it.
#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "game/Pooler/Career/WorldRecords.h"

namespace game::Vornak {

class CraftInfo {
 public:
  std::string realName;  // what the player calls it
  std::string shipName;  // its hull's file in the world save store
  std::string assName;   // its parts' file
  glm::vec3 position{0.0f};
  glm::vec3 eulerAngles{0.0f};
  float tonnage = 0, mass = 0;
  glm::vec3 massCenter{0.0f};
  float shipOffsetY = 0;
  bool isDel = false;

  CraftInfo() = default;
  explicit CraftInfo(const ShipEntry& entry);
  // The entry the list writes back ("shipOffsetY" included).
  ShipEntry toShipEntry() const;
};

}  // namespace game::Vornak
