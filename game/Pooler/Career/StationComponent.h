// StationComponent: a building of a station at sea (a row of the station component table).
// While it belongs to a station it adds its capacities to it; it may make wood or power over
// game time, carry the submarine's spawn point, and it is saved in its station's entry.
//
// A component is one of:
//   default      part of the scene's default station (isDefaultExit, station set in the scene):
//                adds its capacities at start
//   loaded       made by its station from a record (onLoad adds its capacities)
//   being placed made by the build button, in no station, adds nothing; the placing tool calls
//                OnPlaceFinish when the player confirms the place
//   built        placed: in its station's list, its capacities added
// Destroyed, it takes its capacities back and leaves its station's list; the cargo stays, so a
// store can be left over capacity.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/Pooler/Career/StationTap.h"
#include "game/Pooler/Career/WorldRecords.h"

namespace game {

class BlocksManager;
class ComponentInfo;
class Station;

class StationComponent : public engine::Component, public StationTapTarget {
 public:
  static constexpr float kPowerPerStep = 10;

  // ---- template and scene values ----
  engine::Handle<engine::Transform> spawn;  // the submarine's spawn point, when the type has one
  float generateWoodTime = 0;               // seconds of game time per wood; 0: none
  float generatePowerTime = 0;              // seconds of game time per 10 power; 0: none
  bool isDefaultExit = false;
  engine::Handle<Station> station;
  int componentId = 0;

  const ComponentInfo* componentInfo = nullptr;
  bool isFromLoad = false;
  int canStoreSoild = 0, canStoreLiquid = 0, canStorePower = 0;
  const BlocksManager* blocksManager = nullptr;  // for the wood block

  // Takes the type: componentInfo, componentId and the three capacities.
  void initialized(const ComponentInfo& info);
  // Made from a saved record: station, pose, capacities added.
  void onLoad(Station& owner, const StationComponentRecord& record);
  void addStationCargosStore();
  // The placing tool's finish: joins the station's list and adds the capacities.
  void OnPlaceFinish(Station& owner);
  // The component record: isDefaultExit, componentId, world position and euler angles.
  StationComponentRecord onSave() const;
  engine::Transform* getSpawn() const { return spawn.get(); }

  // One step of the wood routine (1 wood when the station has room for exactly 1 more) and of
  // the power routine (+10, clamped to the station's power capacity).
  void woodStep();
  void powerStep();

  // A tap at sea (StationTapTarget): Modify moves, turns and raises it.
  Kind clickKind() const override { return Kind::StationComponent; }

  void start() override;
  void onDestroy() override;

 protected:
  engine::Component& tapOwner() override { return *this; }
  bool isDefaultTap() const override { return isDefaultExit; }
  void addModifyTool() override;
  void destroyTapped() override;

 private:
  engine::Routine woodRoutine();
  engine::Routine powerRoutine();
  void leaveStation();

  bool capacitiesAdded_ = false;
  int woodId_ = -1;
};

}  // namespace game
