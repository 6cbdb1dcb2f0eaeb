// The fire-control source: beside an advanced sonar, with the contact icons shown and
// electricity granted, it pushes the sea scene's aim value into its four neighbours each
// tick and blinks; otherwise it stays dark and pushes nothing.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

class Predictor : public MachineType<Predictor, MachineBlock<SolidBlock>> {
 public:
  static constexpr int kPictures = 4;
  static constexpr int kSpriteIdle = 1;
  static constexpr MachineSpec kSpec{.density = 7.85f,
                                     .transmissivity = 7.2f,
                                     .redCrack = false,
                                     .thumbnailColor = {0, 0x61 / 255.0f, 0x55 / 255.0f, 1},
                                     .maxPress = 1750.0f,
                                     .look = {.tiles = kPictures, .litTiles = litTile(0) | litTile(2)}};

  Predictor(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onPoolerModeInitFinish() override;
  float getRomaoteMe() const override { return predictorData; }

  void textureTwinkleRule();

  bool isWork = false;
  float comsume = 1.0f;
  const Block* advSonar = nullptr;  // the registry's prototype, taken at play start
  float predictorData = 0.0f;
  int lightPoint = 0;
  int twinkleCycle = 2;
  int twinkleTick = 0;

 private:
  bool besideAdvSonar(const BlocksEngine& engine) const;
};

}  // namespace game
