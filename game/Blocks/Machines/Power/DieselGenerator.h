// The diesel generator: a small diesel engine whose eased output charges the batteries
// instead of turning a shaft. Its charging rule runs twice per tick.
#pragma once
#include "game/Blocks/Machines/Engines/DieselEngine.h"

namespace game {

class DieselGenerator : public MachineType<DieselGenerator, DieselEngine> {
 public:
  static constexpr MachineSpec kSpec{
      .density = 10.3f,
      .redCrack = false,
      .thumbnailColor = {1, 0.949f, 0, 1},
      .size = {2, 2},
      .iconSprite = 5,
      .binds = {BindId::PowerBar, BindId::Custom1, BindId::Custom2, BindId::OnAtStart},
      .look = {.tiles = 6, .litTiles = litTile(4)},
  };
  // The lamp cell, mirrored or not: tile 4 lit, its own tile (1) dark.
  static constexpr IPoint kLampCell{1, 1};
  static constexpr int kLampLit = 4;

  DieselGenerator(int id, BlocksEngine* parentObject, CellObjectId blockObject);

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  glm::vec4 getThumbnailColor(const JsonData& blockData) const override;
  void update(BlocksEngine& engine) override;
  void onPoolerModeInitFinish() override;
  // A press is two taps: with all four cells bound the throttle ends where it was.
  void onPreesButtonClick(bool pressed) override;
  bool putMeRule() override;
  void setDiseselTexture(bool lit) override;
};

}  // namespace game
