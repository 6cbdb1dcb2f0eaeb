// Stations at sea: loading and saving the world's stations, the life cycle, the dock test,
// charging and thumbnails.
#include "game/Pooler/Career/Station.h"

#include <algorithm>
#include <filesystem>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Blocks/BlocksManager.h"
#include "game/GamePath.h"
#include "game/Pooler/3D/IPreload.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/PoolerShotCamera.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Career/Place3DItem.h"
#include "game/Pooler/Career/StationComponent.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerServices.h"
#include "game/Stations/StationsManager.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

// Id of the main station that takes the counts handed over by a builder launch; empty when no
// launch applies. loadRemaindeCargo() sets it, and a save or a career clear drops it.
std::optional<int> Station::launchCargoMainId;

namespace {

// Offset from the station to the thumbnail camera, and the camera's angles; awake() copies both
// into each station.
const glm::vec3 kShotPosition{-0.3755884f, 23.37269f, 25.64762f};
const glm::vec3 kShotEulerAngle{43.18f, 179.456f, 0.0f};

// The comma expression makes the registration part of a static initializer, so the clear is
// registered once and not per station.
const bool careerClearRegistered =
    (ISecretLoad::addCareerClear([] { Station::launchCargoMainId.reset(); }), true);

int blockCount() { return BlocksManager::get().getIdStack(); }

// The remainder-cargo file of a launch: entry i is the member after "count" at position i + 1.
std::vector<int> readRemaindeCargoFile(const std::string& path, int size) {
  // Starts with a zero for each block, so whatever the file lacks or cannot supply stays at zero.
  std::vector<int> counts(static_cast<size_t>(std::max(size, 0)), 0);
  std::optional<std::string> text = IUtils::readFromTxt(path);
  engine::JsonRead read = text ? engine::readJson(*text, FileLimits::career) : engine::JsonRead{};
  if (!read || !read.json->is_object()) {
    Log::input().warn("remainder cargo file " + path + " is not readable; the stock is empty");
    return counts;
  }
  const Json& j = *read.json;
  // The smaller of the file's count and the registry's size bounds the index below. For
  // {"count":2,"a":5,"b":-3,"c":9} and a size of 10, entry 0 becomes 5, entry 1 becomes 0, and the
  // loop ends at "c". A count of 0 or less takes nothing.
  const int n = std::min(IUtils::getJsonValue2Int(j, "count", 0), size);
  int position = 0;
  for (auto it = j.begin(); it != j.end(); ++it, ++position) {
    if (position == 0) continue;
    if (position - 1 >= n) break;
    const std::optional<std::string> v = IUtils::valueText(*it);
    const std::optional<int> count = v ? IUtils::parseInt(*v) : std::nullopt;
    // Text that is no integer and negative numbers both become 0, so the stock never starts below
    // zero.
    counts[static_cast<size_t>(position - 1)] = std::max(count.value_or(0), 0);
  }
  return counts;
}

}  // namespace

// ---- life at sea ----

void Station::awake() {
  (void)careerClearRegistered;
  shotPosition = kShotPosition;
  shotEulerAngle = kShotEulerAngle;
  blocksManager = &BlocksManager::get();
  soildCount = liquidCount = 0;
  storePower = 0;
  // One counter per block id; OnPreloadInstance() leaves these zeros in place when the station has
  // no cargo file.
  cargoCounts.assign(static_cast<size_t>(blockCount()), 0);
}

// The default station joins at start, when the run the controller made at its creation exists
// whatever the scene's object order.
void Station::start() {
  if (isDefaultExit) joinStations();
  stationInfo = StationInfo(*this);
  prepareTap();
}

// Returns the language key of the reason, or null when the station may be deleted.
const char* Station::deleteRefusal() const {
  if (isDefaultExit) return kDefaultNotDeletedKey;
  // The world's spawn and the builder's stock are the main station's.
  if (m_isMainStation) return kMainNotDeletedKey;
  return nullptr;
}

void Station::addModifyTool() {
  auto* tool = gameObject()->addComponent<Modify3DItem>();
  tool->setStation(this);
  // A station is turned, raised and lowered where it stands, not dragged.
  tool->setIsCanMove(false);
}

void Station::destroyTapped() {
  // Component objects are destroyed one by one, not left to the destruction of the station's own
  // object; those already gone are skipped.
  for (const auto& c : stationComponents)
    if (StationComponent* component = c.get()) engine::destroy(component->gameObject());
  stationComponents.clear();
  engine::destroy(gameObject());
}

// May be called repeatedly: defaultStation() can list the default station before its own start()
// does, and a second entry would make the save write it twice.
void Station::joinStations() {
  auto& list = run().stations;
  if (std::none_of(list.begin(), list.end(),
                   [this](const engine::Handle<Station>& s) { return s.get() == this; }))
    list.emplace_back(this);
}

Station* Station::defaultStation() {
  for (const auto& s : run().stations)
    if (Station* station = s.get(); station && station->isDefaultExit) return station;
  // The controller may start before the default station does.
  if (engine::GameObject* gen = engine::Runtime::current().findObject(kRuntimeGen))
    for (Station* station : gen->getComponentsInChildren<Station>(true))
      if (station->isDefaultExit) {
        // Listed here at once, so the next call finds it in the loop above without searching the
        // scene.
        station->joinStations();
        return station;
      }
  return nullptr;
}

// Clears each shared reference to this station. Handles that are already dead are dropped in the
// same pass.
void Station::onDestroy() {
  StationRun& r = run();
  std::erase_if(r.stations, [this](const engine::Handle<Station>& s) { return !s.get() || s.get() == this; });
  // The depositor and extractor must not trade with a station that is gone.
  if (r.satyStation.get() == this || !r.satyStation.get()) {
    r.satyStation = nullptr;
    r.isSatyInStation = false;
    r.isSatyInStationCount = 0;
  }
  if (r.mainStation.get() == this) r.mainStation = nullptr;
}

void Station::update() {
  // Counts down before the dock test, so a station in range sets the counter back to its full
  // value in the same update.
  countDownDocked();
  const MainSubmarine* sub = MainSubmarine::instance.get();
  if (!sub || !dockTest(sub->transform()->position(), MainSubmarine::run().isRunSurface)) return;
  if (!chargePower) return;
  PoolerServices* services = SeaRun::current().services.get();
  // Charging stays switched on when the services are absent and resumes once they are there.
  if (!services) return;
  chargeStep(services->freeElectricRoom(),
             [services](float p) { return services->chargeElectricFromStation(p); });
}

// Docking needs the submarine at the surface and closer than kDockDistance. Success renews the
// shared docked state; if two stations are in range, the one tested last holds satyStation.
bool Station::dockTest(glm::vec3 submarinePosition, bool isRunSurface) {
  if (!isRunSurface || !(glm::distance(submarinePosition, transform()->position()) < kDockDistance))
    return false;
  StationRun& r = run();
  r.satyStation = this;
  r.isSatyInStation = true;
  r.isSatyInStationCount = kDockedFrames;
  return true;
}

// The counter is shared by all stations but each one's update() calls this. The stored frame
// number lets only the first call of a frame count; with three stations it would otherwise run out
// three times as fast.
void Station::countDownDocked() {
  StationRun& r = run();
  const int frame = engine::Time::frameCount();
  if (r.dockCountdownFrame == frame) return;
  r.dockCountdownFrame = frame;
  // The docked state thus outlasts the last successful test by kDockedFrames, which bridges short
  // gaps. satyStation itself is kept when the flag falls.
  if (r.isSatyInStationCount > 0 && --r.isSatyInStationCount == 0) r.isSatyInStation = false;
}

// Moves one frame's worth of power through give, which returns how much was taken. With 2 stored,
// room for 10 and a kChargePerFrame of at least 2, 2 are offered; if 1.5 are taken, 0.5 stays and
// charging goes on.
void Station::chargeStep(float freeRoom, const std::function<float(float)>& give) {
  if (!chargePower) return;
  // Room of 0.1 or less counts as full and switches charging off, so a tiny remainder does not
  // keep it running.
  if (!(freeRoom > 0.1f)) {
    chargePower = false;
    return;
  }
  const float offered = std::min({kChargePerFrame, storePower, freeRoom});
  // The answer is held between 0 and the offer, so the store can neither grow nor lose more than
  // was offered.
  const float taken = offered > 0.0f ? std::clamp(give(offered), 0.0f, offered) : 0.0f;
  decPower(taken);
  if (!(storePower > 0.0f)) {
    storePower = 0;
    chargePower = false;
  }
}

// ---- power ----

float Station::addPower(float power) {
  const float sum = storePower + power;
  storePower = std::clamp(sum, 0.0f, static_cast<float>(std::max(canStorePower, 0)));
  return sum - storePower;
}

void Station::decPower(float power) { storePower = std::max(storePower - power, 0.0f); }

// Keeps the flag and run().mainStation in step, with one main station at most: naming a new one
// takes the flag from the previous one. Passing false clears the shared reference only if it
// points to this station.
void Station::setMainStation(bool isMain) {
  m_isMainStation = isMain;
  if (!isMain) {
    if (run().mainStation.get() == this) run().mainStation = nullptr;
    return;
  }
  if (Station* previous = run().mainStation.get(); previous && previous != this)
    previous->m_isMainStation = false;
  run().mainStation = this;
}

// Returns position first, then Euler angles. The first component with a spawn wins; the station's
// own spawn gives a position with zero rotation, and with neither both are zero.
std::array<glm::vec3, 2> Station::getSpawnPosition() const {
  for (const auto& c : stationComponents)
    if (const StationComponent* component = c.get())
      if (const engine::Transform* t = component->getSpawn()) return {t->position(), t->eulerAngles()};
  if (const engine::Transform* t = spawn.get()) return {t->position(), glm::vec3(0.0f)};
  return {glm::vec3(0.0f), glm::vec3(0.0f)};
}

void Station::setThumbnailPath() { thumbnailPath = StationInfo::thumbnailPathOf(id); }

// ---- life cycle ----

void Station::OnFirstInstance() {
  id = 0;
  name = ILang::get("station") + " 1";
  setThumbnailPath();
  setMainStation(true);
  addStore(kBaseSoild, kBaseLiquid, 0);
  cargoCounts = loadRemaindeCargo(id, false);
  updateStoreCount();
}

// Fills a station from its saved entry. Identity comes first, since the main-station test, the
// cargo file name and the thumbnail path all depend on the id.
void Station::OnPreloadInstance(const StationRecord& entry) {
  isDefaultExit = entry.isDefaultExit;
  name = entry.name;
  id = entry.id;
  setMainStation(id == ISecretLoad::mainStationId);
  const std::string cargoFile = ISecretLoad::StringMD5("cargo" + std::to_string(id));
  if (ISecretLoad::isFileExit(cargoFile)) {
    CargoRecord cargo = ISecretLoad::loadCargo(id, blockCount());
    storePower = cargo.powerCount;
    // The main station's counts may come from a builder launch instead of the save; the others
    // take the saved ones. Power comes from the save in both cases.
    cargoCounts = m_isMainStation ? loadRemaindeCargo(id, true) : std::move(cargo.cargoCounts);
    updateStoreCount();
  }
  addStore(kBaseSoild, kBaseLiquid, 0);
  // The default station keeps its list, as its scene components are not rebuilt from the records.
  if (!isDefaultExit) stationComponents.clear();
  StationsManager& table = StationsManager::getInstance();
  for (const StationComponentRecord& record : entry.components) {
    if (record.isDefaultExit) continue;  // part of the scene
    const ComponentInfo* info = table.get(record.componentId);
    StationComponent* component = info ? info->instanceComponet() : nullptr;
    if (!component) {
      Log::input().warn("station " + std::to_string(id) + ": component " +
                        std::to_string(record.componentId) + " cannot be built; left out");
      continue;
    }
    // The type's data is set before the saved state is loaded on top of it.
    component->initialized(*info);
    component->onLoad(*this, record);
    stationComponents.emplace_back(component);
  }
  // The default station is left out because start() or defaultStation() lists it.
  if (!isDefaultExit) joinStations();
  // Has to follow the component loop, because a component can supply the spawn.
  if (m_isMainStation && !Pooler::IS_Form_StationCenter) {
    ISecretLoad::spwans = getSpawnPosition();
    engine::startRoutine(this, moveSubmarineToSpawn());
  }
  setThumbnailPath();
}

// Waits one frame and only then looks up the submarine; if there is none, nothing is moved.
engine::Routine Station::moveSubmarineToSpawn() {
  co_await engine::nextFrame();
  if (MainSubmarine* sub = MainSubmarine::instance.get())
    sub->placeAt(ISecretLoad::spwans[0], ISecretLoad::spwans[1]);
}

void Station::setIsNewPlace() {
  IsNewPlace = true;
  addStore(kBaseSoild, kBaseLiquid, 0);
}

// One above the highest id in use, so gaps are not filled: 0 and 2 listed with 5 waiting give 6,
// and an empty world gives 0. Waiting stations must count, or a new one could share its cargo file
// name with one that is not built yet.
int Station::nextStationId() {
  int highest = -1;
  for (const auto& s : run().stations)
    if (const Station* station = s.get()) highest = std::max(highest, station->id);
  for (const StationRun::Waiting& w : run().waiting) highest = std::max(highest, w.entry.id);
  return highest + 1;
}

void Station::OnPlaceFinish() {
  // Taken before joinStations(), so the station's previous id does not count towards the new one.
  // The name and the thumbnail path then follow from it.
  id = nextStationId();
  name = "station " + std::to_string(id);
  joinStations();
  m_isMainStation = false;
  setThumbnailPath();
  cargoCounts.assign(static_cast<size_t>(blockCount()), 0);
  updateStoreCount();
  stationComponents.clear();
}

// Chooses the main station's stock from three sources: the counts of a builder launch, the saved
// cargo, or the builder's current counts in a new world.
std::vector<int> Station::loadRemaindeCargo(int mainId, bool savedWorld) {
  const int size = blockCount();
  std::vector<int>& handed = Pooler::mainStationRemaindeCargoCounts;
  const std::string file = GamePath::cacheFolder + kRemaindeCargoFile;
  std::error_code ec;
  // The file is written by a builder launch just before it loads the sea: read once, then gone,
  // so a later entry never takes an older launch's counts.
  if (std::filesystem::is_regular_file(file, ec)) {
    // Counts already in memory are preferred and the file is then not parsed, but it is removed
    // either way.
    if (handed.empty()) handed = readRemaindeCargoFile(file, size);
    std::filesystem::remove(file, ec);
    launchCargoMainId = mainId;
  }
  // Launch counts belong to one main station. If they were taken for station 0 and station 2 asks,
  // the id is dropped and station 2 gets its saved cargo.
  if (Pooler::IS_Form_StationCenter || (launchCargoMainId && *launchCargoMainId != mainId))
    launchCargoMainId.reset();
  std::vector<int> counts;
  if (launchCargoMainId) {
    counts = handed;
  } else if (savedWorld) {
    counts = ISecretLoad::loadCargo(mainId, size).cargoCounts;
  } else {
    counts = BlocksManager::get().getRemaindeCargoCounts();
  }
  // Fits the counts to the current registry: new blocks start at 0, and entries beyond its size
  // are cut off.
  counts.resize(static_cast<size_t>(size), 0);
  return counts;
}

void Station::loadStations() {
  StationRun& r = run();
  Station* first = defaultStation();
  // Without its default station the scene is no career sea: the save leaves the stored
  // stations as they are.
  if (!first) return Log::input().warn("stations: the scene has no default station; none are loaded");
  // The save hooks are installed only past the check above, which is what leaves the stored
  // stations untouched in a scene without a default station.
  CareerSave& save = SeaRun::current().pooler.careerSave;
  save.hasMainStation = [] { return run().mainStation.get() != nullptr; };
  save.saveStations = [] { saveStations(); };
  std::optional<StationsFile> file = ISecretLoad::loadStationsFile();
  // No file, a count of 0 or less and an empty list all mean a new world.
  if (!file || file->count <= 0 || file->stations.empty()) {
    first->OnFirstInstance();
    if (!Pooler::IS_Form_StationCenter) {
      ISecretLoad::spwans = first->getSpawnPosition();
      if (const MainSubmarine* sub = MainSubmarine::instance.get())
        Log::input().info("new world: the submarine is at " +
                          IUtils::vector3Serialize(sub->transform()->position()));
    }
    return;
  }
  engine::GameObject* parent = engine::Runtime::current().findObject(kRuntimeGen);
  const int blocks = blockCount();
  for (StationRecord& entry : file->stations) {
    // The default station already stands in the scene, so its entry is applied directly. The
    // others get a preload point and wait until it makes their station.
    if (entry.isDefaultExit) {
      first->OnPreloadInstance(entry);
      continue;
    }
    engine::GameObject* made = engine::instantiate(kPreloadTemplate, parent);
    IPreload* point = made ? made->getComponent<IPreload>() : nullptr;
    if (!point) {
      Log::input().warn("stations: no preload point template; station " + std::to_string(entry.id) +
                        " kept as saved");
      entry.cargo = ISecretLoad::loadCargo(entry.id, blocks);
      // A null point marks an entry that cannot be built in this run. It stays in the waiting list
      // so that saveStations() writes it back, with the cargo loaded just above.
      r.waiting.push_back({nullptr, std::move(entry)});
      continue;
    }
    made->transform()->setPosition(entry.pos);
    made->transform()->setEulerAngles(entry.rot);
    entry.cargo = ISecretLoad::loadCargo(entry.id, blocks);
    point->setInfo(Json{{"id", entry.id}, {"name", entry.name}});
    // Read before the entry is moved into the waiting list on the next line.
    const bool isMain = entry.id == ISecretLoad::mainStationId;
    r.waiting.push_back({point, std::move(entry)});
    point->OnInstanceFinish.addListener(
        [](IPreload& p, engine::GameObject* object) { OnInstanceFinish(p, object); });
    // The main station is built at once, not on approach. This comes after the push and the
    // listener, since OnInstanceFinish() looks the entry up by its point.
    if (isMain) point->instanceGameObject();
  }
}

// Takes the entry off the waiting list and applies it to the finished station, which then joins
// run().stations. A station is thus in one list or the other, so the save writes it once.
void Station::OnInstanceFinish(IPreload& point, engine::GameObject* object) {
  StationRun& r = run();
  auto it = std::find_if(r.waiting.begin(), r.waiting.end(),
                         [&](const StationRun::Waiting& w) { return w.point.get() == &point; });
  if (it == r.waiting.end()) return;
  // Moved out before the erase, which destroys the list element.
  StationRecord entry = std::move(it->entry);
  r.waiting.erase(it);
  Station* station = object ? object->getComponent<Station>() : nullptr;
  if (!station) {
    Log::input().warn("stations: the preload point made no station; station " + std::to_string(entry.id) +
                      " kept as saved");
    // Put back without a point, so the station is lost neither to the save nor to the id count.
    r.waiting.push_back({nullptr, std::move(entry)});
    return;
  }
  if (engine::GameObject* gen = engine::Runtime::current().findObject(kRuntimeGen))
    object->setParent(gen, true);
  station->OnPreloadInstance(entry);
}

// Takes a snapshot of the live station. Pose and spawn are read from the scene now, so turning or
// raising the station reaches the next save.
StationRecord Station::toRecord() const {
  StationRecord s;
  s.isDefaultExit = isDefaultExit;
  s.id = id;
  s.name = name;
  s.pos = transform()->position();
  s.rot = transform()->eulerAngles();
  for (const auto& c : stationComponents)
    if (const StationComponent* component = c.get()) s.components.push_back(component->onSave());
  s.cargo = {.powerCount = storePower, .cargoCounts = cargoCounts};
  s.isMainStation = m_isMainStation;
  const std::array<glm::vec3, 2> spawnPose = getSpawnPosition();
  s.spawnPosition = spawnPose[0];
  s.spawnRotation = spawnPose[1];
  return s;
}

// Writes live stations first, then the waiting ones from their entries, so stations that were not
// approached stay in the save.
void Station::saveStations() {
  StationRun& r = run();
  std::vector<StationRecord> records;
  for (const auto& s : r.stations)
    if (Station* station = s.get()) {
      records.push_back(station->toRecord());
      // A picture is taken only if there is no file yet; an existing one is not renewed here.
      if (!station->hasThumbnailFile()) station->createThumbnailImage();
    }
  for (const StationRun::Waiting& w : r.waiting) {
    StationRecord entry = w.entry;
    entry.isMainStation = false;  // the main station is always present
    records.push_back(std::move(entry));
  }
  ISecretLoad::saveStationsEntityInfo(records);
  // The save now holds the main station's counts: later entries take them.
  launchCargoMainId.reset();
}

// ---- thumbnails ----

bool Station::hasThumbnailFile() const {
  // With an error code, a path that cannot be checked counts as no file instead of throwing.
  std::error_code ec;
  return !thumbnailPath.empty() && std::filesystem::is_regular_file(thumbnailPath, ec);
}

std::shared_ptr<engine::Texture2D> Station::createThumbnailImage() {
  PoolerShotCamera* camera = PoolerShotCamera::instance.get();
  if (!camera || thumbnailPath.empty()) return nullptr;
  // The offset is added along the world axes, so the camera does not turn with the station. The
  // result is null without a camera or a path.
  return camera->shot(transform()->position() + shotPosition, shotEulerAngle, kThumbnailSize, thumbnailPath,
                      engine::Rect{0, 0, 500, 400});
}

void Station::updateThumbnailImage() {
  // A failed shot leaves the previous sprite in place.
  if (std::shared_ptr<engine::Texture2D> texture = createThumbnailImage())
    thumbnailSprite = std::make_shared<const engine::Sprite>(engine::Sprite::whole(texture));
}

// Tries the sprite in memory, then the saved picture, then a new shot, and keeps what it finds for
// later calls. The result is null if all three fail, and the next call tries again.
std::shared_ptr<const engine::Sprite> Station::getThumbnailSprite() {
  if (thumbnailSprite) return thumbnailSprite;
  if (hasThumbnailFile())
    if (std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::fromFile(thumbnailPath))
      return thumbnailSprite = std::make_shared<const engine::Sprite>(engine::Sprite::whole(texture));
  updateThumbnailImage();
  return thumbnailSprite;
}

}  // namespace game
