// Pooler: the controller of the sea scene "Pooler". At creation it makes the run (SeaRun) that
// holds the run's state, its ship services and the scene's grid, and goes with it; at start it
// turns the stored design into a running ship (hull into the grid, recentring, hull tags, parts,
// fill, tonnage, HUD, block start hooks, cargo cells) and starts the worker. Every 0.05 s of
// frame time it runs one tick.
//
// One tick (unless paused, or frame stepping is on and L did not go down this frame):
//   mass = 0 → tonnage recount → water ring from the 3D depth and roll → surface air refill
//   → main pass over shipRect2 (sums mass) → thread pass handed to the worker, waited for
//   → timer = runSpeed → MainSubmarine::run().tonnage.
// Frame timing: timer -= frame time; a tick runs when it reaches 0, so a slow frame runs at most
// one tick and the surplus is dropped.
//   frame times   0.12   0.03   0.03   0.05   0.04
//   tick?         yes    no     yes    yes    no      (timer after: 0.05 0.02 0.05 0.05 0.01)
// Per-frame block calls and the HUD refresh run every frame, paused or not.
//
// The worker (GridWorker) runs the thread pass only when a tick hands it one, and the tick waits
// for it, so the two threads never touch cells at once. run().isRunThread is its run flag: whoever
// clears it ends the worker; the controller joins it at the next frame, at the next hand-over
// (which it then skips) and at every exit, before the grid goes.
#pragma once
#include <atomic>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Pooler/AreaGrid.h"
#include "game/Pooler/Career/WorldRecords.h"
#include "game/Pooler/PoolerServices.h"
#include "game/Pooler/SeaRun.h"
#include "game/Utils/IRect.h"

namespace game {

class ACManager;
class BlocksEngine;
class BlocksManager;
class DpartsEngine;
class DpartsManager;
class GridWorker;
class MainSubmarine;
class PoolerUI;
class ShipDesign;
class WaveMono;

class Pooler : public engine::Component {
 public:
  static constexpr const char* curScenceName = "Pooler";
  static constexpr const char* kLastShip = "Last Ship";

  // ---- hand-over from other scenes (kept across scene loads) ----
  static bool IS_Form_StationCenter;  // career entry: hull and parts from the world save
  static std::string FromShip_ShipName;
  static std::string FromShip_AssName;
  static glm::vec3 FromShip_Position;
  static glm::vec3 FromShip_EulerAngle;
  static std::vector<int> mainStationRemaindeCargoCounts;

  static engine::Handle<Pooler> instance;
  // The toast of a set-up that cannot build the ship, shown by the builder it goes back to.
  static constexpr const char* kShipLoadFailKey = "ship load fail";

  // This run's state: the current run's part for the controller (one run at a time).
  static PoolerRun& run() { return SeaRun::current().pooler; }
  using CareerSave = game::CareerSave;

 private:
  // Declared first, so it goes after every member of this controller that reads it.
  std::unique_ptr<SeaRun> seaRun_;

 public:
  // ---- per scene ----
  BlocksEngine* blocksEngine = nullptr;
  BlocksManager* blocksManager = nullptr;
  DpartsManager* dpartsManager = nullptr;
  ACManager* achManager = nullptr;  // the scene root's; its banner is "Canvas/ac"
  std::unique_ptr<DpartsEngine> dpartsEngine;
  std::unique_ptr<PoolerUI> poolerUI;
  std::string subName;
  engine::Handle<WaveMono> waveMono;  // the wave banner, "Canvas/wave"
  int fireWeapon = 0;
  float collectedScientific = 0;
  int m_Open_TerrainAdvSonar = 0;
  IRect shipRect1;
  IRect shipRect2;
  std::vector<std::weak_ptr<Block>> frameArr;  // blocks that asked for a call every frame
  std::vector<IPoint> cargoCoors;
  float timer = 0;
  float runSpeed = 0.05f;
  std::vector<char> recordIsAddCount;  // per grid row: counted as under water in this tick
  float startSecond = 0;
  bool isGameStart5Second = false;
  float sizeRatio = 3;
  bool frameDebug = false;  // frame stepping: a frame runs only when L goes down
  bool frameKeyDown = false;

  Pooler();
  ~Pooler() override;

  void awake() override;
  void start() override;
  void update() override;
  // The run steps its members in a stated order (SeaRun.h); physicsStep is the controller's:
  // the seabed height and the drag profile, once set up.
  void fixedUpdate() override;
  void physicsStep();
  void onDestroy() override;
  void onApplicationQuit() override;

  // ---- set-up steps, in the order start runs them ----
  bool loadShipMap();
  void blocksMapOffsetInit();
  void initOutsideArea();
  bool programShipArea();
  void loadDpartsMap();
  void fillShipArea();
  void initMapBlocks();
  void initCargoArea();
  void loadPoolerData();
  // With AI boats on, the banner's end launches the wave (the banner shows wave 1 at its start).
  void startAiSequence();
  engine::Routine FirstFrameLoad();
  void startUpdataThread();

  // ---- AI waves ----
  // The banner has slid out: the wave's boats come.
  void onWaveMoveEnd();
  // The last boat of the wave has sunk: the banner announces the next one. Only once per wave.
  void entrnNextWave();

  // ---- tick ----
  // The per-frame step with this frame's time.
  void frameStep(float frameTime);
  int programShipTonnage() const;
  void steadyborderWater(const IRect& rect);
  void chargeAirWhenOnSuffer();
  void frameUpdata();
  // Hands one thread pass to the worker and waits for it; nothing once isRunThread is cleared.
  void threadUpdata();
  // Clears isRunThread and joins the worker.
  void stopUpdataThread();
  // The advanced terrain sonar's ping: played at the physics steps nearest 0.1, 0.3, 0.5 ... s.
  void sendTerrainSonarShaderData();
  static bool isSonarPingStep(double time, double step);
  // World height of the seabed under the submarine while a terrain sonar works.
  void calculateTerrainPosY();
  // The aim value of the nearest AI boat for predictor blocks: its bearing from the submarine's
  // nose in whole degrees x 100, plus the gun's aim pitch and 0.99. Then the boats report anew.
  void calculateShotPredict();
  // Width profile of the hull's solid cells, the lowest underwaterCount + 3 rows summed.
  void updateDrag();

  // ---- career save and scene exits ----
  // Writes the career world: the main ship (or, with a recovery, the power and science it
  // banks), the stations, the areas and the ship list.
  void savePoolerData(bool isRecoveryMainShip);
  // The main-ship record to the world save store, with the assembly text for a launched ship.
  void saveMainShip();
  // The main-ship record: non-air blocks of shipRect2 on Inside or HullSkin cells.
  ShipDesign mainShipDesign() const;
  // Leaves the sea scene: the worker is stopped and joined, the toast "Loading" shows, `steps`
  // run (the career save), the time scale goes back to 1 and the scene loads (at the end of the
  // frame when called inside one). False, with nothing stopped, when there is no such scene.
  bool exitScene(const std::string& scene, const std::function<void()>& steps = {});
  static bool hasScene(const std::string& scene);
  // The built-in assembly "Pooler/submarine" that sails when a design has no parts.
  static std::optional<std::string> defaultAssemblyText();

  IRect getShipRect() const { return shipRect2; }
  // The run's ship services: the grid's ISeaServices and what the ship's blocks, parts and HUD ask.
  PoolerServices& services() const { return *seaRun_->services; }
  bool isSetUp() const { return setUp_; }
  int ticksRun() const { return ticks_; }
  int threadPassesRun() const;
  bool isWorkerRunning() const;
  // The 2D view's world position of a cell's display object.
  glm::vec3 cellWorldPosition(IPoint coor) const;

 private:
  void backToBuilder(const std::string& reason);
  void resetRunState();
  void runTick();
  void putBackAtStartPose(MainSubmarine& sub) const;

  engine::Handle<engine::Transform> mapTransform_;  // "2D Builder Map", parent of the cells
  std::unique_ptr<GridWorker> updataThread;
  std::optional<std::vector<ShipEntry>> storedParkedShips_;  // read at the run's first save
  bool setUp_ = false;
  int ticks_ = 0;
};

}  // namespace game
