// Burning, charring and the coal list.
#include "game/Blocks/Materials/Wood.h"

#include <algorithm>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/IRandomSource.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Materials/Fire.h"

namespace game {

namespace {
// The unreachable burning point keeps an id without a fuel row from igniting, so callers of fuel()
// need no null check.
const FuelMaterial kNoFuel{.burningPoint = 1e30f};
}

const FuelMaterial& Wood::fuel() const {
  const FuelMaterial* f = fuelMaterial(materialId());
  return f ? *f : kNoFuel;
}

void Wood::update(BlocksEngine& engine) {
  MaterialSolid::update(engine);
  if (m_isNeedDelete) return;  // melted or broken: the new block has the cell
  const bool ended = burnRule(engine);
  // Only the wood block chars; its kin (the wooden cargo hold shares its matter) stay whole.
  if (!ended && !m_isNeedDelete && blockId == kWoodId) carbonizationRule(engine);
}

bool Wood::burnRule(BlocksEngine& engine) {
  const FuelMaterial& f = fuel();
  // Too little air leaves the cell hot but not burning, the state carbonizationRule needs. With
  // burningAir 10, a grant of 9 is refused because the test is strict.
  if (temperature > f.burningPoint) {
    const float got = sea().requireAir(f.burningAir);
    if (got > 0.9f * f.burningAir) {
      isBurning = true;
      if (isBurnChangeTexture()) setSpriteRect(m_buringSpriteIndex);
      // Checked before this update's fuel is taken, so the cell turns to air on the first burning
      // update that starts with nothing left.
      if (calorific > 0) {
        heatNeighborBlock();
        createFireMethod(engine);
        return false;
      }
      if (const Block* air = engine.getBlocksManager().getBlockById(0))
        engine.createBlock(coor, *air, press, false);
      return true;
    }
    isBurning = false;
    setSpriteRect(m_normalSpriteIndex);
    return false;
  }
  // Cooling reports true once, on the update where the flame goes out; later cool updates return
  // false.
  if (isBurning) {
    isBurning = false;
    setSpriteRect(m_normalSpriteIndex);
    return true;
  }
  return false;
}

void Wood::heatNeighborBlock() {
  addHeatQuantity(Fire::C2HQ(fuel().unit));
  calorific -= fuel().unit;
}

bool Wood::createFireMethod(BlocksEngine& engine) {
  IRandomSource& random = engine.random();
  // The random draw happens only when the neighbour is air, and a direction is tried only after
  // the earlier ones fail. With all three free, the chances are about 0.5 up, 0.05 left and 0.045
  // right.
  auto freeAir = [&](int dir, float above) {
    const Block* n = getNeighborBlock(dir);
    return n && n->isAir() && random.value() > above;
  };
  Block* target = nullptr;
  if (freeAir(Dir::up, 0.5f))
    target = getNeighborBlock(Dir::up);
  else if (freeAir(Dir::left, 0.9f))
    target = getNeighborBlock(Dir::left);
  else if (freeAir(Dir::right, 0.9f))
    target = getNeighborBlock(Dir::right);
  if (!target) return false;
  const Block* fireProto = engine.getBlocksManager().getBlockByName("fire");
  if (!fireProto) return false;
  auto* fire = dynamic_cast<Fire*>(engine.createBlock(target->coor, *fireProto, press, false));
  if (!fire) return false;
  // The fire keeps its own density and heat capacity and carries one unit of this fuel.
  fire->initFire("null", fuel().unit, fuel().burningPoint);
  // Charged only once the fire exists, on top of the unit heatNeighborBlock took, so an update
  // that throws fire costs two units.
  calorific -= fuel().unit;
  return true;
}

bool Wood::carbonizationRule(BlocksEngine& engine) {
  if (!(temperature > kCharringTemperature) || isBurning) return false;
  // The counter is not reset by cooling or burning, so hot airless spells add up: 101 updates
  // raise it to 101 and the next one converts the cell.
  if (noOxygenBurningTime > carbonizationMaxTime) {
    if (const Block* charcoal = engine.getBlocksManager().getBlockById(Coal::kCharcoalId))
      engine.createBlock(coor, *charcoal, true);
  } else {
    ++noOxygenBurningTime;
  }
  return false;
}

// ---- coal list --------------------------------------------------------------------------

std::vector<Coal*>& Coal::coals() {
  static std::vector<Coal*> list;
  return list;
}

// The list holds raw pointers, so a dying cell must take itself out.
Coal::~Coal() { unlist(); }

void Coal::unlist() {
  if (!listed_) return;
  listed_ = false;
  auto& list = coals();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Coal::onRegister() {
  MaterialSolid::onRegister();
  // Flags are dropped before the list is emptied; a cell left marked would be refused by
  // onPoolerModeInitFinish.
  for (Coal* c : coals()) c->listed_ = false;
  coals().clear();
}

void Coal::onPoolerModeInitFinish() {
  MaterialSolid::onPoolerModeInitFinish();
  // The id test keeps out derived blocks that inherit this hook, and the flag prevents double
  // entries.
  if ((blockId == kCoalId || blockId == kCharcoalId) && !listed_) {
    listed_ = true;
    coals().push_back(this);
  }
}

void Coal::onWorldModeDestroy() {
  MaterialSolid::onWorldModeDestroy();
  unlist();
}

Coal* Coal::getCoalBlock() {
  // A cell that left the grid without its destroy hook (burned, replaced) is passed over.
  auto& list = coals();
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (!(*it)->m_isNeedDelete) return *it;
  return nullptr;
}

// ---- coal and dinas mixture -------------------------------------------------------------

void CoalDiansMixture::update(BlocksEngine& engine) {
  Wood::update(engine);
  if (m_isNeedDelete) return;
  dinasMoveRule(engine);
  if (!m_isNeedDelete) dinasReduceRule(engine);
}

bool CoalDiansMixture::dinasReduceRule(BlocksEngine& engine) {
  if (!(temperature > kReduceTemperature)) return false;
  if (noOxygenBurningTime > carbonizationMaxTime) {
    // Only the temperature at the moment of conversion picks the product: 900 gives silicon, 1200
    // silicon carbide, however hot the cell was earlier.
    const char* product = temperature > kCarbideTemperature ? "siliconCarbide" : "silicon";
    if (const Block* p = engine.getBlocksManager().getBlockByName(product))
      engine.createBlock(coor, *p, true);
  } else {
    ++noOxygenBurningTime;
  }
  return false;
}

}  // namespace game
