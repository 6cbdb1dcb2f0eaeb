// What the grinder, centrifuge and electrolyser share: the batch in work (the product's type,
// progress and products still to give), its save keys, and a cargo-room wall's answer. The
// product is held as its type's id, so nothing of it lives outside the grid; a destroyed
// machine drops its batch.
#pragma once
#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/Machines/Industry/SwitchedMachine.h"
#include "game/Utils/IUtils.h"

namespace game {

template <class Base>
class ProcessingMachine : public SwitchedMachine<Base> {
 public:
  using SwitchedMachine<Base>::SwitchedMachine;
  using JsonWriter = Block::JsonWriter;
  using JsonData = Block::JsonData;

  bool isCargohold() const override { return true; }
  float getProgress() const override { return progress; }
  void onWorldModeDestroy() override {
    SwitchedMachine<Base>::onWorldModeDestroy();
    endBatch();
  }
  JsonWriter& onWorldModeSave(JsonWriter& writer) override {
    SwitchedMachine<Base>::onWorldModeSave(writer);
    IUtils::keyValue2Writer(writer, "ta", targetBlockId);
    IUtils::keyValue2Writer(writer, "pg", progress);
    return IUtils::keyValue2Writer(writer, "co", targetCount);
  }
  void onWorldModeLoad(const JsonData& blockData, IPoint c) override {
    SwitchedMachine<Base>::onWorldModeLoad(blockData, c);
    const int id = IUtils::getJsonValue2Int(blockData, "ta", -1);
    targetBlockId = id > 0 ? id : -1;  // air or no id: no batch
    progress = IUtils::getJsonValue2Float(blockData, "pg", 0.0f);
    targetCount = IUtils::getJsonValue2Int(blockData, "co", 0);
  }

  // The prototype of the product in work, null when there is none (or its type is gone).
  const Block* targetBlock() const {
    if (targetBlockId <= 0 || !this->grid) return nullptr;
    return this->grid->getBlocksManager().getBlockById(targetBlockId);
  }
  void beginBatch(const Block& product, int count) {
    targetBlockId = product.blockId;
    progress = 0.0f;
    targetCount = count;
  }
  virtual void endBatch() {
    targetBlockId = -1;
    targetCount = 0;
    progress = 0.0f;
  }
  // The registered block of that name in the grid's registry (null without one).
  const Block* registered(const char* name) const {
    return this->grid ? this->grid->getBlocksManager().findBlockByName(name) : nullptr;
  }

  int targetBlockId = -1;
  float progress = 0.0f;
  int targetCount = 0;
  int spriteIndex = 0;
};

}  // namespace game
