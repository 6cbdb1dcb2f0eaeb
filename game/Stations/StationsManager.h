// The station component table: one ComponentInfo per component type, registered in the fixed
// order of ComponentTable.h, so a component id names the same type in every save. Each
// construction registers the rows again; ids stay 0 to 13.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/Pooler/Career/StationInfo.h"

namespace engine {
struct Sprite;
}

namespace game {

class Block;
class StationComponent;

class ComponentInfo {
 public:
  static constexpr const char* kTemplateFolder = "Stations/Prefabs/";
  static constexpr const char* kIconFolder = "Stations/Icons/";

  int id = 0;
  std::string name;
  std::vector<const Block*> blocks;  // cost blocks (null for a name the registry lacks)
  std::vector<int> counts;           // cost count per cost block
  int canStoreSoild = 0, canStoreLiquid = 0, canStorePower = 0;
  std::string gameObject;  // its template, "Stations/Prefabs/" + name
  std::shared_ptr<const engine::Sprite> thumbnailSprite;
  CargoRows synt;  // cost rows (block id, count), for the cargo operations

  // capacities: solid, liquid, power.
  ComponentInfo(int id, std::string name, std::array<int, 3> capacities, std::vector<const Block*> blocks,
                std::vector<int> counts);
  // The cached icon, else the built-in sprite "Stations/Icons/" + name (null when missing).
  std::shared_ptr<const engine::Sprite> getThumbnailSprite();
  // Builds the template under "runtime_gen" and returns its component; null when it cannot.
  StationComponent* instanceComponet() const;
};

class StationsManager {
 public:
  static StationsManager* instance;
  // The current table, made when absent.
  static StationsManager& getInstance();
  // A fresh table that becomes the current one (the sea scene's station panel).
  static StationsManager& create();

  std::vector<std::unique_ptr<ComponentInfo>> componentInfos;  // in id order
  int componentCount = 0;

  StationsManager();
  ~StationsManager();
  StationsManager(const StationsManager&) = delete;
  StationsManager& operator=(const StationsManager&) = delete;

  void registerStations();
  void registerStation(const std::string& name, std::array<int, 3> capacities,
                       std::vector<const Block*> blocks, std::vector<int> counts);
  // The row of an id; null outside the table.
  const ComponentInfo* get(int id) const;
};

}  // namespace game
