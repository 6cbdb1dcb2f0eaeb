// The steam turbine: gas entering below its second column leaves above its third, cooled to
// 25 degrees and relieved to pressure 100; its heat and pressure above 200 turn the shaft.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

class SteamTurbine : public MachineType<SteamTurbine, MachineBlock<LargeBlock>> {
 public:
  static constexpr IPoint kInlet{1, -1};
  static constexpr IPoint kOutlet{2, 3};
  static constexpr IPoint kOutput{6, 1};
  static constexpr MachineSpec kSpec{.density = 15.7f,
                                     .redCrack = false,
                                     .thumbnailColor = {0, 0.294f, 0.682f, 1},
                                     .size = {6, 3},
                                     .iconSprite = 18,
                                     .look = {.tiles = 19}};

  SteamTurbine(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  glm::vec4 getThumbnailColor(const JsonData& blockData) const override;
  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;

  void steamTurbineRule(BlocksEngine& engine);

  float output = 0.0f;
  float lastOutput = 0.0f;
};

}  // namespace game
