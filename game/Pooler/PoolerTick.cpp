// The sea scene's per-frame step and tick, the hand-over to the worker and the physics step's
// seabed height and drag profile.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClips.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/GridWorker.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/LiquidBlocks/LiquidBlock.h"
#include "game/Pooler/2D/PoolBlockParams.h"
#include "game/Pooler/2D/WaterBackGround.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"
#include "game/World.h"

namespace game {

namespace {

// The launch guard's limits: a body thrown this far in its first seconds is put back.
constexpr float kGuardLimit = 10000.0f;
// Elapsed time is cut to whole seconds before the comparison, so 5.9 s counts as 5 and the guard
// stays on until a full 6 seconds have passed.
constexpr int kGuardSeconds = 5;

}  // namespace

void Pooler::update() { frameStep(engine::Time::deltaTime()); }

void Pooler::frameStep(float frameTime) {
  // Nothing below may run before set-up is done: the tick uses the blocks engine and the ship
  // rectangle without testing them.
  if (!setUp_) return;
  if (!run().isRunThread && updataThread) stopUpdataThread();  // cleared by an exit elsewhere
  if (!World::stopUpdata) {
    if (frameDebug) {
      // In frame debug a frame without a press of "l" returns here, before the timer, the blocks'
      // frame updates and the HUD, so each press steps the whole scene by one frame.
      frameKeyDown = engine::Input::getKeyDown("l");
      if (!frameKeyDown) return;
    }
    // At most one tick runs per frame. runTick sets the timer to runSpeed rather than adding to
    // it, so an overshoot is dropped: a timer at -0.03 with runSpeed 0.1 restarts at 0.1, not
    // 0.07.
    timer -= frameTime;
    if (timer <= 0) runTick();
  }
  frameUpdata();
  if (poolerUI) poolerUI->updata();
}

// The order matters: steadyborderWater counts the submerged rows that chargeAirWhenOnSuffer reads,
// and mass is cleared first because the grid's result is added to it. The worker gets its pass
// only after the grid has been updated.
void Pooler::runTick() {
  PoolerRun& r = run();
  r.mass = 0;
  r.tonnage = programShipTonnage();
  steadyborderWater(shipRect2);
  chargeAirWhenOnSuffer();
  r.mass += blocksEngine->updata(shipRect2);
  threadUpdata();
  timer = runSpeed;
  // The body gets the change against orgTonnage, not the total: 5 blocks more than at the start
  // give 150, and fewer blocks give a negative value.
  MainSubmarine::run().tonnage = static_cast<float>((r.tonnage - r.orgTonnage) * 30);
  ++ticks_;
}

// A worker whose run flag has been cleared is stopped here instead of being handed another pass.
void Pooler::threadUpdata() {
  if (!updataThread) return;
  if (!run().isRunThread) return stopUpdataThread();
  updataThread->runThreadPass(shipRect2);
}

int Pooler::threadPassesRun() const { return updataThread ? updataThread->passesRun() : 0; }

bool Pooler::isWorkerRunning() const { return updataThread && updataThread->isRunning(); }

// Counts the Inside cells that hold a block other than water. Empty cells add nothing, so a
// compartment that floods with water lowers the result.
int Pooler::programShipTonnage() const {
  const AreaGrid& outsideArea = run().outsideArea;
  int count = 0;
  for (int x = shipRect2.x; x < shipRect2.x + shipRect2.with; ++x)
    for (int y = shipRect2.y; y < shipRect2.y + shipRect2.height; ++y)
      if (outsideArea.at(x, y) == Inside)
        if (const Block* b = blocksEngine->getBlock(x, y); b && !b->isWater()) ++count;
  return count;
}

void Pooler::putBackAtStartPose(MainSubmarine& sub) const {
  if (IS_Form_StationCenter)
    sub.placeAt(FromShip_Position, FromShip_EulerAngle);
  else
    sub.placeAt(ISecretLoad::spwans[0], ISecretLoad::spwans[1]);
}

// Keeps the ring of cells tagged WaterRing in step with the sea: air above the water line, water
// at the current depth's pressure below it. Along the way it counts the rows that have a submerged
// ring cell, which the air charge and the drag use later.
void Pooler::steadyborderWater(const IRect& rect) {
  MainSubmarine* sub = MainSubmarine::instance.get();
  if (!isGameStart5Second) {
    if (static_cast<int>(engine::Time::time() - startSecond) > kGuardSeconds) {
      // Once set, the flag ends the launch guard for good, so a deep dive later is never mistaken
      // for a bad launch.
      isGameStart5Second = true;
    } else if (sub) {
      const float y = sub->transform()->position().y;
      if (y < -kGuardLimit || y > kGuardLimit || std::fabs(sub->velocity().y) > kGuardLimit) {
        Log::input().warn("MainSubmarine.deep > 10000");
        putBackAtStartPose(*sub);
        // The ring is left alone for this tick, and underwaterCount keeps the value of the tick
        // before.
        return;
      }
    }
  }

  PoolerRun& r = run();
  r.underwaterCount = 0;
  std::fill(recordIsAddCount.begin(), recordIsAddCount.end(), 0);
  const float roll = sub ? sub->transform()->localEulerAngles().z : 0.0f;
  // The grid itself is never rotated. Turning each cell's position by the ship's roll before
  // comparing it with the sea line keeps the water surface level while the hull leans.
  r.blocksMapQuaternion = glm::angleAxis(glm::radians(roll), glm::vec3(0, 0, 1));

  const Block* water = blocksEngine->getBlocksManager().getBlockById(5);
  const Block* air = blocksEngine->getBlocksManager().getBlockById(0);
  const float seaLine = WaterBackGround::run().waterLevelY;
  // Depth 0 gives 100, the same pressure the ring's air gets above the surface; depth 50 gives
  // 150. The floor of 0 keeps a body high above the water from producing a negative pressure.
  const float pressure = std::max(0.0f, MainSubmarine::run().deep + 100.0f);
  const IPoint size = blocksEngine->getMapSize();
  const int x1 = std::min(size.x, rect.x + rect.with), y1 = std::min(size.y, rect.y + rect.height);
  for (int x = std::max(0, rect.x); x < x1; ++x)
    for (int y = std::max(0, rect.y); y < y1; ++y) {
      if (r.outsideArea.at(x, y) != WaterRing) continue;
      const IPoint c{x, y};
      Block* block = blocksEngine->getBlock(c);
      const glm::vec3 p = r.blocksMapQuaternion * cellWorldPosition(c);
      if (p.y > seaLine) {
        // One action per cell and tick: existing air is reset, any other block is removed, and
        // only a cell found empty is given new air. A block removed here is therefore not replaced
        // by this loop until a later tick.
        if (block && block->isAir()) {
          block->setTemperature(25);
          block->setPress(100);
        } else if (block) {
          blocksEngine->removeBlock(c);
        } else if (air) {
          blocksEngine->createBlock(c, *air, false);
        }
        continue;
      }
      // Water already in place only has its values refreshed. Anything else, an empty cell
      // included, is replaced with new water, which gets its temperature and pressure from this
      // branch on a later tick.
      if (block && block->isWater()) {
        block->setTemperature(r.stayTemperture);
        block->setPress(pressure);
        if (auto* liquid = dynamic_cast<LiquidBlock*>(block)) liquid->realseAllCompressChild();
      } else if (water) {
        blocksEngine->createBlock(c, *water, false);
      }
      // A row counts once, however many of its ring cells are under water, such as one on each
      // side of the hull. Rows beyond the end of recordIsAddCount are not counted.
      if (y < static_cast<int>(recordIsAddCount.size()) && !recordIsAddCount[y]) {
        ++r.underwaterCount;
        recordIsAddCount[y] = 1;
      }
    }
}

void Pooler::chargeAirWhenOnSuffer() {
  // The rectangle has 8 rows more than the hull and the ring reaches 2 of them, so the 6 rows it
  // never reaches cancel the 30000: 5000 per dry ring row, nothing when fully under water.
  const float charge = static_cast<float>((shipRect2.height - run().underwaterCount) * 5000 - 30000);
  // With a height of 20 and 10 submerged rows the charge is 10 * 5000 - 30000 = 20000; with 14 or
  // more it is zero or negative and no call is made.
  if (charge > 0) services().chargeAir(charge);
}

void Pooler::frameUpdata() {
  // The count is taken before the loop, so blocks appended by a frameUpdate wait until the next
  // frame. Indexing, unlike an iterator, also survives the array being reallocated by such an
  // append.
  const size_t n = frameArr.size();
  for (size_t i = 0; i < n; ++i) {
    BlockPtr block = frameArr[i].lock();
    if (block && !block->isNeedDelete()) block->frameUpdate();
  }
}

// The physics step pings the advanced terrain sonar, measures the seabed, the aim value of the
// nearest boat and the drag.
void Pooler::fixedUpdate() { seaRun_->fixedUpdate(); }

void Pooler::physicsStep() {
  if (!setUp_) return;
  sendTerrainSonarShaderData();
  calculateTerrainPosY();
  calculateShotPredict();
  updateDrag();
}

// Packs two angles into one float: whole degrees of bearing times 100, plus the pitch and 0.99. A
// bearing of 90.7 with a pitch of 12 gives 12 + 9000 + 0.99 = 9012.99.
void Pooler::calculateShotPredict() {
  AISubMonoRun& ai = seaRun_->ai;
  if (const MainSubmarine* sub = MainSubmarine::instance.get()) {
    const engine::Transform* t = sub->transform();
    glm::vec3 v = ai.nearestAiPosition - t->position();
    // The height difference is dropped so that the angle is a pure bearing.
    v.y = 0;
    const float a = IUtils::reviseAngleIn360(IUtils::AngleSigned(v, -t->right(), glm::vec3(0, -1, 0)));
    seaRun_->pooler.shotPredictorData =
        seaRun_->shotShell.assistAimPitchAngle + static_cast<float>(static_cast<int>(a) * 100) + 0.99f;
  }
  // Reset on every step, with or without a submarine, so that any distance measured afterwards
  // counts as nearer.
  ai.nearestAiDistance = FLT_MAX;
}

bool Pooler::isSonarPingStep(double time, double step) {
  // Times add up in binary fractions, so "time x 10 is odd" is taken at the nearest step, not
  // tested for equality (which almost never holds).
  const double tenths = time * 10, nearest = std::round(tenths);
  // With a step of 0.02 the tolerance is 0.1: time 0.3 gives 3 and pings, 0.32 gives 3.2 and does
  // not, 0.4 gives an even 4 and does not. Pings thus come 0.2 s apart.
  return std::fmod(nearest, 2.0) == 1.0 && std::abs(tenths - nearest) < step * 10 / 2;
}

void Pooler::sendTerrainSonarShaderData() {
  if (m_Open_TerrainAdvSonar != 1 || !isSonarPingStep(engine::Time::time(), engine::Time::fixedDeltaTime()))
    return;
  services().playSound(engine::AudioClips::load("sounds/sonar"), false);
}

void Pooler::calculateTerrainPosY() {
  const MainSubmarine* sub = MainSubmarine::instance.get();
  engine::PhysicsWorld* physics = engine::PhysicsWorld::current();
  PoolerRun& r = run();
  if (!r.isOpen_TerrainSonar || !sub || !physics) return;
  engine::RaycastHit hit;
  // When the ray finds no terrain within 500 units, terrainPosY keeps its last reading.
  if (physics->raycast(sub->transform()->position(), {0, -1, 0}, &hit, 500.0f,
                       static_cast<uint32_t>(r.terrainLayer)))
    r.terrainPosY = hit.point.y;
}

// Adds up the relative widths of the lowest rows of the hull, each between 0 and 1. Row widths 2,
// 4 and 4 with no submerged ring row give 0.5 + 1 + 1 = 2.5.
void Pooler::updateDrag() {
  const IPoint size = blocksEngine->getMapSize();
  // x1 is a cell that gets read, since the scan from the right starts on it, so it is limited to
  // size.x - 1. y1 is an exclusive bound and may equal size.y.
  const int x0 = std::max(0, shipRect2.x), x1 = std::min(size.x - 1, shipRect2.x + shipRect2.with);
  const int y0 = std::max(0, shipRect2.y), y1 = std::min(size.y, shipRect2.y + shipRect2.height);
  auto solid = [&](int x, int y) {
    const Block* b = blocksEngine->getBlock(x, y);
    return b && b->getPState() == PState::solid;
  };
  std::vector<float> widths;
  float widest = 0;
  for (int y = y0; y < y1; ++y) {
    int left = -1, right = -1;
    for (int x = x0; x < x1 && left < 0; ++x)
      if (solid(x, y)) left = x;
    for (int x = x1; left >= 0 && x > left; --x)
      if (solid(x, y)) {
        right = x;
        break;
      }
    // The width is the distance between the outermost solid cells: solids at 3 and 8 give 5, while
    // a row with a single solid cell, or none, gives 0.
    const float w = right > left && left >= 0 ? static_cast<float>(right - left) : 0.0f;
    widths.push_back(w);
    widest = std::max(widest, w);
  }
  PoolerRun& r = run();
  r.baseDrag = 0;
  // Rows were pushed from y0 upwards, so this takes the lowest ones, three more than are
  // submerged, but never more than were measured.
  const size_t rows = std::min(widths.size(), static_cast<size_t>(std::max(0, r.underwaterCount + 3)));
  for (size_t i = 0; i < rows; ++i) r.baseDrag += widest > 0 ? widths[i] / widest : 0.0f;
}

}  // namespace game
