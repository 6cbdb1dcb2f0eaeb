// Auxiliary generator: charging from the submarine's speed, braking, animation.
#include "game/Blocks/Machines/Power/AuxiliaryGenerator.h"

#include <cmath>

namespace game {

namespace {
// Turns the submarine's signed speed into battery charge, a spinning picture and a braking force.
// The origin cell works out the output on each update and spreads target speed and direction over
// its machine; each cell then eases its own speed and picks its own picture. Whether the machine
// may brake is settled at play start from the hull skin tag.
constexpr int kHullSkinTag = 5;
}

std::vector<SyntInfo> AuxiliaryGenerator::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 3}, {"winding", 1}, {"shaft", 3}}, 3);
}

// Visits only cells whose own offset matches the place looked up, so a missing cell, or one of
// another generator standing there, is skipped.
template <class F>
void AuxiliaryGenerator::eachCell(F&& f) {
  for (int x = 0; x < kSize.x; ++x)
    for (int y = 0; y < kSize.y; ++y)
      if (auto* cell = dynamic_cast<AuxiliaryGenerator*>(sameTypeAt(getReviseBlockCoor({x, y}))))
        if (cell->getOffset() == IPoint{x, y}) f(*cell);
}

void AuxiliaryGenerator::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (isNeedDelete()) return;  // melted or broke
  speedGenerationRule();
  propellerRule();
}

void AuxiliaryGenerator::speedGenerationRule() {
  if (!isOrigin() || isNeedDelete()) return;
  ISeaServices& s = sea();
  outputMe = s.submarineSpeed() * static_cast<float>(s.submarineForward());
  if (s.isAboveSeaLine(coor)) outputMe *= 0.2f;
  // The sign gives only the direction, so reversing charges as well: speed 10 above the sea line
  // gives output 2 and charge 1.
  s.chargeElectric(*this, std::fabs(outputMe * 0.5f));
  targetSpeed = outputMe;
  setSpeed(outputMe);
}

void AuxiliaryGenerator::setSpeed(float value) {
  const LargeBlock* origin = getOrgBlock();
  const auto* o = dynamic_cast<const AuxiliaryGenerator*>(origin);
  const int dir = (o ? o->outputMe : outputMe) >= 0.0f ? 1 : -1;
  eachCell([&](AuxiliaryGenerator& cell) {
    cell.targetSpeed = value;
    cell.outPutDir = dir;
  });
}

void AuxiliaryGenerator::propellerRule() {
  // Closes a tenth of the gap per update: from 0 towards 10 it goes 1, 1.9, 2.71.
  speed += (targetSpeed - speed) * 0.1f;
  animation.setSpeed(speed, 10.0f);
}

float AuxiliaryGenerator::getForce() const { return isOrigin() && canUse ? speed * -5.0f : 0.0f; }

bool AuxiliaryGenerator::frameUpdate() {
  if (auto picture = animation.frame(kPictures)) {
    const int start = tileIndex(getOffset());
    // Backwards, picture 0 starts at start + 21 and picture 7 at start, so the same eight pictures
    // run in reverse.
    setSpriteRect(outPutDir <= 0 ? start - *picture * kSize.x + 21 : start + *picture * kSize.x);
  }
  return true;
}

void AuxiliaryGenerator::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  // The origin has to clear the flag before a cell on the skin sets it; one such cell is enough
  // for the whole machine.
  if (isOrigin()) canUse = false;
  if (sea().getOutsideAreaTag(coor) == kHullSkinTag)
    if (auto* origin = dynamic_cast<AuxiliaryGenerator*>(getOrgBlock())) origin->canUse = true;
  if (BlockPtr self = selfRef()) sea().addForwardForceBlock(self);
}

void AuxiliaryGenerator::onWorldModeDestroy() {
  MachineType::onWorldModeDestroy();
  sea().removeForwardForceBlock(*this);
  setSpeed(0.0f);
}

}  // namespace game
