// Fire cells.
#include "game/Blocks/Materials/Fire.h"

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/ISeaServices.h"

namespace game {

// Moves a fire as a gas, then lets it burn one portion of its fuel per update. initFire sets the
// portion, the air each portion needs and the starting heat. burnRule adds a portion's heat,
// replaces a spent fire with its product, or removes the fire when heat or air falls short.
void Fire::update(BlocksEngine& engine) {
  Block::update(engine);
  gasMoveRule(engine);
  if (!m_isNeedDelete) burnRule(engine);
}

void Fire::initFire(std::string_view gasBlockName, float c, float point) {
  const Block* from = nullptr;
  if (grid && gasBlockName != "null") from = grid->getBlocksManager().getBlockByName(gasBlockName);
  gasBlockId = static_cast<int16_t>(from ? from->blockId : -1);
  if (from) {
    density = from->density;
    heatCapacity = from->heatCapacity;
  }
  kestruneCalorific = burningAir = c / kBurnSteps;
  calorific = c;
  burningPoint = point;
  // For c = 200 a portion is 10, so the fire starts with C2HQ(50) = 600000.
  heatQuantity = C2HQ(kestruneCalorific * kStartPortions);
  const float capacity = density * heatCapacity;
  // Without a positive capacity the old temperature stays, which avoids a division by zero.
  temperature = capacity > 0 ? heatQuantity / capacity : temperature;
}

void Fire::setBurnedBlock(const Block* product) {
  burnedBlockId = static_cast<int16_t>(product ? product->blockId : -1);
  if (!product) return;
  density = product->getDensity();
  heatCapacity = product->heatCapacity;
}

void Fire::burnRule(BlocksEngine& engine) {
  if (temperature > burningPoint) {
    // The air is taken from the ship even when too little comes.
    const float got = sea().requireAir(burningAir);
    // A shortage below ten percent still burns: 9.5 is enough when 10 was asked for.
    if (got > 0.9f * burningAir) {
      if (calorific > 0) {
        addHeatQuantity(C2HQ(kestruneCalorific));
        calorific -= kestruneCalorific;
        return;
      }
      const IBlockRegistry& m = engine.getBlocksManager();
      const Block* product = burnedBlockId >= 0 ? m.getBlockById(burnedBlockId) : nullptr;
      // Block 0 stands in when no product was set or its id is unknown.
      if (!product) product = m.getBlockById(0);
      const float p = press;
      if (product) engine.createBlock(coor, *product, p, false);
      return;
    }
  }
  engine.removeBlock(coor, true, press);
}

}  // namespace game
