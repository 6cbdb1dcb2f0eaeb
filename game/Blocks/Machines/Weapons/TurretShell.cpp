// Ammunition boxes.
#include "game/Blocks/Machines/Weapons/TurretShell.h"

#include "game/Blocks/Machines/Weapons/AmmunitionStore.h"

namespace game {

// Hands out ammunition one piece per call and switches a box to its empty look and weight when the
// last piece leaves. The shell box does this across its cells from the origin, the depth-charge
// box on itself alone.
std::vector<SyntInfo> TurretShell::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"fineSteel", 2}, {"sulfurPowder", 5}, {"coalPowder", 5}}, 2);
}

void TurretShell::onWorldModeLoad(const JsonData& blockData, IPoint c) {
  MachineType::onWorldModeLoad(blockData, c);
  // Without this a broken-off piece would load with the default count of 12.
  if (AmmunitionStore::isLoosePiece(*this, blockData)) shellCount = 0;
}

bool TurretShell::giveOneShell(BlocksEngine& /*engine*/, Block* /*taker*/) {
  if (!isOrigin() || shellCount <= 0) return false;
  // Compares the count before it drops, so the repaint happens once, on going from 1 to 0.
  if (shellCount-- == 1) setShellTexture(1);
  return true;
}

void TurretShell::setShellTexture(int stage) {
  AmmunitionStore::eachCell<TurretShell>(*this, [&](TurretShell& cell) {
    cell.setSpriteRect(cell.startSprite + stage * getSize().x * getSize().y);
    // Stage 1, the empty one, gives 7 against 18 for a full box.
    cell.density = static_cast<float>(stage) + 6.0f;
  });
}

std::vector<SyntInfo> DepthCharge::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"fineSteel", 1}, {"sulfurPowder", 3}, {"coalPowder", 3}}, 1);
}

bool DepthCharge::giveOneDepthCharge(BlocksEngine& /*engine*/, Block* /*taker*/) {
  // No origin check is needed, as this box is a single cell.
  if (shellCount <= 0) return false;
  if (shellCount-- == 1) {
    setSpriteRect(startSprite + 1);
    density = 5.0f;
  }
  return true;
}

}  // namespace game
