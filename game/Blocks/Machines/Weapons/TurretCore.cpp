// Turret and depth-charge thrower cores.
#include "game/Blocks/Machines/Weapons/TurretCore.h"

#include <cmath>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/ISeaServices.h"

namespace game {

// Runs the reload cycle of a gun or thrower core on its origin cell, while the other cells copy
// the origin's picture frame. A core starts unready, counts its updates, then takes ammunition
// from the ship and becomes ready. Calls from the run-script and incoming signals can reach any
// cell and are passed to the origin, which holds the state that counts. Firing clears the ready
// flag, and the next update starts the count again.
std::vector<SyntInfo> TurretCore::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"fineSteel", 9}, {"smallElectorEngine", 6}, {"circuitBoard", 6}},
                          9);
}

void TurretCore::onLargeBlockInitFinish() {
  startOffset = getOffset();
  startBlockCount = getSize().x * getSize().y;
  // Each cell's tile in the ready frame, the base that both frames are computed from.
  startSprite = tileIndex(startOffset);
}

void TurretCore::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  // Runs for each cell, not just the origin, so one core adds several entries to the list.
  if (BlockPtr self = selfRef()) cores.push_back(std::static_pointer_cast<TurretCore>(self));
}

// Null when the origin can't be reached or is no turret core; callers must check.
TurretCore* TurretCore::origin() const { return dynamic_cast<TurretCore*>(getOrgBlock()); }

// ---- reloading --------------------------------------------------------------------------

void TurretCore::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;
  if (isOrigin()) {
    reloadRule();
  } else if (const TurretCore* o = origin()) {
    // Tile 4 of a reloading core shows 4 + 1 x 9 = 13.
    setSpriteRect(startSprite + o->indexOfSprite * startBlockCount);
  }
}

void TurretCore::reloadRule() {
  if (m_isReady) return;
  // The default 20 gives twenty counting updates; ammunition is taken on the one after.
  if (readyingTick < readyCycle) {
    ++readyingTick;
    indexOfSprite = 1;
    setSpriteRect(startSprite + indexOfSprite * startBlockCount);
    return;
  }
  bool any = false;
  // The call stands left of the || so that it runs on each pass; the other way round, the first
  // success would stop further pieces being taken. One piece is enough to make the core ready,
  // even if fireShellsCount asks for more.
  for (int i = 0; i < fireShellsCount; ++i) any = takeShellMethod() || any;
  // Reset on failure as well, so an empty ship is asked once per cycle and not on each update.
  readyingTick = 0;
  if (!any) {
    // Counted out again and retried each cycle, so restocked boxes bring the core back.
    isNoShell = true;
    return;
  }
  isNoShell = false;
  m_isReady = true;
  indexOfSprite = 0;
  setSpriteRect(startSprite);
}

bool TurretCore::takeShellMethod() { return grid && grid->sea().takeOneShell(*this); }

// The one step where the thrower's reload differs from the turret's.
bool DepthChargeThrowerCore::takeShellMethod() { return grid && grid->sea().takeOneDepthCharge(*this); }

// ---- run-script side --------------------------------------------------------------------

void TurretCore::setReadyingTime(int time) {
  if (TurretCore* o = origin()) o->readyCycle = time;
}

void TurretCore::setFireShellCount(int count) {
  if (TurretCore* o = origin()) o->fireShellsCount = count;
}

bool TurretCore::isReady() const {
  const TurretCore* o = origin();
  return o && o->m_isReady;
}

bool TurretCore::fire() {
  TurretCore* o = origin();
  if (!o || !o->m_isReady) return false;
  o->isNoShell = false;
  // No ammunition is taken here: the reload that made the core ready already did that.
  o->m_isReady = false;
  return true;
}

float TurretCore::getPredictorData() const {
  const TurretCore* o = origin();
  // A cell cut off from its origin falls back on its own value.
  return o ? o->predictorData : predictorData;
}

void TurretCore::setIsReady(bool ready) {
  if (TurretCore* o = origin()) o->m_isReady = ready;
}

void TurretCore::onReciverWe(float voltage, int /*putterDir*/, Block* /*putter*/) {
  // The fraction is dropped toward zero: 12.9 is kept as 12, -12.9 as -12.
  if (TurretCore* o = origin()) o->predictorData = std::trunc(voltage);
}

}  // namespace game
