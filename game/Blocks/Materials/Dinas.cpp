// Falling dinas and the silicon carbide conversion.
#include "game/Blocks/Materials/Dinas.h"

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/IBlockRegistry.h"

namespace game {

// Runs the ordinary solid update for dinas and silicon, then one extra rule each: sinking for
// dinas, carbide conversion for silicon. The rule is skipped once that update has marked the block
// for deletion.
void Dinas::update(BlocksEngine& engine) {
  MaterialSolid::update(engine);
  if (!m_isNeedDelete) dinasMoveRule(engine);
}

void Silicon::update(BlocksEngine& engine) {
  MaterialSolid::update(engine);
  if (!m_isNeedDelete) dinasReduceRule(engine);
}

bool Silicon::dinasReduceRule(BlocksEngine& engine) {
  // The comparison is strict, so silicon at exactly 2000 stays silicon.
  if (!(temperature > kCarbideTemperature)) return false;
  if (const Block* carbide = engine.getBlocksManager().getBlockByName("siliconCarbide"))
    engine.createBlock(coor, *carbide, press, false);
  return false;
}

}  // namespace game
