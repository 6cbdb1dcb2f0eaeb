// The sea scene's creation and start steps: run state, the hull, recentring, tags, parts,
// fill, block start hooks and cargo cells, then the worker.
#include "game/Pooler/Pooler.h"

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Resources.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Achievement/ACBarMono.h"
#include "game/Achievement/ACManager.h"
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
#include "game/Pooler/2D/WaveMono.h"
#include "game/Pooler/3D/AISubMono.h"
#include "game/Pooler/3D/Buoyancy.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Career/AreaManager.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Career/ShipPreload.h"
#include "game/Pooler/Career/Station.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Pooler/ShipArea.h"
#include "game/Pooler/ShipFiles/AssemblyFile.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "game/Pooler/ShipMapLoader.h"
#include "game/Utils/IToast.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/KestruneAndroidEnter.h"
#include "game/Utils/Log/Log.h"
#include "game/World.h"

namespace game {

// Builds the sea scene in two phases: awake makes the run, its services and the grid, and start
// turns the stored design into a ship by steps that feed one another. Recentring yields the move
// vector that later places the parts on the 2D map, and the outside-area tags yield the rectangles
// that bound the block and cargo passes. Hull and parts come from the world save when
// IS_Form_StationCenter is set, otherwise from the local folders. A hull that cannot be used ends
// start early and leads back to the builder.
bool Pooler::IS_Form_StationCenter = false;
std::string Pooler::FromShip_ShipName;
std::string Pooler::FromShip_AssName;
glm::vec3 Pooler::FromShip_Position{0, 0, 0};
glm::vec3 Pooler::FromShip_EulerAngle{0, 0, 0};
std::vector<int> Pooler::mainStationRemaindeCargoCounts;

engine::Handle<Pooler> Pooler::instance;

namespace {

// The built-in default assembly.
constexpr const char* kDefaultAssembly = "Pooler/submarine";

}  // namespace

std::optional<std::string> Pooler::defaultAssemblyText() {
  const std::filesystem::path file = engine::Resources::fileFor(kDefaultAssembly, engine::ResourceKind::Json);
  if (file.empty()) {
    Log::input().warn(std::string("no built-in assembly \"") + kDefaultAssembly + "\"");
    return std::nullopt;
  }
  return IUtils::readFromTxt(file.string());
}

Pooler::Pooler() = default;
// The worker holds a reference to the grid, which the run owns, so it is joined before any member
// goes. After onDestroy has already stopped it, this call finds no worker and does nothing more.
Pooler::~Pooler() { stopUpdataThread(); }

void Pooler::awake() {
  // The run starts here: every field of it at its first value, and the services the grid asks.
  seaRun_ = std::make_unique<SeaRun>();
  // Made before the grid, whose setup below takes a pointer to these services.
  seaRun_->services = std::make_unique<PoolerServices>(*seaRun_, *this);
  instance = this;
  // Before any career region starts: areas and small areas read their records in their start.
  AreaManager::loadWorldAreaInfo();
  World* world = World::instance.get();
  // Returning here leaves blocksEngine null, which start takes as the sign to skip the whole
  // set-up.
  if (!world || !world->blocksManager) {
    Log::input().warn("the sea scene has no World before its Pooler: nothing to run");
    return;
  }
  blocksManager = world->blocksManager;
  dpartsManager = world->dpartsManager;
  // The scene's grid, built once, here: the run owns it and it asks the run's services what it
  // asks of the sea (tags, attitude, pools).
  IBlockCellLayer* cells = nullptr;  // none: the grid keeps a headless layer
  if (engine::GameObject* map = engine::Runtime::current().findObject("2D Builder Map")) {
    if (ShipGridView* view = map->getComponent<ShipGridView>()) {
      view->setMapSize(World::mapSize);
      cells = &ShipGridView::link(view);
    }
  } else {
    Log::input().warn("no \"2D Builder Map\" in the scene: the block grid runs without a view");
  }
  seaRun_->grid = std::make_unique<BlocksEngine>(BlocksEngineSetup{
      .mapSize = World::mapSize, .registry = blocksManager, .cells = cells, .sea = seaRun_->services.get()});
  // A plain pointer into the run's grid: it is valid only as long as seaRun_ lives.
  blocksEngine = seaRun_->grid.get();
  dpartsEngine = std::make_unique<DpartsEngine>(World::dpartParentObject.get());
  achManager = world->achManager.get();
  if (engine::GameObject* banner = engine::Runtime::current().findObject("Canvas/ac"))
    if (achManager) achManager->setACBarMono(banner->getComponent<ACBarMono>());
  subName = World::mapName;
  if (engine::GameObject* map = engine::Runtime::current().findObject("2D Builder Map"))
    mapTransform_ = map->transform();

  PoolerRun& r = run();
  if (engine::GameObject* banner = engine::Runtime::current().findObject("Canvas/wave"))
    waveMono = banner->getComponent<WaveMono>();
  if (engine::GameObject* mode =
          engine::Runtime::current().findObject("Canvas/radar rect/radar text rect/mode"))
    r.modeText = mode->getComponent<engine::ui::Text>();

  r.outsideArea = AreaGrid(World::mapSize);
  r.cargoArea = AreaGrid(World::mapSize);
  poolerUI = std::make_unique<PoolerUI>();
  startSecond = engine::Time::time();
  // One flag per grid row, so the size is the map's height and not its width.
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
  services().setAdvTerrainSonarOpen(false);
  collectedScientific = 0;
}

void Pooler::start() {
  // Registered ahead of the check below, so the controller is among the run's steps even when the
  // set-up stops early; setUp_ then stays false.
  seaRun_->steps.controllers.emplace_back(this);
  if (!blocksEngine) return;
  blocksManager->setBlocksOnRegister();
  if (!loadShipMap()) return backToBuilder("the hull could not be read");
  // The hull is moved before it is tagged and measured, so the tags, both rectangles and the part
  // coordinates all refer to the final cells.
  blocksMapOffsetInit();
  initOutsideArea();
  if (!programShipArea()) return backToBuilder("the hull has no hull cells");
  loadDpartsMap();
  fillShipArea();
  run().orgTonnage = programShipTonnage();
  poolerUI->init();
  initMapBlocks();
  initCargoArea();
  loadPoolerData();
  startAiSequence();
  engine::startRoutine(this, FirstFrameLoad());
  // The worker starts only after the steps that fill and change the grid on this thread.
  startUpdataThread();
  KestruneAndroidEnter::CallCloseInterstitialAD();
  setUp_ = true;
}

// The toast is queued before leaving because exitScene may already switch scenes. If exitScene
// returns false, the queued toast is withdrawn and shown here instead, so the player sees it once
// either way.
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
  // Begins as a failure, so a world-save record that cannot be read falls through to the check
  // below with this message. A record that is read but does not parse brings its own message
  // instead.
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
  // The count is only logged: a design that places no blocks still returns true here.
  const int placed = ShipMapLoader::loadBlocks(*blocksEngine, *design.value);
  Log::input().info("hull loaded: " + std::to_string(placed) + " blocks");
  return true;
}

void Pooler::blocksMapOffsetInit() {
  run().blocksMoveVector = ShipMapLoader::recentre(*blocksEngine);
  // Measured after recentring, so the heights are those of the cells as displayed. With no
  // extremes found, the background's 2D top and bottom keep their earlier values.
  if (const auto e = ShipMapLoader::findExtremes(*blocksEngine)) {
    WaterBackGround::run().a2DTop = cellWorldPosition(e->top).y;
    WaterBackGround::run().a2DBottom = cellWorldPosition(e->bottom).y;
  }
}

void Pooler::initOutsideArea() { ShipArea::initOutsideArea(*blocksEngine, run().outsideArea); }

bool Pooler::programShipArea() {
  const auto r = ShipArea::programShipArea(run().outsideArea);
  if (!r) return false;
  shipRect1 = r->shipRect1;
  shipRect2 = r->shipRect2;
  return true;
}

// Tries the stored assembly first, then the built-in one when that is missing or unreadable. If
// neither can be used, an empty AssemblyFile supplies the plane and scale and no parts are built.
// The finish flag is false throughout and set again as the last step.
void Pooler::loadDpartsMap() {
  PoolerRun& r = run();
  r.IS_MainSubmarine_initialized_Finish = false;
  dpartsEngine->removeAllDpart();
  std::optional<std::string> text;
  if (IS_Form_StationCenter) {
    text = ISecretLoad::readWithVerifyMd5(FromShip_AssName);
  } else {
    const std::string file = AssemblyFile::pathOf(GamePath::dpartFolder, kLastShip);
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) text = IUtils::readFromTxt(file);
  }
  ShipFileResult<AssemblyFile> assembly =
      ShipFileResult<AssemblyFile>::fail(ShipFileStatus::Missing, "no assembly");
  if (text) assembly = AssemblyFile::parse(*text);
  // Text and parsed result are replaced together, so assData below is the text that the plane and
  // scale came from.
  if (!assembly) {
    if (text)
      Log::input().warn("the assembly is not readable (" + assembly.message + "): the default one is used");
    text = defaultAssemblyText();
    if (text) assembly = AssemblyFile::parse(*text);
  }
  r.assData = text.value_or("");
  AssemblyFile parts = assembly ? std::move(*assembly.value) : AssemblyFile{};
  r.shipPlaneY = parts.plane;
  sizeRatio = parts.scaleRatio;
  // Skipped records mean the assembly did list parts, so one whose records were all skipped is not
  // swapped for the default. assData keeps the text read above even when the default parts are
  // taken.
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
    // Taken before the root is scaled and centred, in the same unscaled units as shipPlaneY. The
    // scale is applied once, in offsetY: a bottom of -2, a plane of 0.5 and a ratio of 3 give 3 *
    // (-2 - 0.5) = -7.5.
    const float bottom = bounds.center.y - bounds.extents.y;
    root->transform()->setLocalScale(glm::vec3(sizeRatio));
    IUtils::centerOnChildrens(root);
    // Scaling and centring have changed the extents, so they are measured again for the submarine
    // and the 3D background.
    bounds = IUtils::GetBounds(root);
    if (MainSubmarine* sub = MainSubmarine::instance.get()) sub->onDpartMapLoadFinish(bounds);
    Buoyancy::run().offsetY = sizeRatio * (bottom - r.shipPlaneY);
    WaterBackGround::run().a3DTop = bounds.center.y + bounds.extents.y;
    WaterBackGround::run().a3DBottom = bounds.center.y - bounds.extents.y;
    for (DpartParent* owner : root->getComponentsInChildren<DpartParent>(true))
      if (Dpart* part = owner->getDpart()) {
        // Going back into the root's local space takes out its scale and position; the hull's move
        // vector then shifts the part by the same recentring as the blocks.
        const glm::vec3 local = root->transform()->inverseTransformPoint(owner->transform()->position());
        part->set2DMapCoor(ShipMapLoader::dpartCoor(local, World::mapSize, r.blocksMoveVector));
      }
  }
  if (IS_Form_StationCenter)
    if (MainSubmarine* sub = MainSubmarine::instance.get())
      sub->placeAt(FromShip_Position, FromShip_EulerAngle);
  r.IS_MainSubmarine_initialized_Finish = true;
}

void Pooler::fillShipArea() { ShipArea::fillShipArea(*blocksEngine, run().outsideArea); }

// Walks shipRect2 with exclusive upper ends: x = 10 and with = 4 visit columns 10 to 13. The local
// reference keeps a block alive while its hook runs, but frameArr holds weak references, so its
// entries can expire and must be locked before use.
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
  ShipArea::initCargoArea(*blocksEngine, run().outsideArea, shipRect2, run().cargoArea, cargoCoors);
}

// The save hooks are functions that run at save time, so they deliver the parked ships and areas
// as they are then, not as loaded here.
void Pooler::loadPoolerData() {
  Station::loadStations();
  PoolerRun& r = run();
  // Without parked ships at sea (not a career, no template) the save keeps the stored list.
  if (ShipPreload::loadWorldShipInfo()) r.careerSave.parkedShips = [] { return ShipPreload::entries(); };
  // A scene without the manager has no regions: the stored records stay as they are.
  if (AreaManager::instance) r.careerSave.saveAreas = [] { AreaManager::saveWorldAreaInfo(); };
}

void Pooler::startAiSequence() {
  if (!GameSetting::isCreateAi) return;
  WaveMono* banner = waveMono.get();
  if (!banner) {
    Log::input().warn("AI boats: no wave banner \"Canvas/wave\"; no waves");
    return;
  }
  // The listener holds a handle and not this, so a banner that finishes after the controller is
  // gone calls nothing.
  engine::Handle<Pooler> self(this);
  banner->setShowFinishedListener([self] {
    if (Pooler* pooler = self.get()) pooler->onWaveMoveEnd();
  });
}

// Setting isStartBattle arms entrnNextWave, which clears it and restarts the banner; the banner's
// end leads back here.
void Pooler::onWaveMoveEnd() {
  AISubMono::createAi(run().wave);
  run().isStartBattle = true;
}

// The flag lets one call through per wave. With wave 1 in battle, the first call moves to wave 2
// and shows the banner; a second call before that banner ends returns at once, so wave 3 is not
// reached early.
void Pooler::entrnNextWave() {
  PoolerRun& r = run();
  if (!r.isStartBattle) return;  // this wave has been announced already
  r.isStartBattle = false;
  ++r.wave;
  if (WaveMono* banner = waveMono.get()) banner->startShow(r.wave);
}

engine::Routine Pooler::FirstFrameLoad() {
  co_await engine::nextFrame();
  // A career entry was already placed at its saved pose by loadDpartsMap; the spawn pose would
  // overwrite it.
  if (IS_Form_StationCenter) co_return;
  if (MainSubmarine* sub = MainSubmarine::instance.get())
    sub->placeAt(ISecretLoad::spwans[0], ISecretLoad::spwans[1]);
}

void Pooler::startUpdataThread() {
  // Set before the worker exists, because a worker that finds the flag cleared ends.
  run().isRunThread = true;
  updataThread = std::make_unique<GridWorker>(*blocksEngine);
}

// Can be called repeatedly and before awake: a missing run or worker is skipped. It clears the
// flag through its own seaRun_ and not through run(), so the current run is not looked up during
// teardown.
void Pooler::stopUpdataThread() {
  if (seaRun_) seaRun_->pooler.isRunThread = false;
  if (updataThread) {
    updataThread->stop();
    updataThread.reset();
  }
}

void Pooler::onDestroy() {
  stopUpdataThread();
  frameArr.clear();
  // Cleared only while it still points here, so a controller that has since taken the place stays
  // registered.
  if (instance.get() == this) instance = {};
}

void Pooler::onApplicationQuit() { stopUpdataThread(); }

// Without the map object the cell's local position is returned unchanged, as if the map sat at the
// origin with no rotation or scale.
glm::vec3 Pooler::cellWorldPosition(IPoint coor) const {
  const glm::vec3 local = coor.mapIPoint2WordVector(World::mapSize, 0.0f);
  const engine::Transform* map = mapTransform_.get();
  return map ? map->transformPoint(local) : local;
}

}  // namespace game
