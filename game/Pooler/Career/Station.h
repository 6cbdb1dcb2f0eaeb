// Station: a surface base of the career world at sea, with its solid, liquid and power stores
// (StationStore) and the components built around it (StationComponent).
//
// The scene holds one default station (isDefaultExit, in resources/Scenes/Pooler.json); every
// other station is loaded from the world save store, first as a preload point under
// "runtime_gen" that makes the station object ("Stations/Prefabs/station 01") when the
// submarine comes near (the main station's at once), or placed by the player.
//
// The statics of the sea scene are the run's (Station::run(), a part of SeaRun):
//   stations               present in the scene, in the order they joined it (the default
//                          station first: it joins at start, the others when made)
//   satyStation            the station last docked at; not cleared on leaving, only when it goes
//   isSatyInStation        docked: within 21 of a station at the surface
//   isSatyInStationCount   frames the docked flag still holds: 10 on every frame in range,
//                          counted down once a frame by the stations (countDownDocked), so the
//                          flag clears in the tenth frame after leaving. Nothing else counts it.
//   mainStation            the current main station
//
// Life cycle, for the station menu and the placing tools:
//   OnFirstInstance        a new world's default station: id 0, main station, base capacity
//   OnPreloadInstance      a station from its entry (cargo file, components, main flag, spawn)
//   setIsNewPlace          a station just made from the template for placing: base capacity
//   OnPlaceFinish          its place confirmed: next free id, "station <id>", joins stations
// Every frame each station runs the dock test and, while docked, the charging step.
#pragma once
#include <array>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "game/Blocks/Machines/Cargo/IDockStation.h"
#include "game/Pooler/Career/StationInfo.h"
#include "game/Pooler/Career/StationTap.h"
#include "game/Pooler/SeaRun.h"

namespace engine {
struct Sprite;
}

namespace game {

class IPreload;
class StationComponent;

class Station : public engine::Component, public StationStore, public IDockStation, public StationTapTarget {
 public:
  static constexpr const char* kTemplate = "Stations/Prefabs/station 01";
  static constexpr const char* kPreloadTemplate = "Prefabs/Station/station preload point";
  static constexpr const char* kRuntimeGen = "runtime_gen";
  static constexpr const char* kRemaindeCargoFile = "remaindeCargo.txt";  // in GamePath::cacheFolder
  static constexpr float kDockDistance = 21;
  static constexpr int kDockedFrames = 10;
  static constexpr float kChargePerFrame = 50;
  static constexpr float kThumbnailSize = 12;  // orthographic size of the thumbnail shot

  static StationRun& run() { return SeaRun::current().stations; }

  // The main station the counts of the last builder launch belong to (Pooler::
  // mainStationRemaindeCargoCounts); unset once they no longer apply: a career entry, a save
  // of the stations, another main station. Kept across scene loads, like the counts.
  static std::optional<int> launchCargoMainId;

  // ---- fields (template and scene values first) ----
  engine::Handle<engine::Transform> spawn;  // the station's own spawn point, may be absent
  std::vector<engine::Handle<StationComponent>> stationComponents;
  bool isDefaultExit = false;  // the scene's default station: neither edited nor deleted
  bool m_isMainStation = false;
  std::string name;
  int id = 0;
  std::shared_ptr<const engine::Sprite> thumbnailSprite;
  std::string thumbnailPath;
  bool IsNewPlace = false;
  bool chargePower = false;
  glm::vec3 shotPosition{0.0f};
  glm::vec3 shotEulerAngle{0.0f};
  StationInfo stationInfo;

  // ---- the docked station's store, as the item depositor and extractor use it ----
  using StationStore::addCargos;
  using StationStore::isCanAddCargos;
  using StationStore::IsContainCargo;
  using StationStore::removeCargos;
  int isCanAddCargos(int blockId, int count) const override {
    return StationStore::isCanAddCargos(blockId, count);
  }
  void addCargos(int blockId, int count) override { StationStore::addCargos(blockId, count); }
  bool IsContainCargo(int blockId, int count) const override {
    return StationStore::IsContainCargo(blockId, count);
  }
  void removeCargos(int blockId, int count) override { StationStore::removeCargos(blockId, count); }

  // ---- power ----
  float getCanChargePower() const { return static_cast<float>(canStorePower) - storePower; }
  // storePower = clamp(storePower + power, 0, canStorePower); returns the part that did not fit.
  float addPower(float power);
  void decPower(float power);
  void startChargePower() { chargePower = true; }

  // True makes this the main station (the previous one loses the flag).
  void setMainStation(bool isMain);
  bool isMainStation() const { return m_isMainStation; }
  // Position and euler angles of the first component's spawn point, else the station's own
  // spawn position with zero angles, else both zero.
  std::array<glm::vec3, 2> getSpawnPosition() const;

  // ---- life cycle ----
  void OnFirstInstance();
  void OnPreloadInstance(const StationRecord& entry);
  void setIsNewPlace();
  void OnPlaceFinish();
  // The world's stations from the world save store (the sea scene's start-up).
  static void loadStations();
  // Writes station_info, the cargo files and station_name from the stations present and those
  // still waiting at preload points.
  static void saveStations();
  // A preload point made its station object: the station takes the entry the point held.
  static void OnInstanceFinish(IPreload& point, engine::GameObject* object);
  // The main station's counts: the last launch's while they apply, else the career save's
  // (cargo file of mainId) in a saved world, else the registry's stock (a new world).
  static std::vector<int> loadRemaindeCargo(int mainId, bool savedWorld);
  // One higher than every id of the world's stations, present or waiting.
  static int nextStationId();

  // ---- dock test and charging ----
  // At the surface and closer than 21: docked here (flag, count 10). True when docked.
  bool dockTest(glm::vec3 submarinePosition, bool isRunSurface);
  // Once a frame, whichever station calls first: the docked flag's countdown.
  static void countDownDocked();
  // One charging step: gives min(50, storePower, freeRoom) to give() and takes from the store
  // exactly what give() reports the batteries took. Stops charging when the store is empty or
  // the batteries have 0.1 or less room.
  void chargeStep(float freeRoom, const std::function<float(float)>& give);

  // ---- thumbnails ("{world thumbnail folder}station{id}.sthu", 500 x 400) ----
  std::shared_ptr<engine::Texture2D> createThumbnailImage();
  void updateThumbnailImage();
  // The cached sprite, else the file, else a new shot.
  std::shared_ptr<const engine::Sprite> getThumbnailSprite();
  bool hasThumbnailFile() const;

  // ---- a tap at sea (StationTapTarget): Modify turns and raises it, delete takes its
  // components with it ----
  Kind clickKind() const override { return Kind::Station; }

  const StationInfo& getStationInfo() const { return stationInfo; }
  // This station as the station file and its cargo file hold it.
  StationRecord toRecord() const;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 protected:
  engine::Component& tapOwner() override { return *this; }
  bool isDefaultTap() const override { return isDefaultExit; }
  const char* deleteRefusal() const override;
  void addModifyTool() override;
  void destroyTapped() override;

 private:
  void joinStations();
  // The scene's default station, listed first.
  static Station* defaultStation();
  void setThumbnailPath();
  engine::Routine moveSubmarineToSpawn();
};

}  // namespace game
