// The science-sample holders of the card "other": the thermometer shows its temperature,
// the sample collector its filled state. Each multiplies a collected sample's points by its
// own factor (the radio, which also holds one, is in Wireless.h).
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

// The sample-holding part shared by the thermometer, the collector and the radio.
template <class Base, float Factor>
class SampleHolder : public Base {
 public:
  using Base::Base;
  static constexpr float kPointFactor = Factor;
  bool isCanCollectScientific() const override { return true; }
  void onCollectScientific(std::unique_ptr<CollectedScientificInfo> csInfo) override {
    const float point = csInfo ? csInfo->point : 0.0f;
    Base::onCollectScientific(std::move(csInfo));
    this->collectedScientific = point * Factor;
  }
};

class Thermometer : public SampleHolder<MachineType<Thermometer, MachineBlock<SolidBlock>>, 1.5f> {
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

  Thermometer(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : SampleHolder(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;

  // The picture for a temperature: 0 at 0 degrees and below, one more per 14.3, 6 from 100.
  static int pictureFor(float temperature);
};

class SampleCollector : public SampleHolder<MachineType<SampleCollector, MachineBlock<SolidBlock>>, 2.0f> {
 public:
  static constexpr int kSpriteEmpty = 0;
  static constexpr int kSpriteFilled = 1;
  static constexpr MachineSpec kSpec{.density = 10.85f,
                                     .transmissivity = 4.2f,
                                     .maxStoreAir = 0.0f,
                                     .redCrack = false,
                                     .thumbnailColor = {0.0509804f, 0.6509804f, 0.8470589f, 1},
                                     .meltingPoint = 1450.0f,
                                     .maxPress = 1500.0f,
                                     .look = {.tiles = 2, .litTiles = litTile(kSpriteFilled)}};

  SampleCollector(int id, BlocksEngine* parentObject, CellObjectId blockObject,
                  const MachineSpec& spec = kSpec)
      : SampleHolder(id, parentObject, blockObject, spec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onCollectScientific(std::unique_ptr<CollectedScientificInfo> csInfo) override;
  void onPoolerModeInitFinish() override;
};

}  // namespace game
