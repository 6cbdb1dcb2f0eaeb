// The diesel engine: burns the fuel it swallowed from any neighbour of its cells, with air
// from the ship (threshold rule), and eases to 10000 shaft power at full throttle.
#pragma once
#include "game/Blocks/Machines/Engines/ThrottleEngine.h"

namespace game {

class DieselEngine : public MachineType<DieselEngine, ThrottleEngine> {
 public:
  static constexpr int kLampLit = 15;
  static constexpr IPoint kLamp{0, 1};
  static constexpr MachineSpec kSpec{.density = 10.3f,
                                     .redCrack = false,
                                     .thumbnailColor = {0.647f, 0.647f, 0.647f, 1},
                                     .size = {5, 3},
                                     .flipStartSprite = 16,
                                     .iconSprite = 32,
                                     .binds = {BindId::PowerBar, BindId::Custom1, BindId::Custom2},
                                     .look = {.tiles = 33, .litTiles = litTile(15) | litTile(31)}};

  DieselEngine(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec);

  glm::vec4 getThumbnailColor(const JsonData& blockData) const override;
  void update(BlocksEngine& engine) override;
  JsonWriter& onWorldModeSave(JsonWriter& writer) override;
  void onWorldModeLoad(const JsonData& blockData, IPoint coor) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onPreesButtonClick(bool pressed) override { pressAsTap(pressed); }

  // The origin's tick; false when the engine has no fuel (or this is not the origin), so the
  // cell looks for fuel.
  virtual bool putMeRule();
  // While the origin's store is empty: swallows the first fuel fluid beside this cell.
  virtual void absorbRule(BlocksEngine& engine);
  virtual void setDiseselTexture(bool lit) { showLamp(kLamp, kLampLit, lit); }

  void addFuel(float f) { storeFuel += f; }
  bool decFuel(float f) {
    storeFuel -= f;
    return storeFuel <= 0.0f;
  }
  bool isFuelEmpty() const { return storeFuel <= 0.0f; }
  float getStoreFuel() const { return storeFuel; }

  float comsumeAir = 3000.0f;
  float storeFuel = 0.0f;

 protected:
  // The tick without work: output 0, lamp off.
  void stand();
};

}  // namespace game
