// The electrolyser splits a water block beside it into 20 chlorine blocks, or a distilled
// water block into 20 hydrogen blocks while pouring air into the ship; 500 electricity per
// working tick (threshold rule), five working ticks a product.
#pragma once
#include "game/Blocks/Machines/Industry/ProcessingMachine.h"

namespace game {

struct ProcessingRow;

class Electrolyser : public MachineType<Electrolyser, ProcessingMachine<SolidBlock>> {
 public:
  static constexpr float kAirPerTick = 500.0f;
  static constexpr MachineSpec kSpec = [] {
    MachineSpec s = switchedSpec(7.85f, 7.2f);
    s.maxStoreAir = 0.0f;
    s.thumbnailColor = {0.498f, 0.498f, 0.498f, 1};
    return s;
  }();

  Electrolyser(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  JsonWriter& onWorldModeSave(JsonWriter& writer) override;
  void onWorldModeLoad(const JsonData& blockData, IPoint coor) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  // Rows in table order, each looking below, left, right, above; true when one was taken.
  virtual bool compositeTableMethod(BlocksEngine& engine);
  // Ends the batch; the progress of its last product stays.
  void endBatch() override;

  bool compositeMethod(BlocksEngine& engine, const ProcessingRow& row);
  // The first free neighbour below, left, right, above; none when all are taken.
  Block* getAirBlockCoor() const;

  float comsume = 500.0f;
  float speed = 0.3f;
  int totalTargetCount = 0;
  bool productAir = false;

 private:
  void centrifugeRule(BlocksEngine& engine);
  void centrifugeMethod(BlocksEngine& engine);
};

}  // namespace game
