// Reports the ore enrichment (x 100) of the sea area the ship is in, and of the last one it
// was in after it leaves every area.
#pragma once
#include <memory>

#include "game/Blocks/Machines/MachineBlock.h"
#include "game/Blocks/Machines/Sensors/IOreAreas.h"

namespace game {

class MineralDetector : public MachineType<MineralDetector, MachineBlock<SolidBlock>> {
 public:
  static constexpr int kPictures = 7;
  static constexpr MachineSpec kSpec{.density = 10.85f,
                                     .transmissivity = 4.2f,
                                     .maxStoreAir = 0.0f,
                                     .redCrack = false,
                                     .thumbnailColor = {0.902f, 0.902f, 0.902f, 1},
                                     .meltingPoint = 1450.0f,
                                     .maxPress = 1500.0f,
                                     .look = {.tiles = kPictures}};

  MineralDetector(int id, BlocksEngine* parentObject, CellObjectId blockObject,
                  const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  float getRomaoteMe() const override { return output; }

  void mineralDetectorRule(BlocksEngine& engine);
  // Pictures 0 to 6 over enrichments 0 to 1.
  static int pictureFor(float enrichment);

  float enrichment = 0.0f;
  std::weak_ptr<const IOreArea> stayArea;  // the area last reported
  bool hasArea = false;                    // an area was reported once
  float output = 0.0f;
};

}  // namespace game
