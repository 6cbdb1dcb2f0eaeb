// The cargo arithmetic every station shares (StationStore), and StationInfo, a station as the
// career screens and the block registry see it outside the sea scene.
//
// Store tags come from the block registry: 1 solid store, 2 liquid store, 0 not storable. The
// room of a store is its capacity less its total; it can be negative (a component that added
// capacity was deleted), and then nothing more goes in.
//   single add      min(count, room) units, nothing when room <= 0; never lowers a count
//   bulk add        ids upwards, the room taken afresh for each id, so lower ids get in first
//   single remove   not below 0; the total falls by what was really removed
//   remove by rows  no clamp: callers test IsContainCargo(rows) first
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/Pooler/Career/WorldRecords.h"

namespace engine {
struct Sprite;
}

namespace game {

class BlocksManager;
class Station;

using CargoRows = std::vector<std::array<int, 2>>;  // (block id, count)

class StationStore {
 public:
  static constexpr int kBaseSoild = 300;  // every station's own capacity
  static constexpr int kBaseLiquid = 30;

  int canStoreSoild = 0;
  int canStoreLiquid = 0;
  int canStorePower = 0;
  std::vector<int> cargoCounts;  // units per block id
  int soildCount = 0;            // sum over tag-1 ids
  int liquidCount = 0;           // sum over tag-2 ids
  float storePower = 0;
  const BlocksManager* blocksManager = nullptr;  // store tags; null: nothing is storable

  // 1 solid, 2 liquid, 0 anything else (unknown ids too).
  int storeTag(int blockId) const;
  // count when it fits, else the store's room (0 or negative when full or over capacity);
  // count itself for tag 0.
  int isCanAddCargos(int blockId, int count) const;
  // Both totals plus the listed counts stay within capacity; ids beyond cargoCounts are ignored.
  bool isCanAddCargos(const std::vector<int>& counts) const;
  void addCargos(int blockId, int count);
  void addCargos(const std::vector<int>& counts);
  bool IsContainCargo(int blockId, int count) const;
  bool IsContainCargo(const CargoRows& rows) const;  // true for no rows
  void removeCargos(int blockId, int count);
  void removeCargos(const CargoRows& rows);
  void updateStoreCount();
  void updateStoreCount(int tag, int count);
  int getStoreSoildCount() const { return soildCount; }
  int getStoreLiquidCount() const { return liquidCount; }
  float getStorePowerCount() const { return storePower; }
  void addStore(int soild, int liquid, int power);
  void decStore(int soild, int liquid, int power);
};

class StationInfo : public StationStore {
 public:
  bool isDefaultExit = false;
  bool m_isMainStation = false;
  std::string name;
  int id = 0;
  std::shared_ptr<const engine::Sprite> thumbnailSprite;
  std::string thumbnailPath;

  StationInfo() = default;
  // From a station entry of the station file: its cargo file read (zeros when missing, the
  // array sized blockCount), capacity 300/30 plus every component's row (default ones too).
  StationInfo(const StationRecord& entry, int blockCount, const BlocksManager* registry);
  // From a live station: its identity, stores and capacities as they are now.
  explicit StationInfo(const Station& station);

  // Copies the live station's fields again.
  void updateInfo(const Station& station);
  // Writes its station cargo file.
  void saveCargos() const;
  // Loads the thumbnail once; no picture when the file is missing or unreadable.
  std::shared_ptr<const engine::Sprite> getThumbnailSprite();
  // id equals the stored main id (ISecretLoad::mainStationId).
  bool isMainStation() const;

  // "{world thumbnail folder}station{id}.sthu"
  static std::string thumbnailPathOf(int id);
};

}  // namespace game
