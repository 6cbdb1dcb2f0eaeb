// Torpedo racks.
#include "game/Blocks/Machines/Weapons/Torpedp.h"

#include "game/Blocks/BlockIdTable.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Utils/IUtils.h"

namespace game {

Torpedp::Torpedp(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : Torpedp(id, parentObject, blockObject, 9) {}

Torpedp::Torpedp(int id, BlocksEngine* parentObject, CellObjectId blockObject, int count)
    : LargeBlock(id, parentObject, blockObject), torpedpCount(count) {
  density = 18.0f;
  transmissivity = 3.2f;
  if (id >= 0 && id < kBuiltInBlockCount) {
    BlockType& row = builtInBlockType(id);
    row.thumbnailColor = {0.4686f, 0.4686f, 0.4686f, 1.0f};
    initBlock(row);
  }
}

SmallTorpedp::SmallTorpedp(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : Torpedp(id, parentObject, blockObject, 3) {}

BlockPtr Torpedp::clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const {
  auto b = std::make_shared<Torpedp>(blockId, parentObject, blockObject);
  b->initSolidBlock(manager, "steelLiquid", 1430.0f, 1320.0f);
  b->initLargeBlock({5, 3});
  return b;
}

BlockPtr SmallTorpedp::clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const {
  auto b = std::make_shared<SmallTorpedp>(blockId, parentObject, blockObject);
  b->initSolidBlock(manager, "steelLiquid", 1430.0f, 1320.0f);
  b->initLargeBlock({5, 1});
  return b;
}

std::vector<SyntInfo> Torpedp::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager,
                          {{"fineSteel", 15}, {"sulfurPowder", 15}, {"coalPowder", 30}, {"semiconductor", 18}}, 15);
}

std::vector<SyntInfo> SmallTorpedp::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager,
                          {{"fineSteel", 5}, {"sulfurPowder", 5}, {"coalPowder", 10}, {"semiconductor", 6}}, 5);
}

glm::vec4 Torpedp::getThumbnailColor(const JsonData& blockData) const {
  if (IUtils::getJsonValue2Int(blockData, "ox", 0) == 0 && !IUtils::getJsonValue2Bool(blockData, "ib", false))
    return {1.0f, 0.949f, 0.0f, 1.0f};
  return LargeBlock::getThumbnailColor(blockData);
}

void Torpedp::onWorldModeLoad(const JsonData& blockData, IPoint c) {
  LargeBlock::onWorldModeLoad(blockData, c);
  // A loose piece of a broken rack that was not its origin holds no torpedoes of its own.
  if (getIsBroken() && !IUtils::getJsonValue2Bool(blockData, "io", false)) torpedpCount = 0;
}

int Torpedp::stageAfterHandOut(int before) const {
  switch (before) {
    case 7: return 1;
    case 4: return 2;
    case 1: return 3;
    default: return 0;
  }
}

bool Torpedp::giveOneTorpedp(Block* /*taker*/) {
  if (!isOrigin() || torpedpCount <= 0) return false;
  const int before = torpedpCount--;
  if (const int stage = stageAfterHandOut(before)) setTorpedpTexture(stage);
  return true;
}

void Torpedp::setTorpedpTexture(int stage) {
  const IPoint size = getSize();
  const int frame = stage * size.x * size.y;
  // Column by column from the origin; the origin, first, sets the weight the others follow.
  for (int i = 0; i < size.x; ++i)
    for (int j = 0; j < size.y; ++j) {
      const IPoint offset{i, j};
      auto* cell = dynamic_cast<Torpedp*>(offset == IPoint{0, 0} ? this : sameTypeAt(coor + offset));
      if (!cell || cell->getOffset() != offset) continue;
      cell->setSpriteRect(cell->startSprite + frame);
      cell->density = density - 4.0f;
    }
}

}  // namespace game
