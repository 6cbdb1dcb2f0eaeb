// The Stirling engine: the temperature difference between its bottom and top middle cells
// drives it; each tick it draws a fifth of the difference out of the hotter one.
#pragma once
#include "game/Blocks/Machines/FrameAnimation.h"
#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

class StirlingEngine : public MachineType<StirlingEngine, MachineBlock<LargeBlock>> {
 public:
  static constexpr IPoint kColdProbe{1, 0};
  static constexpr IPoint kHotProbe{1, 2};  // the hot one when both are equal
  static constexpr IPoint kOutput{3, 1};
  static constexpr int kPictures = 4;
  static constexpr MachineSpec kSpec{.density = 12.3f,
                                     .redCrack = false,
                                     .thumbnailColor = {0.2686f, 0.2686f, 0.2686f, 1},
                                     .size = {3, 3},
                                     .iconSprite = 36,
                                     .look = {.tiles = 37}};

  StirlingEngine(int id, BlocksEngine* parentObject, CellObjectId blockObject,
                 const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  glm::vec4 getThumbnailColor(const JsonData& blockData) const override;
  void update(BlocksEngine& engine) override;
  bool frameUpdate() override;
  void onLargeBlockInitFinish() override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;

  void stirlingRule(BlocksEngine& engine);

  int powerDirection = 1;
  float lastOutput = 0.0f;
  IPoint startOffset{0, 0};
  int startSprite = 0;
  FrameAnimation animation;
};

}  // namespace game
