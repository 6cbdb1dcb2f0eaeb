// Propeller easing, wind-down, thrust and open-water test.
#include "game/Blocks/Machines/Drive/Propeller.h"

#include "game/Utils/IUtils.h"

namespace game {

namespace {
// Eases each cell's speed towards the power put and reports thrust from it. A put at the receive
// cell writes target and direction into the matching cells of the propeller; each cell's own
// update then eases speed, sets the animation and drops the target to 0. At play start the cells
// test for water on their right and record a success in the origin's canUse, which getForce reads.
constexpr int kWaterRingTag = 3;
constexpr int kUnusedRingTag = 2;  // never assigned; reads as the water ring
constexpr glm::vec4 kHubGrey{0.4286f, 0.4286f, 0.4286f, 1};
}  // namespace

Propeller::Propeller(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec,
                     IPoint receive, float thrustPerSpeed)
    : MachineType(id, parentObject, blockObject, spec),
      receivePoint(receive),
      thrustPerSpeed_(thrustPerSpeed) {}

std::vector<SyntInfo> Propeller::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 15}}, 15);
}

std::vector<SyntInfo> SmallPropeller::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 9}}, 9);
}

glm::vec4 Propeller::getThumbnailColor(const JsonData& blockData) const {
  const IPoint offset{IUtils::getJsonValue2Int(blockData, "ox", 0),
                      IUtils::getJsonValue2Int(blockData, "oy", 0)};
  if (!IUtils::getJsonValue2Bool(blockData, "ib", false) && isHubCell(offset)) return kHubGrey;
  return getType().thumbnailColor;
}

void Propeller::onReciverMe(float me, int /*putterDir*/, Block* /*putter*/) {
  if (getOffset() != receivePoint) return;
  const IPoint size = getSize();
  const int dir = me >= 0.0f ? 1 : -1;
  // Where a cell is broken away, another propeller's cell may stand in its place; comparing
  // offsets keeps the power from a cell that does not sit at x, y of its own layout.
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y)
      if (auto* cell = dynamic_cast<Propeller*>(sameTypeAt(getReviseBlockCoor({x, y}))))
        if (cell->getOffset() == IPoint{x, y}) {
          cell->targetSpeed = me;
          cell->outPutDir = dir;
        }
}

void Propeller::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (isNeedDelete()) return;
  // With target 100 from rest, the first tick reaches 10 while the submarine is slower than 0.2,
  // and 2 otherwise.
  const float k = sea().submarineSpeed() < 0.2f ? 0.1f : 0.02f;
  speed += k * (targetSpeed - speed);
  animation.setSpeed(speed, 300.0f);
  targetSpeed = 0.0f;  // no power next tick: the propeller winds down
}

float Propeller::getForce() const {
  // A broken propeller no longer reaches its origin: only the origin cell itself still pushes.
  const auto* origin = isOrigin() ? this : dynamic_cast<const Propeller*>(getOrgBlock());
  return origin && origin->canUse ? speed * thrustPerSpeed_ : 0.0f;
}

bool Propeller::frameUpdate() {
  if (auto picture = animation.frame(kPictures)) {
    const IPoint size = getSize();
    // Running backwards plays the pictures in reverse: 0 becomes 3. Each picture of the 3 by 5
    // size fills 15 tiles, so picture 3 starts at tile 45.
    const int shown = outPutDir <= 0 ? kPictures - 1 - *picture : *picture;
    setSpriteRect(tileIndex(getOffset()) + shown * size.x * size.y);
  }
  return true;
}

void Propeller::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  // Only the origin resets the flag, and its other cells may set it afterwards; a cell initialised
  // before its origin would have its result wiped.
  if (isOrigin()) canUse = false;
  if (grid) {
    const IPoint right = coor.getDirPoint(1);
    const int tag = sea().getOutsideAreaTag(right);
    const Block* beside = grid->isOutRang(right) ? nullptr : grid->getBlock(right);
    if ((tag == kWaterRingTag || tag == kUnusedRingTag) && beside && !beside->equalPState(PState::solid)) {
      auto* origin = isOrigin() ? this : dynamic_cast<Propeller*>(getOrgBlock());
      if (origin) origin->canUse = true;
    }
  }
  if (BlockPtr self = selfRef()) sea().addForwardForceBlock(self);
}

void Propeller::onWorldModeDestroy() {
  MachineType::onWorldModeDestroy();
  sea().removeForwardForceBlock(*this);
}

}  // namespace game
