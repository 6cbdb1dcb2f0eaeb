// Ammunition boxes.
#include "game/Blocks/Machines/Weapons/TurretShell.h"

#include "game/Blocks/BlockIdTable.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Utils/IUtils.h"

namespace game {

namespace {
constexpr glm::vec4 kAmmunitionColour{0.4686f, 0.4686f, 0.4686f, 1.0f};
}

TurretShell::TurretShell(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : LargeBlock(id, parentObject, blockObject) {
  density = 18.0f;
  transmissivity = 3.2f;
  if (id >= 0 && id < kBuiltInBlockCount) {
    BlockType& row = builtInBlockType(id);
    row.thumbnailColor = kAmmunitionColour;
    initBlock(row);
  }
}

BlockPtr TurretShell::clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const {
  auto b = std::make_shared<TurretShell>(blockId, parentObject, blockObject);
  b->initSolidBlock(manager, "steelLiquid", 1430.0f, 1320.0f);
  b->initLargeBlock({2, 1});
  return b;
}

std::vector<SyntInfo> TurretShell::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"fineSteel", 2}, {"sulfurPowder", 5}, {"coalPowder", 5}}, 2);
}

void TurretShell::onWorldModeLoad(const JsonData& blockData, IPoint c) {
  LargeBlock::onWorldModeLoad(blockData, c);
  // A loose piece of a broken box that was not its origin holds no shells of its own.
  if (getIsBroken() && !IUtils::getJsonValue2Bool(blockData, "io", false)) shellCount = 0;
}

bool TurretShell::giveOneShell(BlocksEngine& /*engine*/, Block* /*taker*/) {
  if (!isOrigin() || shellCount <= 0) return false;
  if (shellCount-- == 1) setShellTexture(1);
  return true;
}

void TurretShell::setShellTexture(int stage) {
  const IPoint size = getSize();
  const int frame = stage * size.x * size.y;
  for (int i = 0; i < size.x; ++i)
    for (int j = 0; j < size.y; ++j) {
      const IPoint offset{i, j};
      auto* cell = dynamic_cast<TurretShell*>(offset == IPoint{0, 0} ? this : sameTypeAt(coor + offset));
      if (!cell || cell->getOffset() != offset) continue;
      cell->setSpriteRect(cell->startSprite + frame);
      cell->density = static_cast<float>(stage) + 6.0f;
    }
}

DepthCharge::DepthCharge(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : SolidBlock(id, parentObject, blockObject) {
  density = 18.0f;
  transmissivity = 3.2f;
  isCanChangeRedAndCrackTexture = false;
  if (id >= 0 && id < kBuiltInBlockCount) {
    BlockType& row = builtInBlockType(id);
    row.thumbnailColor = kAmmunitionColour;
    initBlock(row);
  }
}

BlockPtr DepthCharge::clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const {
  auto b = std::make_shared<DepthCharge>(blockId, parentObject, blockObject);
  b->initSolidBlock(manager, "steelLiquid", 1535.0f, 1750.0f);
  return b;
}

std::vector<SyntInfo> DepthCharge::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"fineSteel", 1}, {"sulfurPowder", 3}, {"coalPowder", 3}}, 1);
}

bool DepthCharge::giveOneDepthCharge(BlocksEngine& /*engine*/, Block* /*taker*/) {
  if (shellCount <= 0) return false;
  if (shellCount-- == 1) {
    setSpriteRect(startSprite + 1);
    density = 5.0f;
  }
  return true;
}

}  // namespace game
