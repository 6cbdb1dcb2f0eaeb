// Measures the clearance between the ship and the sea floor below it (in game depth units)
// and pushes it into its four neighbours; while any terrain sonar works the sea scene keeps
// casting its floor ray.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

class TerrainSonar : public MachineType<TerrainSonar, MachineBlock<SolidBlock>> {
 public:
  static constexpr int kPictures = 8;
  // Clearance covered by one picture.
  static constexpr float kClearancePerPicture = 700.0f;
  // Game depth units per world unit.
  static constexpr float kDepthScale = 10.0f;
  static constexpr MachineSpec kSpec{.density = 15.4f,
                                     .transmissivity = 2.85f,
                                     .redCrack = false,
                                     .thumbnailColor = {0, 0.4705f, 0.8352f, 1},
                                     .maxPress = 1550.0f,
                                     .look = {.tiles = kPictures}};

  TerrainSonar(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onWorldModeDestroy() override;
  float getRomaoteMe() const override { return distance; }

  void terrainSonarRule(BlocksEngine& engine);
  // 0 below 700, one more per 700, 7 from 4900 (0 below the floor).
  static int pictureFor(float clearance);

  float distance = 0.0f;
};

}  // namespace game
