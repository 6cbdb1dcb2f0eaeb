// SeaRun: the state of one run of the sea scene, in one object. Pooler::awake makes it and it
// goes with the Pooler, so every run starts from the values below; a test that needs sea state
// makes its own (`SeaRun run;`). Each class reaches its part through a static accessor
// (Pooler::run(), MainSubmarine::run(), ...) that reads SeaRun::current().
//
// New sea-scene state goes here, as a field of the owning class's part (or a new part with its
// accessor), never into a process static. Only what hands work from one scene to the next stays
// static (Pooler::IS_Form_StationCenter, FromShip_*, Builder::IS_LOAD_LAST, World::nextSceneName, ...),
// and so do the instance handles of scene objects, which read null once their object is gone.
#pragma once
#include <atomic>
#include <cfloat>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "game/Blocks/IRandomSource.h"
#include "game/Blocks/Machines/Power/ElectricPool.h"
#include "game/Blocks/Machines/Sensors/IOreAreas.h"
#include "game/Pooler/AreaGrid.h"
#include "game/Pooler/Career/WorldRecords.h"
#include "game/Utils/IPoint.h"

namespace engine {
class Runtime;
class Transform;
class WaterMaterial;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class AISubMono;
class Area;
class Block;
class BlocksEngine;
class Buoyancy;
class IPreload;
class MainSubmarine;
class Pooler;
class PoolerServices;
class PropellerRS;
class RudderRS;
class SciArea;
class SelectorRS;
class ShipPreload;
class SmallArea;
class Station;
class SubAchievement;

// The career pieces at sea that the save writes through, each set by the piece that holds
// them. One left unset writes nothing, so its stored files stay as they were.
struct CareerSave {
  std::function<bool()> hasMainStation;  // a main station exists at sea
  std::function<void()> recoveryPower;   // the ship's electricity into the docked station
  std::function<void()> saveStations;
  std::function<void()> saveAreas;
  std::function<std::vector<ShipEntry>()> parkedShips;  // unset: those stored at the first save
};

// What the game-over panel shows when the last radio is lost.
struct RunSummary {
  int seconds = 0;
  int maxDeep = 0;
  int wave = 0;
  int attackAiCount = 0;
};

// What a torpedo launch hands the 3D torpedo.
struct TorpedoLaunch {
  glm::vec3 localPosition{0.0f};
  float startSpeed = 0, heading = 0, targetAngle = 0, deep = 0;
  bool isEnemy = false;
};

// The sea controller's part (Pooler::run()).
struct PoolerRun {
  engine::Handle<engine::ui::Text> modeText;
  int POOLER_MODE = 0;
  std::string assData;  // the assembly text that was loaded
  bool IS_MainSubmarine_initialized_Finish = false;
  int wave = 1;
  bool isStartBattle = false;
  bool isGlobalShowIcon = true;
  AreaGrid outsideArea;  // OutsideAreaTag per cell
  AreaGrid cargoArea;    // 1 for a cargo cell
  int HeatMap_Mode = 0;
  int terrainLayer = 1024;
  float terrainPosY = 0;
  float shotPredictorData = 0;
  bool isOpen_TerrainSonar = false;
  int tonnage = 0;
  int orgTonnage = 0;
  float mass = 0;
  float shipPlaneY = 0;
  IPoint blocksMoveVector{0, 0};
  glm::quat blocksMapQuaternion{1, 0, 0, 0};
  int underwaterCount = 0;
  float baseDrag = 0;
  float stayTemperture = 25;
  // The worker's run flag: whoever clears it ends the worker (see Pooler.h).
  std::atomic<bool> isRunThread{false};

  CareerSave careerSave;
  // The game-over panel; unset: a log line.
  std::function<void(const RunSummary&)> showGameOver;
  // Makes the 2D torpedo picture at a local position of the 2D map; unset: the template
  // "Prefabs/Pooler/torpedp" when it exists.
  std::function<void(glm::vec3 localPosition)> make2DTorpedp;
  // Places a new station from the pause menu; cells: the cargo cells paying for it (none
  // outside career mode). Unset: the menu shows no station button.
  std::function<void(const std::vector<IPoint>& cells)> placeStation;
};

// The submarine body's part (MainSubmarine::run()).
struct MainSubmarineRun {
  using ForceBlocks = std::vector<std::weak_ptr<Block>>;

  float speed = 0;
  float deep = 0;  // -10 x world height: positive below the sea line
  float verticalSpeed = 0;
  float pitch = 0;      // body right axis . world down
  float inversion = 1;  // body up axis . world up
  float seaLevel = 0;   // sea height at the submarine
  bool isRunSurface = false;
  float forwardForce = 0;  // summed thrust of forwardForceBlocks, this physics step's
  int forward = 1;
  int lightLevel = 0;
  glm::vec4 lightColor{1, 1, 1, 1};
  glm::vec3 weightCenter{0, 0, 0};
  engine::Bounds bounds;  // of the part assembly, in the body's space
  float fireAngle = 0;
  float tonnage = 0;                                        // dry hull cells lost (negative) x 30
  ForceBlocks forwardForceBlocks;                           // propeller-type cells, summed by getForce
  ForceBlocks sideForceBlocks;                              // side propellers, summed by getSideForce
  float sideForce = 0;                                      // summed side thrust x forceRatio
  float rudderTorque = 0, pitchTorque = 0, rollTorque = 0;  // steering inputs, -1..1
  float maxDeep = 0;                                        // deepest deep of the run
  float baseResistance = 0;
  int lastDestroyAttempts = 0;  // attempts the last destroy2DShip made
};

// The propeller parts' counts (PropellerRS::run()).
struct PropellerRSRun {
  int propeller_count = 0;
  int propeller_active_count = 0;
};

// The 2D sea line (WaterBackGround::run()).
struct WaterBackGroundRun {
  engine::Handle<engine::Transform> transform_;
  float waterLevelY = 0;             // height of the sea line in the 2D view
  float a2DTop = 5, a2DBottom = -5;  // world heights of the hull's top and bottom block
  float a3DTop = 5, a3DBottom = -5;  // top and bottom of the part assembly's bounds
};

// The buoyancy's waterline and waves (Buoyancy::run()).
struct BuoyancyRun {
  // sizeRatio x (assembly bottom - design waterline), set when the parts are loaded; negative
  // when the waterline lies above the bottom; 0 switches buoyancy off (the body then falls).
  float offsetY = 0;
  // The waves of the sea in play (read at start from the material of the wave mode).
  std::shared_ptr<const engine::WaterMaterial> waves;
  glm::vec3 floatCenter{0.0f};
};

// The 3D camera's modes (SubCamera::run()).
struct SubCameraRun {
  bool isAimMode = false;
  bool isFollowMode = false;
  engine::Handle<engine::Transform> lastWeaponTransform;  // the last weapon the player fired
  bool isBuildStationMode = false;
  bool canMove = true, canScale = true, canRotate = true;
  float seaLevel = 0;  // wave height at the camera, while the 3D view is the main view
  // The HUD radar's line angle: the submarine's heading less the firing heading.
  float radarLineAngle = 0;
};

// The HUD's (PoolerUI::run()).
struct PoolerUIRun {
  float canvasW = 0, canvasH = 0;  // reference resolution of "Canvas"; 0 until a HUD reads it
  // The clock text ("HH:mm"); unset: the local time. Replaceable so tests see a fixed clock.
  std::function<std::string()> localTime;
};

// The parts' selection (SelectorRS::run()).
struct SelectorRSRun {
  std::vector<engine::Handle<SelectorRS>> selectorRSList;
  bool isInitGlobalRSList = false;
  // The selector of the last accepted tap; kept after a cancel.
  engine::Handle<SelectorRS> mainSelectorRS;
  bool isLocal = false;  // the part panel's Local/Global toggle
};

// The AI boats' shared counts and the nearest boat (AISubMono::run()).
struct AISubMonoRun {
  int AI_Count = 0;                               // boats started and not yet sunk
  std::vector<engine::Handle<AISubMono>> aiList;  // the same boats, in start order
  // 3D distance (world units) from the submarine to the nearest boat reported in this physics
  // step, and that boat's position; the Pooler's step reads and resets them.
  float nearestAiDistance = FLT_MAX;
  glm::vec3 nearestAiPosition{0.0f};
};

// The underwater look's light factor (Underwater::run()): 1 normally, 0 in a light-zero area.
struct UnderwaterRun {
  float maxLight = 1;
};

// The 3D icons' filter (Icon3D::run()): which icons show, set by the advanced sonar through the
// ship services. 0 none, 1 all, 2 tags 1 and 3, 3 tags 1 and 2, other values tag 1 only.
// Atomic: the sonar block may set it from the grid's worker while the icons read it.
struct Icon3DRun {
  std::atomic<int> showMode{0};
};

// The submarine's wake foam (SubFoamSpawn::run()): where the hull meets the sea line and how
// the emitters along it emit, set by the spawner every physics step.
struct SubFoamRun {
  glm::vec3 frontPoint{0.0f};
  float m_emission = 0;
  float angle = 0;  // heading of the foam, degrees
  bool enableEmission = false;
  float startSpeed = 0;
};

// The gun run-scripts' shared aim state (ShotShellRS): the pitch added to the aim value (0 until
// a gun aims), the assist switch and the last predictor value the turrets follow.
struct ShotShellRSRun {
  float assistAimPitchAngle = 0;
  bool isOpenAssistAim = false;  // aim assist on, for every turret
  float receivePredictorData = 0, receivePitchAngle = 0, receiveRotateAngle = 0;  // last predictor read
  int lastAssistToggleFrame = -1;  // custom button 2 flips the assist once per press
};

// The career regions of the sea (AreaManager::run()), listed as they start, and the current
// area; the ship services hand it to drills and the mineral detector as their ore areas.
struct AreaManagerRun final : IOreAreas {
  engine::Handle<Area> current;  // stayArea and staySmallArea: set and cleared together
  std::vector<engine::Handle<Area>> areas;
  std::vector<engine::Handle<SmallArea>> smallAreas;  // plain small areas only
  std::vector<engine::Handle<SciArea>> sciAreas;
  int smallAreaId = 0;

  std::shared_ptr<IOreArea> staySmallArea() const override;
  std::shared_ptr<IOreArea> stayArea() const override;
};

// The parked ships of the sea (ShipPreload::run()), in the order they started.
struct ShipPreloadRun {
  std::vector<engine::Handle<ShipPreload>> shipPreloads;
};

// The career stations at sea (Station::run()): the stations in the scene, in the order they
// joined it, the docked state and the main station; and the stations of the world still
// waiting at preload points, with the entries their points hold (saved as they were read).
struct StationRun {
  struct Waiting {
    engine::Handle<IPreload> point;
    StationRecord entry;  // with its cargo, as read
  };
  std::vector<engine::Handle<Station>> stations;
  engine::Handle<Station> satyStation;  // the station last docked at; kept after leaving
  bool isSatyInStation = false;
  int isSatyInStationCount = 0;  // frames the docked flag still holds
  int dockCountdownFrame = -1;   // the frame the countdown last ran in
  engine::Handle<Station> mainStation;
  std::vector<Waiting> waiting;
};

// The members of a run whose physics steps read each other's results, each listed when it
// starts. SeaRun::physicsStep runs their steps in this order:
//   1. MainSubmarine: centre of mass, thrust sums (forwardForce), mass, steering torques, and
//      the drag from the controller's last drag profile
//   2. Buoyancy: the float points at this step's centre of mass and mass
//   3. Pooler: the seabed height, the aim value of the nearest AI boat (reported by the boats
//      in their own steps), and the drag profile the body reads at the next step
//   4. PropellerRS, each: this step's forwardForce shared over the open propellers
//   5. RudderRS, each: side force from this step's propeller pushes
//   6. SubAchievement: this step's speed, depth and vertical speed to the achievement goals
// Inside one kind, in the order they started.
struct SeaRunSteps {
  std::vector<engine::Handle<MainSubmarine>> bodies;
  std::vector<engine::Handle<Buoyancy>> buoyancies;
  std::vector<engine::Handle<Pooler>> controllers;
  std::vector<engine::Handle<PropellerRS>> propellers;
  std::vector<engine::Handle<RudderRS>> rudders;
  std::vector<engine::Handle<SubAchievement>> achievements;
};

class SeaRun {
 public:
  // The newest run made and not yet gone; without one, an idle run of the current Runtime
  // (made fresh with each Runtime), so state written away from the sea never reaches a run.
  static SeaRun& current();

  // One physics step of every listed member that is active and enabled, in the order above.
  void physicsStep();
  // What each member's fixedUpdate calls: in a physics step of the engine, the first member
  // called runs physicsStep and the rest find it done, so which of them the engine happens to
  // call first does not matter. Called outside a physics step, it steps at once.
  void fixedUpdate();

  // Becomes the current run; the run it covers comes back when this one goes.
  SeaRun();
  ~SeaRun();
  SeaRun(const SeaRun&) = delete;
  SeaRun& operator=(const SeaRun&) = delete;

  PoolerRun pooler;
  MainSubmarineRun mainSubmarine;
  PropellerRSRun propellers;
  WaterBackGroundRun water;
  BuoyancyRun buoyancy;
  SubCameraRun subCamera;
  PoolerUIRun hud;
  SelectorRSRun selectors;
  SeaRunSteps steps;
  ElectricPool electricPool;  // the batteries listed at play start
  AISubMonoRun ai;
  UnderwaterRun underwater;
  Icon3DRun icons;
  SubFoamRun foam;
  ShotShellRSRun shotShell;
  AreaManagerRun areas;
  ShipPreloadRun parkedShips;
  StationRun stations;
  // The draws of the boats, weapons and areas: a fresh seed per run; tests put in their own.
  std::unique_ptr<IRandomSource> random;
  // The ship services and the scene's grid that asks them, built by Pooler::awake. The grid is
  // declared last, so it goes first, while its services and the pool still answer.
  std::unique_ptr<PoolerServices> services;
  std::unique_ptr<BlocksEngine> grid;

 private:
  struct Idle {};
  explicit SeaRun(Idle);
  friend struct IdleSeaRun;

  SeaRun* covered_ = nullptr;
  bool idle_ = false;
  const engine::Runtime* stepRuntime_ = nullptr;  // the engine's physics step last stepped
  double stepTime_ = -1;
};

}  // namespace game
