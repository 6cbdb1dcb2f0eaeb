// Plain records of the career save files: stations with their components and cargo, parked
// ships and the station list read back (StationInfo, at the end). The career classes fill them and read them.
#pragma once
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct StationComponentRecord {
  bool isDefaultExit = false;
  int componentId = 0;
  glm::vec3 pos{0.0f};
  glm::vec3 rot{0.0f};
};

// A station's cargo file: stored power and the stored count of each block id.
struct CargoRecord {
  float powerCount = 0.0f;
  std::vector<int> cargoCounts;
};

// One station as the station file holds it, plus what its save needs besides.
struct StationRecord {
  bool isDefaultExit = false;
  int id = 0;
  std::string name;
  glm::vec3 pos{0.0f};
  glm::vec3 rot{0.0f};
  std::vector<StationComponentRecord> components;
  // Written to the station's cargo file, not to the station file.
  CargoRecord cargo;
  // The main station's spawn point becomes the station file's "spwanPos" and "spwanRot".
  bool isMainStation = false;
  glm::vec3 spawnPosition{0.0f};
  glm::vec3 spawnRotation{0.0f};
};

// The station file read back by position; records that could not be read are left out.
struct StationsFile {
  int count = 0;
  glm::vec3 spwanPos{0.0f};
  glm::vec3 spwanRot{0.0f};
  std::vector<StationRecord> stations;
};

// One entry of the ships file: a parked ship, the main ship or a ship of the crafts list.
struct ShipEntry {
  std::string realName;
  std::string shipName;  // base name of its block map file in the world folder
  std::string assName;   // base name of its assembly file
  glm::vec3 pos{0.0f};
  glm::vec3 rot{0.0f};
  float tonnage = 0.0f;
  float mass = 0.0f;
  glm::vec3 massCenter{0.0f};
  std::optional<float> shipOffsetY;  // written by the crafts screen only
  bool isDel = false;
};

}  // namespace game

// The station snapshot of the career screens and the registry, one type with its record.
#include "game/Pooler/Career/StationInfo.h"
