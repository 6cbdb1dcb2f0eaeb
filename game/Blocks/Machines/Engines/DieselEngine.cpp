// Diesel engine: fuel, air, eased output and refuelling.
#include "game/Blocks/Machines/Engines/DieselEngine.h"

#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/PoolGrant.h"
#include "game/Blocks/Machines/PoolerEngineSound.h"

namespace game {

namespace {
// Heat to calorific value (burning turns one calorific unit into 12000 heat).
constexpr float kFuelPerOutput = 2.5f / 12000.0f;
}  // namespace

// The shaft is driven from offset (5, 1), one column right of the five-wide body in its middle
// row; outputCell() turns that into (-1, 1) while the engine is mirrored.
DieselEngine::DieselEngine(int id, BlocksEngine* parentObject, CellObjectId blockObject,
                           const MachineSpec& spec)
    : MachineType(id, parentObject, blockObject, spec, {5, 1}) {
  maxMeOutput = 10000.0f;
}

std::vector<SyntInfo> DieselEngine::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 15}, {"fineSteel", 5}, {"shaft", 5}}, 15);
}

glm::vec4 DieselEngine::getThumbnailColor(const JsonData& blockData) const {
  // Cells saved in the top row get their own colour; a record without an offset falls through to
  // the machine's usual one.
  if (auto offset = savedOffset(blockData); offset && offset->y == 2) return {1, 0.949f, 0, 1};
  return MachineType::getThumbnailColor(blockData);
}

// The base update runs first and can leave this cell marked for deletion, so nothing else may be
// touched until that flag is checked.
void DieselEngine::update(BlocksEngine& engine) {
  ThrottleEngine::update(engine);
  if (m_isNeedDelete) return;
  if (getIsBroken()) {
    putOutput(0.0f);
    return;
  }
  // False comes back from cells other than the origin and from an origin without fuel, so all of
  // these go on to look for fuel. An origin that lacks only air returns true and skips the search.
  if (!putMeRule()) absorbRule(engine);
}

void DieselEngine::stand() {
  eased.idle();
  putOutput(0.0f);
  setDiseselTexture(false);
}

bool DieselEngine::putMeRule() {
  if (!isOrigin()) return false;
  if (storeFuel <= 0.0f) {
    stand();
    return false;
  }
  // At throttle 0 nothing is asked and the test fails.
  if (!PoolGrant::airThreshold(sea(), comsumeAir * powerBarValue)) {
    stand();
    return true;
  }
  const float out = eased.step(powerBarValue, maxMeOutput, powerDirection);
  // Efficiency lowers what reaches the shaft but not the fuel bill, which is charged on the
  // unscaled output: 10000 costs about 2.08 units a tick. The last tick may take the store
  // slightly below zero, hence the <= 0 tests.
  putOutput(out * getEfficiency());
  if (out > 0.0f) storeFuel -= kFuelPerOutput * out;  // running in reverse burns nothing
  setDiseselTexture(powerBarValue != 0.0f && powerDirection != 0);
  PoolerEngineSound::dieselEngineVolume += powerBarValue;
  return true;
}

// Runs in each intact cell, but the fuel goes to the origin's store. The first cell to find some
// fills it, and the others then return early until it is used up.
void DieselEngine::absorbRule(BlocksEngine& engine) {
  auto* origin = dynamic_cast<DieselEngine*>(sameTypeAt(getOriginPoint()));
  if (!origin || origin->storeFuel > 0.0f) return;
  for (int dir : {Dir::up, Dir::right, Dir::left, Dir::down}) {
    Block* n = getNeighborBlock(dir);
    if (!n || n->getCalorific() <= 0.0f || n->equalPState(PState::solid)) continue;
    // Adding instead of assigning carries a small overdraft from the last burning tick into the
    // new fill. The neighbour's value and coordinate are both read before it is removed.
    origin->storeFuel += n->getCalorific();
    engine.removeBlock(n->getCoor());
    return;
  }
}

Block::JsonWriter& DieselEngine::onWorldModeSave(JsonWriter& writer) {
  MachineType::onWorldModeSave(writer);
  IUtils::keyValue2Writer(writer, "lastOutputMe", eased.lastOutputMe);
  return IUtils::keyValue2Writer(writer, "storeFuel", storeFuel);
}

void DieselEngine::onWorldModeLoad(const JsonData& blockData, IPoint c) {
  MachineType::onWorldModeLoad(blockData, c);
  // A record without these keys loads as an engine at rest with an empty store.
  eased.lastOutputMe = IUtils::getJsonValue2Float(blockData, "lastOutputMe", 0.0f);
  storeFuel = IUtils::getJsonValue2Float(blockData, "storeFuel", 0.0f);
}

}  // namespace game
