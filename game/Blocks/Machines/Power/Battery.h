// Battery cells: the stores of the ship's electricity pool. Each battery lists itself in its
// sea's pool at play start in the order its cell is visited; its picture shows how full it
// is. The machine battery refuses the large electric engine.
#pragma once
#include <vector>

#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

class ElectricPool;

class Battery : public MachineType<Battery, MachineBlock<SolidBlock>> {
 public:
  static constexpr MachineSpec kSpec{
      .density = 10.85f,
      .transmissivity = 4.2f,
      .maxStoreAir = 0.0f,
      .redCrack = false,
      .thumbnailColor = {0.902f, 0.902f, 0.902f, 1},
      .meltingPoint = 1179.0f,
      .maxPress = 964.0f,
      .look = {.tiles = 3},
  };
  static constexpr float kCapacity = 2800.0f;

  Battery(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : Battery(id, parentObject, blockObject, kSpec, kCapacity) {}
  Battery(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec,
          float capacity);
  ~Battery() override;

  // ---- overrides ----------------------------------------------------------------------
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  float getMaxStoreElectric() const override { return m_MaxElectric; }
  void onPoolerModeInitFinish() override;
  void onWorldModeDestroy() override;
  JsonWriter& onWorldModeSave(JsonWriter& writer) override;
  void onWorldModeLoad(const JsonData& blockData, IPoint coor) override;

  // ---- the store ----------------------------------------------------------------------
  // Stores what fits and returns the rest (all of it when full). Nothing but a positive
  // charge is taken (StoreRule.h, the rule of the air stores too).
  virtual float chargeElectric(Block* generator, float charge);
  // Gives min(charge held, require) and keeps the rest; a request of 0 or less gets 0.
  virtual float requireElectric(Block* taker, float require);
  // The charge held; shows the level picture (0 below 40 %, 1 below 80 %, else 2).
  float getStroreElectric();
  float getStoreElectricValue() const { return m_storeElectric; }
  void setStoreElectric(float charge);
  bool isListed() const { return pool_ != nullptr; }

  float m_MaxElectric;
  float m_storeElectric = 0.0f;

 private:
  friend class ElectricPool;
  void unlist();
  ElectricPool* pool_ = nullptr;  // the pool that lists it
};

class MachineBattery : public MachineType<MachineBattery, Battery> {
 public:
  static constexpr MachineSpec kSpec = [] {
    MachineSpec s = Battery::kSpec;
    s.thumbnailColor = {0.886f, 0.509f, 0.1f, 1};
    return s;
  }();
  static constexpr float kCapacity = 1400.0f;

  MachineBattery(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : MachineType(id, parentObject, blockObject, kSpec, kCapacity) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  // Nothing for a missing taker or the large electric engine; otherwise as a battery.
  float requireElectric(Block* taker, float require) override;
};

}  // namespace game
