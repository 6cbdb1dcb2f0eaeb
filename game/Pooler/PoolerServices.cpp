// The ship services: pools, ammunition and cargo scans, recovery, sounds, counters and views.
#include "game/Pooler/PoolerServices.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Resources.h"
#include "engine/render/Shader.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/Machines/Power/ElectricPool.h"
#include "game/Blocks/Machines/Signal/Searchlight.h"
#include "game/Blocks/Machines/Signal/Wireless.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "game/Pooler/2D/PoolBlockParams.h"
#include "game/Pooler/2D/WaterBackGround.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Career/AreaManager.h"
#include "game/Pooler/Career/Station.h"
#include "game/Pooler/Gui/BlockProgress.h"
#include "game/Pooler/HsvColor.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {

constexpr const char* kTorpedpTemplate = "Prefabs/Pooler/torpedp";
// playMatelCrashSound() picks an index with a literal 3, so a change in the number of clips must
// be made there too.
constexpr const char* kCrashClips[] = {"sounds/matelcrash01", "sounds/matelcrash02", "sounds/matelcrash03"};

float random01() {
  // Static, so the generator is seeded once, on the first call, and later calls continue the same
  // sequence.
  static std::mt19937 rng{std::random_device{}()};
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng);
}

}  // namespace

// Returns true only if fn stopped the scan; a missing grid and a scan that ran to its end both
// give false. Cells are visited column by column, so a search takes the match with the lowest x,
// then the lowest y. Callers that want every block return false from fn.
template <class Fn>
bool PoolerServices::scanShip(Fn&& fn) const {
  const BlocksEngine* grid = run_.grid.get();
  if (!grid) return false;
  const IRect& r = pooler_.shipRect2;
  const IPoint size = grid->getMapSize();
  // The rectangle's maximum corner is exclusive: the scan ends 2 short of it, inclusive.
  const int x0 = std::max(0, r.x - 3), x1 = std::min(size.x - 1, r.x + r.with - 2);
  // For example, a rectangle with y 10 and height 5 is scanned from 7 to 13, and one with y 1
  // starts at 0 because of the clamp.
  const int y0 = std::max(0, r.y - 3), y1 = std::min(size.y - 1, r.y + r.height - 2);
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y)
      if (Block* b = grid->getBlock(x, y); b && fn(*b)) return true;
  return false;
}

// ---- electricity ----

ElectricPool* PoolerServices::electricPool() { return &run_.electricPool; }

void PoolerServices::refreshElectricMeter() {
  // Capacity and stored charge come from one reading, so their difference is consistent.
  // getCanChargeElectric() works on these copies and is only as fresh as the last refresh.
  const ElectricPool::Meter m = run_.electricPool.meter();
  meterCapacity_ = m.capacity;
  meterStored_ = m.stored;
}

float PoolerServices::requireElectric(Block& taker, float require) {
  const float got = run_.electricPool.requireElectric(&taker, require);
  // The refresh has to follow the withdrawal and precede the HUD call, or the HUD would be given
  // the charge from before it.
  refreshElectricMeter();
  if (PoolerUI* ui = pooler_.poolerUI.get()) ui->updateElectric(meterStored_);
  return got;
}

void PoolerServices::chargeElectric(Block& generator, float charge) {
  run_.electricPool.chargeElectric(&generator, charge);
  refreshElectricMeter();
  if (PoolerUI* ui = pooler_.poolerUI.get()) ui->updateElectric(meterStored_);
}

IDockStation* PoolerServices::satyStation() {
  const StationRun& s = run_.stations;
  // The docked flag decides: a station handle that is still set is not returned while the flag is
  // off.
  return s.isSatyInStation ? s.satyStation.get() : nullptr;
}

float PoolerServices::freeElectricRoom() {
  // Blocks may have changed the pool since the last reading, so the copies are renewed before the
  // subtraction.
  refreshElectricMeter();
  return getCanChargeElectric();
}

float PoolerServices::chargeElectricFromStation(float offered) {
  // The pool returns what it could not take, and null stands in for the generator block. Offered
  // 10 with 4 left over, the batteries took 6; the max keeps the result from going below 0.
  const float left = run_.electricPool.chargeElectric(nullptr, offered);
  refreshElectricMeter();
  if (PoolerUI* ui = pooler_.poolerUI.get()) ui->updateElectric(meterStored_);
  return std::max(offered - left, 0.0f);
}

void PoolerServices::requestMaxElectricRecount() {
  refreshElectricMeter();
  // Sends the capacity along with the charge, whereas the charge and discharge calls update the
  // stored value alone.
  if (PoolerUI* ui = pooler_.poolerUI.get()) ui->updateMaxElectric(meterCapacity_, meterStored_);
}

// ---- air ----

float PoolerServices::requireAir(float require) {
  // Written as a negated comparison so that NaN is turned away together with zero and negative
  // requests.
  if (!(require > 0.0f)) return 0.0f;
  const BlocksEngine* grid = run_.grid.get();
  const AreaGrid& outsideArea = run_.pooler.outsideArea;
  if (!grid || outsideArea.empty()) return 0.0f;
  const IRect& r = pooler_.shipRect2;
  float taken = 0.0f;
  // Each store is asked only for what is still missing: for a request of 10, if the first gives 4,
  // the next is asked for 6. The result can be less than the request when the stores run out. This
  // walks the exact ship rectangle, not the wider area of scanShip().
  for (int x = r.x; x < r.x + r.with && taken < require; ++x)
    for (int y = r.y; y < r.y + r.height && taken < require; ++y) {
      if (outsideArea.get(x, y, FarOutside) != Inside) continue;
      Block* b = grid->getBlock(x, y);
      if (b && b->getCanStoreAir() > 0 && b->getStoreAir() > 0) taken += b->requireAir(require - taken);
    }
  if (PoolerUI* ui = pooler_.poolerUI.get()) ui->refreshAirMeter();
  return taken;
}

void PoolerServices::chargeAir(float charge) {
  const BlocksEngine* grid = run_.grid.get();
  const AreaGrid& outsideArea = run_.pooler.outsideArea;
  if (!grid || outsideArea.empty()) return;
  const IRect& r = pooler_.shipRect2;
  // chargeAir() on a block returns what did not fit, and that remainder goes on to the next store.
  // Whatever is left after the last one is dropped, as the caller gets no result.
  for (int x = r.x; x < r.x + r.with && charge > 0; ++x)
    for (int y = r.y; y < r.y + r.height && charge > 0; ++y) {
      if (outsideArea.at(x, y) != Inside) continue;
      Block* block = grid->getBlock(x, y);
      if (block && block->getCanStoreAir() > 0) charge = block->chargeAir(charge);
    }
  if (PoolerUI* ui = pooler_.poolerUI.get()) ui->refreshAirMeter();
}

// ---- the grid's questions ----

int PoolerServices::getOutsideAreaTag(IPoint coor) const {
  return run_.pooler.outsideArea.get(coor.x, coor.y, FarOutside);
}

int PoolerServices::getCargoAreaTag(IPoint coor) const {
  return run_.pooler.cargoArea.get(coor.x, coor.y, 0);
}

float PoolerServices::temperatureDiff() const {
  const PoolBlockParams* params = PoolBlockParams::instance.get();
  // Without scene parameters a difference of 5 is used, so callers need no check of their own.
  return params ? params->temperature_diff : 5.0f;
}

void PoolerServices::decCollectedScientificLayeredByName(const std::string& name, int layered, int csId) {
  AreaManager::DecCollectedScientificLayeredByName(run_.areas, name, layered, csId);
}

// ---- ammunition and firing ----

bool PoolerServices::takeOneTorpedp(Block& taker) {
  // The block's own answer ends the scan, so at most one torpedo is taken, from the first block
  // that gives one. The deletion test comes first so that a block on its way out is not asked at
  // all.
  return scanShip([&](Block& b) { return !b.isNeedDelete() && b.giveOneTorpedp(&taker); });
}

bool PoolerServices::takeOneShell(Block& taker) {
  BlocksEngine* grid = run_.grid.get();
  // The grid is dereferenced only inside the callback, which scanShip() does not call when there
  // is no grid.
  return scanShip([&](Block& b) { return !b.isNeedDelete() && b.giveOneShell(*grid, &taker); });
}

bool PoolerServices::takeOneDepthCharge(Block& taker) {
  BlocksEngine* grid = run_.grid.get();
  return scanShip([&](Block& b) { return !b.isNeedDelete() && b.giveOneDepthCharge(*grid, &taker); });
}

int PoolerServices::fireWeapon() const { return pooler_.fireWeapon; }

float PoolerServices::mainSubmarineDeep() const { return run_.mainSubmarine.deep; }

void PoolerServices::fireOneTorpedp(Block& tube, float targetAngle, float x, float y, float z, float deep) {
  fireOneTorpedp(tube, targetAngle, glm::vec3(x, y, z), deep);
}

// The position serves only the 2D picture, made by the run's callback if one is set, else from the
// template if its file exists. The angle and depth go to MainSubmarine, which is told of the
// launch even when no picture could be made.
void PoolerServices::fireOneTorpedp(Block& /*firer*/, float targetAngle, glm::vec3 firePos, float deep) {
  if (const auto& make2DTorpedp = run_.pooler.make2DTorpedp) {
    make2DTorpedp(firePos);
  } else if (!engine::Resources::fileFor(kTorpedpTemplate, engine::ResourceKind::Json).empty()) {
    engine::GameObject* map = engine::Runtime::current().findObject("2D Builder Map");
    if (engine::GameObject* t = engine::instantiate(kTorpedpTemplate, map))
      t->transform()->setLocalPosition(firePos);
  }
  MainSubmarine::addTorpedp(targetAngle, deep);
}

void PoolerServices::changeFireWeapon(int fireWeapon) {
  pooler_.fireWeapon = fireWeapon;
  if (PoolerUI* ui = pooler_.poolerUI.get()) ui->changeFireImageWeapon(fireWeapon);
}

// ---- cargo ----

bool PoolerServices::addCargo(const Block& blockStatic) {
  BlocksEngine* grid = run_.grid.get();
  if (!grid) return false;
  // The order of cargoCoors decides which free cell is filled first. False means there is no grid
  // or no air cell left in the hold.
  for (IPoint c : pooler_.cargoCoors)
    if (const Block* b = grid->getBlock(c); b && b->isAir()) {
      grid->createBlock(c, blockStatic, false);
      return true;
    }
  return false;
}

// Moves the given block itself into the hold, where addCargo() creates a new one from a template.
bool PoolerServices::depositCargo(Block& cargoBlock) {
  BlocksEngine* grid = run_.grid.get();
  if (!grid) return false;
  for (IPoint c : pooler_.cargoCoors)
    if (const Block* b = grid->getBlock(c); b && b->isAir()) {
      cargoBlock.moveTo(c);  // a block waiting for deletion stays put
      return true;
    }
  return false;
}

bool PoolerServices::getCargos(const std::vector<const Block*>& blocksStatic, const std::vector<int>& counts,
                               std::vector<IPoint>& coors, bool remove) {
  // Cleared before any check, so a caller that gets false is left with an empty list and not with
  // cells from an earlier call.
  coors.clear();
  BlocksEngine* grid = run_.grid.get();
  const std::vector<IPoint>& cells = pooler_.cargoCoors;
  if (!grid || blocksStatic.size() != counts.size()) return false;
  // Summed in a wider type so that large counts cannot overflow, with negative counts taken as 0.
  // Asking for more blocks than the hold has cells fails here without a search.
  long long total = 0;
  for (int n : counts) total += std::max(0, n);
  if (total > static_cast<long long>(cells.size())) return false;
  std::vector<IPoint> found;
  for (size_t i = 0; i < blocksStatic.size(); ++i) {
    int got = 0;
    for (IPoint c : cells) {
      // A count of 0 or less is met at once and adds no cell. A null entry in blocksStatic matches
      // nothing, so it fails the request if its count is positive.
      if (got >= counts[i]) break;
      const Block* b = grid->getBlock(c);
      if (b && blocksStatic[i] && !b->isNeedDelete() && b->equalBlock(*blocksStatic[i])) {
        found.push_back(c);
        ++got;
      }
    }
    if (got < counts[i]) return false;
  }
  // Removal waits until every entry has been met. With counts 2 and 1, a missing third block
  // returns false above and the two already found stay in the hold.
  if (remove)
    for (IPoint c : found) grid->removeBlock(c);
  coors = std::move(found);
  return true;
}

// ---- recovery ----

std::vector<int> PoolerServices::getRecoveryShipBlocks() const {
  const BlocksManager* registry = pooler_.blocksManager;
  // Indexed by block id. Without a registry the list is empty, and the bounds test below then
  // rejects every block.
  std::vector<int> counts(registry ? static_cast<size_t>(registry->getIdStack()) : 0, 0);
  scanShip([&](Block& b) {
    const int tag = b.isCanStoreInWarehouse();
    // A negative id becomes a huge unsigned number here, so the single upper bound test covers it
    // too.
    const auto id = static_cast<size_t>(b.getId());
    if (!b.isNeedDelete() && (tag == 1 || tag == 2) && id < counts.size()) ++counts[id];
    return false;
  });
  return counts;
}

float PoolerServices::recoveryBlocksScientific() {
  float sum = 0;
  scanShip([&](Block& b) {
    auto* solid = dynamic_cast<SolidBlock*>(&b);
    if (solid && solid->isCanCollectScientific() && !b.isNeedDelete()) {
      sum += solid->getCollectedScientific();
      // Resetting in the same pass keeps a second recovery from counting the same samples again.
      // Pooler::savePoolerData() relies on the total below being updated before it adds it to the
      // career's stored science.
      solid->resetCollectedScientific();
    }
    return false;
  });
  pooler_.collectedScientific += sum;
  return sum;
}

// ---- sounds ----

engine::AudioSource* PoolerServices::effectsSource() {
  // Created on first use and again if the handle no longer resolves. The result is null only when
  // there is no scene object or the component could not be added.
  if (!effects_.get())
    if (engine::GameObject* o = pooler_.gameObject()) effects_ = o->addComponent<engine::AudioSource>();
  return effects_.get();
}

engine::AudioSource* PoolerServices::musicSource() {
  if (!music_.get()) {
    engine::GameObject* camera = engine::Runtime::current().findObject("Main Camera");
    if (!camera) camera = pooler_.gameObject();
    if (camera) {
      // A source already on the object is reused, so muting acts on that one instead of on a new,
      // silent one.
      engine::AudioSource* s = camera->getComponent<engine::AudioSource>();
      music_ = s ? s : camera->addComponent<engine::AudioSource>();
    }
  }
  return music_.get();
}

void PoolerServices::playSound(std::shared_ptr<engine::AudioClip> clip, bool isMuteBgm) {
  engine::AudioSource* fx = effectsSource();
  // One effect plays at a time: a request made during another is dropped, not queued, and its mute
  // request goes with it.
  if (!fx || fx->isPlaying()) return;
  fx->setClip(std::move(clip));
  fx->setLoop(false);
  fx->play();
  if (isMuteBgm) muteBackGroundSound(true);
}

void PoolerServices::stopSound() {
  engine::AudioSource* fx = effectsSource();
  if (!fx || !fx->isPlaying()) return;
  fx->stop();
  muteBackGroundSound(false);
}

void PoolerServices::muteBackGroundSound(bool isMute) {
  if (engine::AudioSource* m = musicSource()) m->setMute(isMute);
}

void PoolerServices::playMatelCrashSound() {
  // Scales to 0..99 and takes the remainder: 0.5 gives 50, and 50 % 3 = 2 picks the third clip.
  const int k = static_cast<int>(random01() * 100) % 3;
  playSound(engine::AudioClips::load(kCrashClips[k]), false);
}

// ---- counters ----

void PoolerServices::decWirelessCount() { Wireless::decWirelessCount(*this); }

void PoolerServices::decSearchlightCount() { Searchlight::decSearchlightCount(); }

void PoolerServices::onLastWirelessLost() {
  RunSummary s;
  // The cast drops the fraction, so 12.9 seconds are shown as 12.
  s.seconds = static_cast<int>(engine::Time::time() - pooler_.startSecond);
  const SeaRun& run = run_;
  s.maxDeep = static_cast<int>(run.mainSubmarine.maxDeep);
  s.wave = run.pooler.wave;
  if (const PoolerUI* ui = pooler_.poolerUI.get()) s.attackAiCount = ui->attackAiCount;
  // With a panel callback set, the summary goes there and the log line is skipped; without one the
  // log is the only trace of the run's end.
  if (run.pooler.showGameOver) return run.pooler.showGameOver(s);
  Log::input().info("the last radio is lost: the run is over after " + std::to_string(s.seconds) + " s");
}

// ---- views ----

glm::vec4 PoolerServices::getHeatColor(float t) const {
  // Squeezes any temperature into 0..1 so the hue stays bounded. At t = 0 the curve is 0.5 and the
  // hue 0.68; at 400 it is about 0.731 and the hue about 0.37; very hot blocks approach 0.015.
  const float sigmoid = 1.0f / (1.0f + std::exp(-t / 400.0f));
  return hsvToRgb((sigmoid - 0.5f) * -1.33f + 0.68f, 1.0f, 1.0f);
}

void PoolerServices::setAdvTerrainSonarOpen(bool open) {
  int& state = pooler_.m_Open_TerrainAdvSonar;
  // Any state other than 1 counts as closed. A call that changes nothing returns here, so the
  // shader global is written only on a real switch.
  if ((state == 1) == open) return;
  state = open ? 1 : 0;
  engine::Shader::setGlobalVector("_OpenSonar", {open ? 1.0f : 0.0f, 0, 0, 0});
}

float PoolerServices::shotPredictorData() const { return run_.pooler.shotPredictorData; }

bool PoolerServices::isOpenAdvTerrainSonar() const { return pooler_.m_Open_TerrainAdvSonar == 1; }

void PoolerServices::changeMode(int mode) {
  // Static, so it reaches the run through Pooler::run() and not through run_. The mode is stored
  // even when there is no label; for mode 2 the label joins the texts found under "mode" and
  // "mode2".
  Pooler::run().POOLER_MODE = mode;
  if (engine::ui::Text* text = Pooler::run().modeText.get())
    text->setText(ILang::get("mode", "menu") + ILang::get("mode" + std::to_string(mode), "menu"));
}

// ---- the submarine body ----

float PoolerServices::submarineSpeed() const { return run_.mainSubmarine.speed; }

int PoolerServices::submarineForward() const { return run_.mainSubmarine.forward; }

bool PoolerServices::isAboveSeaLine(IPoint coor) const {
  const SeaRun& run = run_;
  // The cell position is turned by the map's rotation before the comparison, so with the ship
  // tilted two cells of one row can differ. A cell exactly at the water level is not above it.
  return (run.pooler.blocksMapQuaternion * pooler_.cellWorldPosition(coor)).y > run.water.waterLevelY;
}

void PoolerServices::addForwardForceBlock(const std::shared_ptr<Block>& block) {
  // The list shares ownership, so a block stays alive while its entry is there. Nothing checks for
  // duplicates: adding a block twice enters it twice.
  run_.mainSubmarine.forwardForceBlocks.push_back(block);
}

void PoolerServices::removeForwardForceBlock(const Block& block) {
  MainSubmarine::removeForceBlock(run_.mainSubmarine.forwardForceBlocks, block);
}

void PoolerServices::addSideForceBlock(const std::shared_ptr<Block>& block) {
  run_.mainSubmarine.sideForceBlocks.push_back(block);
}

void PoolerServices::removeSideForceBlock(const Block& block) {
  MainSubmarine::removeForceBlock(run_.mainSubmarine.sideForceBlocks, block);
}

bool PoolerServices::isLightButtonOn() const {
  const PoolerUI* ui = pooler_.poolerUI.get();
  // Without a HUD the light counts as off.
  return ui && ui->isLightButtonOn();
}

void PoolerServices::setBlockProgress(float fraction) {
  if (BlockProgress* bar = BlockProgress::instance.get()) bar->setValue(fraction);
}

void PoolerServices::setLightLevel(int level) { run_.mainSubmarine.lightLevel = level; }

}  // namespace game
