// Side propeller thrust and animation.
#include "game/Blocks/Machines/Drive/SidePropeller.h"

#include <algorithm>
#include <cmath>

#include "game/Utils/IUtils.h"

namespace game {

// Turns the last power received into a side force and an animation speed. onReciverMe stores the
// force value in the receiving cell alone but hands the frame delay to all matching cells, and
// frameUpdate draws from their animation. Nothing here winds down, so force and delay hold until
// another put arrives.
std::vector<SyntInfo> SidePropeller::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"shaft", 1}, {"steel", 9}}, 9);
}

glm::vec4 SidePropeller::getThumbnailColor(const JsonData& blockData) const {
  const int ox = IUtils::getJsonValue2Int(blockData, "ox", 0),
            oy = IUtils::getJsonValue2Int(blockData, "oy", 0);
  if (!IUtils::getJsonValue2Bool(blockData, "ib", false) && (ox == 1 || oy == 1))
    return {0.4286f, 0.4286f, 0.4286f, 1};
  return getType().thumbnailColor;
}

void SidePropeller::onReciverMe(float me, int /*putterDir*/, Block* /*putter*/) {
  // Nine intact cells at power 50 store 450, which getSideForce turns into 4.5.
  getMe = static_cast<float>(getBlockCount()) * me;
  // Only the size matters for the delay: 100 and -100 both give 300 / 100 = 3 before the cap. Zero
  // is caught ahead of the division.
  const float a = std::fabs(me);
  // Held at the still delay: a tiny power would overflow the frame count.
  const int delay = a > 300.0f ? 0
                    : me == 0.0f
                        ? FrameAnimation::kStill
                        : static_cast<int>(std::min(300.0f / a, static_cast<float>(FrameAnimation::kStill)));
  for (int x = 0; x < kSize.x; ++x)
    for (int y = 0; y < kSize.y; ++y)
      if (auto* cell = dynamic_cast<SidePropeller*>(sameTypeAt(getReviseBlockCoor({x, y}))))
        if (cell->getOffset() == IPoint{x, y}) cell->animation.updataFrameDelayPerUnit = delay;
}

bool SidePropeller::frameUpdate() {
  if (auto picture = animation.frame(kPictures))
    setSpriteRect(tileIndex(getOffset()) + *picture * kSize.x * kSize.y);
  return true;
}

void SidePropeller::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  if (BlockPtr self = selfRef()) sea().addSideForceBlock(self);
}

void SidePropeller::onWorldModeDestroy() {
  MachineType::onWorldModeDestroy();
  sea().removeSideForceBlock(*this);
}

}  // namespace game
