// The sea scene's creation and start steps: run state, the hull, recentring, tags, parts,
// fill, block start hooks and cargo cells, then the worker.
#include "game/Pooler/Pooler.h"

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Resources.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/GridWorker.h"
#include "game/Builder/Builder.h"
#include "game/Dparts/DpartParent.h"
#include "game/Dparts/DpartsEngine.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/Pooler/2D/ShipGridView.h"
#include "game/Pooler/2D/WaterBackGround.h"
#include "game/Pooler/3D/Buoyancy.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Pooler/ShipArea.h"
#include "game/Pooler/ShipFiles/AssemblyFile.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "game/Pooler/ShipMapLoader.h"
#include "game/Utils/IToast.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"
#include "game/World.h"

namespace game {

bool Pooler::IS_Form_StationCenter = false;
std::string Pooler::FromShip_ShipName;
std::string Pooler::FromShip_AssName;
glm::vec3 Pooler::FromShip_Position{0, 0, 0};
glm::vec3 Pooler::FromShip_EulerAngle{0, 0, 0};
std::vector<int> Pooler::mainStationRemaindeCargoCounts;

engine::Handle<Pooler> Pooler::instance;
engine::Handle<engine::ui::Text> Pooler::modeText;
int Pooler::POOLER_MODE = 0;
std::string Pooler::assData;
bool Pooler::IS_MainSubmarine_initialized_Finish = false;
int Pooler::wave = 1;
bool Pooler::isStartBattle = false;
bool Pooler::isGlobalShowIcon = true;
AreaGrid Pooler::outsideArea;
AreaGrid Pooler::cargoArea;
int Pooler::HeatMap_Mode = 0;
int Pooler::terrainLayer = 1024;
float Pooler::terrainPosY = 0;
float Pooler::shotPredictorData = 0;
bool Pooler::isOpen_TerrainSonar = false;
int Pooler::tonnage = 0;
int Pooler::orgTonnage = 0;
float Pooler::mass = 0;
float Pooler::shipPlaneY = 0;
IPoint Pooler::blocksMoveVector{0, 0};
glm::quat Pooler::blocksMapQuaternion{1, 0, 0, 0};
int Pooler::underwaterCount = 0;
float Pooler::baseDrag = 0;
float Pooler::stayTemperture = 25;
std::atomic<bool> Pooler::isRunThread{false};

namespace {

// The built-in default assembly.
constexpr const char* kDefaultAssembly = "Pooler/submarine";

std::optional<std::string> defaultAssemblyText() {
  const std::filesystem::path file = engine::Resources::fileFor(kDefaultAssembly, engine::ResourceKind::Json);
  if (file.empty()) {
    Log::input().warn(std::string("no built-in assembly \"") + kDefaultAssembly + "\"");
    return std::nullopt;
  }
  return IUtils::readFromTxt(file.string());
}

}  // namespace

Pooler::Pooler() = default;
Pooler::~Pooler() { stopUpdataThread(); }

void Pooler::awake() {
  // A worker left from an earlier sea scene ends on seeing the flag cleared.
  isRunThread = false;
  instance = this;
  World* world = World::instance.get();
  if (!world || !world->blocksManager) {
    Log::input().warn("the sea scene has no World before its Pooler: nothing to run");
    return;
  }
  blocksManager = world->blocksManager;
  dpartsManager = world->dpartsManager;
  // The grid is the scene's; it is rebuilt here so that it asks this controller what it asks
  // of the sea (tags, attitude, pools).
  IBlockCellLayer* cells = nullptr;  // none: the grid keeps a headless layer
  if (engine::GameObject* map = engine::Runtime::current().findObject("2D Builder Map"))
    if (ShipGridView* view = map->getComponent<ShipGridView>()) {
      view->setMapSize(World::mapSize);
      cells = &ShipGridView::link(view);
    }
  world->blocksEngine = std::make_unique<BlocksEngine>(
      BlocksEngineSetup{.mapSize = World::mapSize, .registry = blocksManager, .cells = cells, .sea = this});
  blocksEngine = world->blocksEngine.get();
  dpartsEngine = std::make_unique<DpartsEngine>(World::dpartParentObject.get());
  Log::input().info("achievements: not in this build yet");
  Log::input().info("AI boats: not in this build yet (no nearest boat, no waves)");
  subName = World::mapName;
  if (engine::GameObject* map = engine::Runtime::current().findObject("2D Builder Map"))
    mapTransform_ = map->transform();

  modeText = {};
  if (engine::GameObject* mode =
          engine::Runtime::current().findObject("Canvas/radar rect/radar text rect/mode"))
    modeText = mode->getComponent<engine::ui::Text>();

  outsideArea = AreaGrid(World::mapSize);
  cargoArea = AreaGrid(World::mapSize);
  poolerUI = std::make_unique<PoolerUI>();
  runSpeed = 0.05f;
  resetRunState();
  startSecond = engine::Time::time();
  terrainPosY = 0;
  HeatMap_Mode = 0;
  terrainLayer = 1024;
  recordIsAddCount.assign(static_cast<size_t>(World::mapSize.y), 0);

  if (GameSetting::waveMode == 1 || GameSetting::waveMode == 2) {
    const std::string ocean = GameSetting::waveMode == 1 ? "Prefabs/Pooler/Ocean1" : "Prefabs/Pooler/Ocean2";
    if (!engine::Resources::fileFor(ocean, engine::ResourceKind::Json).empty())
      engine::instantiate(ocean);
    else
      Log::input().info("no ocean template \"" + ocean + "\": the 3D sea stays flat");
  }
  if (GameSetting::waveMode > 0) {
    if (engine::GameObject* water = engine::Runtime::current().findObject("3D Water"))
      water->setActive(false);
    if (engine::GameObject* light = engine::Runtime::current().findObject("Directional Light Water"))
      light->transform()->setLocalEulerAngles({21.5f, 27.34f, -57.5f});
  }
  // The advanced terrain sonar starts closed, its shader switch too: marked open, then closed.
  m_Open_TerrainAdvSonar = 1;
  setAdvTerrainSonarOpen(false);
  collectedScientific = 0;
}

void Pooler::resetRunState() {
  wave = 1;
  isStartBattle = false;
  isGameStart5Second = false;
  isGlobalShowIcon = true;
  IS_MainSubmarine_initialized_Finish = false;
  tonnage = orgTonnage = 0;
  mass = 0;
  underwaterCount = 0;
  baseDrag = 0;
  shotPredictorData = 0;
  isOpen_TerrainSonar = false;
  blocksMoveVector = {0, 0};
  blocksMapQuaternion = glm::quat(1, 0, 0, 0);
  MainSubmarine::tonnage = 0;
  WaterBackGround::resetStatics();
  frameArr.clear();
  cargoCoors.clear();
  timer = 0;
  ticks_ = 0;
  setUp_ = false;
}

void Pooler::start() {
  if (!blocksEngine) return;
  blocksManager->setBlocksOnRegister();
  if (!loadShipMap()) return backToBuilder("the hull could not be read");
  blocksMapOffsetInit();
  initOutsideArea();
  if (!programShipArea()) return backToBuilder("the hull has no hull cells");
  loadDpartsMap();
  fillShipArea();
  orgTonnage = programShipTonnage();
  poolerUI->init();
  initMapBlocks();
  initCargoArea();
  loadPoolerData();
  startAiSequence();
  engine::startRoutine(this, FirstFrameLoad());
  startUpdataThread();
  Log::input().info("adverts: none on this platform");
  setUp_ = true;
}

void Pooler::backToBuilder(const std::string& reason) {
  Log::input().warn("sea scene: " + reason + "; back to the builder");
  stopUpdataThread();
  Vornak::IToast::showInNextScene(kShipLoadFailKey, 100);
  if (exitScene(Builder::curScenceName)) return;
  // No builder to go to: the toast stays here.
  Vornak::IToast::cancelNextScene();
  if (Vornak::IToast* toast = Vornak::IToast::instance.get()) toast->show(kShipLoadFailKey, 100);
}

bool Pooler::loadShipMap() {
  ShipFileResult<ShipDesign> design =
      ShipFileResult<ShipDesign>::fail(ShipFileStatus::Missing, "no career record");
  if (!IS_Form_StationCenter) {
    design = ShipDesign::load(GamePath::shipsFolder, kLastShip);
  } else if (std::optional<std::string> text = ISecretLoad::readWithVerifyMd5(FromShip_ShipName)) {
    design = ShipDesign::parse(*text);
  }
  if (!design) {
    Log::input().warn("no hull to sail: " + design.message);
    return false;
  }
  const int placed = ShipMapLoader::loadBlocks(*blocksEngine, *design.value);
  Log::input().info("hull loaded: " + std::to_string(placed) + " blocks");
  return true;
}

void Pooler::blocksMapOffsetInit() {
  blocksMoveVector = ShipMapLoader::recentre(*blocksEngine);
  if (const auto e = ShipMapLoader::findExtremes(*blocksEngine)) {
    WaterBackGround::a2DTop = cellWorldPosition(e->top).y;
    WaterBackGround::a2DBottom = cellWorldPosition(e->bottom).y;
  }
}

void Pooler::initOutsideArea() { ShipArea::initOutsideArea(*blocksEngine, outsideArea); }

bool Pooler::programShipArea() {
  const auto r = ShipArea::programShipArea(outsideArea);
  if (!r) return false;
  shipRect1 = r->shipRect1;
  shipRect2 = r->shipRect2;
  return true;
}

void Pooler::loadDpartsMap() {
  IS_MainSubmarine_initialized_Finish = false;
  dpartsEngine->removeAllDpart();
  std::optional<std::string> text;
  if (IS_Form_StationCenter) {
    text = ISecretLoad::readWithVerifyMd5(FromShip_AssName);
  } else {
    const std::string file = AssemblyFile::pathOf(GamePath::dpartFolder, kLastShip);
    if (std::filesystem::exists(file)) text = IUtils::readFromTxt(file);
  }
  ShipFileResult<AssemblyFile> assembly =
      ShipFileResult<AssemblyFile>::fail(ShipFileStatus::Missing, "no assembly");
  if (text) assembly = AssemblyFile::parse(*text);
  if (!assembly) {
    if (text)
      Log::input().warn("the assembly is not readable (" + assembly.message + "): the default one is used");
    text = defaultAssemblyText();
    if (text) assembly = AssemblyFile::parse(*text);
  }
  assData = text.value_or("");
  AssemblyFile parts = assembly ? std::move(*assembly.value) : AssemblyFile{};
  shipPlaneY = parts.plane;
  sizeRatio = parts.scaleRatio;
  if (parts.dparts.empty() && parts.skippedRecords == 0) {
    // An empty assembly sails as the default one; plane and scale stay those read above.
    if (std::optional<std::string> fallback = defaultAssemblyText())
      if (ShipFileResult<AssemblyFile> def = AssemblyFile::parse(*fallback))
        parts.dparts = std::move(def.value->dparts);
  }
  engine::GameObject* root = dpartsEngine->getDpartParentObject();
  if (!root) {
    Log::input().warn("no \"3D DParts Map\" in the sea scene: the parts are not built");
  } else {
    for (Dpart* part : parts.createParts(root, *dpartsEngine)) part->onPoolerModeCreate();
    engine::Bounds bounds = IUtils::GetBounds(root);
    const float bottom = bounds.center.y - bounds.extents.y;
    root->transform()->setLocalScale(glm::vec3(sizeRatio));
    IUtils::centerOnChildrens(root);
    bounds = IUtils::GetBounds(root);
    if (MainSubmarine* sub = MainSubmarine::instance.get()) sub->onDpartMapLoadFinish(bounds);
    Buoyancy::offsetY = sizeRatio * (bottom - shipPlaneY);
    WaterBackGround::a3DTop = bounds.center.y + bounds.extents.y;
    WaterBackGround::a3DBottom = bounds.center.y - bounds.extents.y;
    for (DpartParent* owner : root->getComponentsInChildren<DpartParent>(true))
      if (Dpart* part = owner->getDpart()) {
        const glm::vec3 local = root->transform()->inverseTransformPoint(owner->transform()->position());
        part->set2DMapCoor(ShipMapLoader::dpartCoor(local, World::mapSize, blocksMoveVector));
      }
  }
  if (IS_Form_StationCenter)
    if (MainSubmarine* sub = MainSubmarine::instance.get())
      sub->placeAt(FromShip_Position, FromShip_EulerAngle);
  IS_MainSubmarine_initialized_Finish = true;
}

void Pooler::fillShipArea() { ShipArea::fillShipArea(*blocksEngine, outsideArea); }

void Pooler::initMapBlocks() {
  for (int x = shipRect2.x; x < shipRect2.x + shipRect2.with; ++x)
    for (int y = shipRect2.y; y < shipRect2.y + shipRect2.height; ++y) {
      BlockPtr block = blocksEngine->getBlockRef({x, y});
      if (!block) continue;
      if (block->frameUpdate()) frameArr.push_back(block);
      block->onPoolerModeInitFinish();
    }
}

void Pooler::initCargoArea() {
  ShipArea::initCargoArea(*blocksEngine, outsideArea, shipRect2, cargoArea, cargoCoors);
}

void Pooler::loadPoolerData() {
  Log::input().info("stations: not in this build yet");
  Log::input().info("parked ships: not in this build yet");
  Log::input().info("career areas: not in this build yet");
}

// The wave banner and the boats come with the AI boats; with them off nothing runs either way.
void Pooler::startAiSequence() {}

engine::Routine Pooler::FirstFrameLoad() {
  co_await engine::nextFrame();
  if (IS_Form_StationCenter) co_return;
  if (MainSubmarine* sub = MainSubmarine::instance.get())
    sub->placeAt(ISecretLoad::spwans[0], ISecretLoad::spwans[1]);
}

void Pooler::startUpdataThread() {
  isRunThread = true;
  updataThread = std::make_unique<GridWorker>(*blocksEngine);
}

void Pooler::stopUpdataThread() {
  // The flag is shared by every sea scene: a controller only clears it for its own worker.
  if (updataThread || instance.get() == this) isRunThread = false;
  if (updataThread) {
    updataThread->stop();
    updataThread.reset();
  }
}

void Pooler::onDestroy() {
  stopUpdataThread();
  frameArr.clear();
  if (instance.get() == this) instance = {};
}

void Pooler::onApplicationQuit() { stopUpdataThread(); }

glm::vec3 Pooler::cellWorldPosition(IPoint coor) const {
  const glm::vec3 local = coor.mapIPoint2WordVector(World::mapSize, 0.0f);
  const engine::Transform* map = mapTransform_.get();
  return map ? map->transformPoint(local) : local;
}

}  // namespace game
