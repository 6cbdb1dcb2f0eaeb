// The coal-fired steam engine: burns the ship's coal with air to heat its boiler, boils the
// water it draws from a neighbouring water cell into steam units, and releases the steam
// into neighbouring air cells, whose work drives its eased output.
#pragma once
#include "game/Blocks/Machines/Engines/ThrottleEngine.h"

namespace game {

class SteamEngine : public MachineType<SteamEngine, ThrottleEngine> {
 public:
  static constexpr int kLampLit = 9;
  static constexpr IPoint kLamp{1, 1};
  static constexpr int kMaxSteam = 20;
  static constexpr int kWaterPerFill = 20;
  static constexpr MachineSpec kSpec{.density = 10.3f,
                                     .redCrack = false,
                                     .thumbnailColor = {0.58f, 0.58f, 0.58f, 1},
                                     .size = {3, 3},
                                     .flipStartSprite = 10,
                                     .iconSprite = 20,
                                     .binds = {BindId::PowerBar},
                                     .look = {.tiles = 21, .litTiles = litTile(9) | litTile(19)}};

  SteamEngine(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec);

  void update(BlocksEngine& engine) override;
  JsonWriter& onWorldModeSave(JsonWriter& writer) override;
  void onWorldModeLoad(const JsonData& blockData, IPoint coor) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;

  // The origin: fuel, boiler, steam units and the eased output.
  void steamEngineRule(BlocksEngine& engine);
  // Takes the ship's last coal block when the store is empty.
  virtual void furnaceGetFuelWaterMethod(BlocksEngine& engine);
  // Every cell: releases steam into neighbouring air, then draws water.
  virtual void absorbWaterAndCompressSteamRule(BlocksEngine& engine);
  virtual void compressSteamMethod(BlocksEngine& engine, SteamEngine& origin, int dir);
  virtual bool absorbWaterMethod(BlocksEngine& engine, SteamEngine& origin, int dir);

  float comsumeAir = 100.0f;
  float storeFuel = 0.0f;
  float fuelTotalCalorific = 0.0f;
  float waterTemperature = 0.0f;
  int storeWater = 0;
  int storeSteam = 0;
  float genGasTemperature = 0.0f;
  float workHq = 0.0f;
  int childOneStack = 0;
  float currentOutput = 0.0f;
  float lastOutput = 0.0f;
};

}  // namespace game
