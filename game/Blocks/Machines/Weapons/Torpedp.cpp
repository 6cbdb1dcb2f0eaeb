// Torpedo racks.
#include "game/Blocks/Machines/Weapons/Torpedp.h"

#include "game/Blocks/Machines/Weapons/AmmunitionStore.h"

namespace game {

// Keeps a rack's torpedo count on its origin cell and hands out one per request. When the count
// crosses certain marks, the origin repaints and lightens the whole rack through AmmunitionStore.
std::vector<SyntInfo> Torpedp::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(
      *this, manager, {{"fineSteel", 15}, {"sulfurPowder", 15}, {"coalPowder", 30}, {"semiconductor", 18}},
      15);
}

std::vector<SyntInfo> SmallTorpedp::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(
      *this, manager, {{"fineSteel", 5}, {"sulfurPowder", 5}, {"coalPowder", 10}, {"semiconductor", 6}}, 5);
}

glm::vec4 Torpedp::getThumbnailColor(const JsonData& blockData) const {
  if (auto offset = savedOffset(blockData); offset && offset->x == 0) return {1.0f, 0.949f, 0.0f, 1.0f};
  return MachineType::getThumbnailColor(blockData);
}

void Torpedp::onWorldModeLoad(const JsonData& blockData, IPoint c) {
  MachineType::onWorldModeLoad(blockData, c);
  // Runs after the base load, which has to restore the broken state that isLoosePiece reads.
  if (AmmunitionStore::isLoosePiece(*this, blockData)) torpedpCount = 0;
}

int Torpedp::stageAfterHandOut(int before) const {
  // Keyed by the count before the hand-out: 7 means 6 are left, 4 means 3, 1 means empty. Other
  // counts keep the current picture.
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
  // The origin, visited first, sets the weight the other cells follow 4 below.
  AmmunitionStore::eachCell<Torpedp>(*this, [&](Torpedp& cell) {
    // Offsets from the cell's full picture, so stages don't add up: tile 7 at stage 2 is 7 + 2 x
    // 15 = 37.
    cell.setSpriteRect(cell.startSprite + stage * getSize().x * getSize().y);
    // From 18, the origin drops to 14 and the other cells to 10.
    cell.density = density - 4.0f;
  });
}

}  // namespace game
