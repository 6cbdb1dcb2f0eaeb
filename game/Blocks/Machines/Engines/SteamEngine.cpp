// Steam engine: coal, boiler, steam release and output.
#include "game/Blocks/Machines/Engines/SteamEngine.h"

#include <algorithm>

#include "game/Blocks/GasBlocks/GasBlock.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/PoolGrant.h"
#include "game/Blocks/Materials/Wood.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {
constexpr float kWaterHeat = 4180.0f;  // heat per degree of the boiler's water
constexpr float kCalorificHeat = 12000.0f;
constexpr float kToWater = 0.6f;  // share of the burnt heat that reaches the water
constexpr float kBoilAt = 120.0f;
}  // namespace

SteamEngine::SteamEngine(int id, BlocksEngine* parentObject, CellObjectId blockObject,
                         const MachineSpec& spec)
    : MachineType(id, parentObject, blockObject, spec, {3, 1}) {}

std::vector<SyntInfo> SteamEngine::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 9}, {"gearSet", 2}, {"shaft", 3}}, 9);
}

void SteamEngine::update(BlocksEngine& engine) {
  ThrottleEngine::update(engine);
  if (m_isNeedDelete) return;
  if (getIsBroken()) {
    putOutput(0.0f);
    return;
  }
  if (isOrigin()) steamEngineRule(engine);
  if (!m_isNeedDelete) absorbWaterAndCompressSteamRule(engine);
}

void SteamEngine::furnaceGetFuelWaterMethod(BlocksEngine& engine) {
  if (storeFuel > 0.0f) return;
  Coal* coal = Coal::getCoalBlock();
  // The coal list is the sea scene's; a coal of another grid is not ours to take.
  if (!coal || coal->grid != &engine) return;
  fuelTotalCalorific = storeFuel = coal->getCalorific();
  engine.removeBlock(coal->getCoor());
}

void SteamEngine::steamEngineRule(BlocksEngine& engine) {
  furnaceGetFuelWaterMethod(engine);
  const bool burning =
      storeFuel > 0.0f && powerBarValue > 0.05f && PoolGrant::airThreshold(sea(), powerBarValue * comsumeAir);
  if (burning) {
    const float c = fuelTotalCalorific * powerBarValue / 300.0f;
    storeFuel -= c;
    waterTemperature += c * kCalorificHeat * kToWater / kWaterHeat;
  } else if (waterTemperature > temperature) {
    waterTemperature -= 1.0f;
  }
  showLamp(kLamp, kLampLit, burning);

  if (waterTemperature > kBoilAt && storeWater >= 1 && storeSteam < kMaxSteam) {
    workHq = (waterTemperature - 25.0f) * kWaterHeat * 0.2f;
    genGasTemperature = waterTemperature;
    storeWater -= 1;
    storeSteam += 1;
    waterTemperature -= workHq * 1.13f / kWaterHeat;
  }

  const float melt = getMeltingPoint() * 1.1f;
  if (waterTemperature > melt) setTemperature(melt);

  const float me = lastOutput + (currentOutput - lastOutput) * 0.01f;
  putOutput(me);
  Log::input().debug("Steam Eng output:" + floatText(currentOutput) + ",realOutPut:" + floatText(me));
  Log::input().debug("waterTemperature:" + floatText(waterTemperature));
  currentOutput = 0.0f;
  lastOutput = me;
}

void SteamEngine::absorbWaterAndCompressSteamRule(BlocksEngine& engine) {
  auto* origin = dynamic_cast<SteamEngine*>(sameTypeAt(getOriginPoint()));
  if (!origin) return;
  for (int dir : {Dir::up, Dir::right, Dir::left, Dir::down}) compressSteamMethod(engine, *origin, dir);
  for (int dir : {Dir::up, Dir::right, Dir::left, Dir::down})
    if (absorbWaterMethod(engine, *origin, dir)) break;
}

void SteamEngine::compressSteamMethod(BlocksEngine& engine, SteamEngine& origin, int dir) {
  Block* n = getNeighborBlock(dir);
  if (!n || !n->isAir() || origin.storeSteam <= 0) return;
  const Block* steamProto = engine.getBlocksManager().getBlockByName("waterGas");
  if (!steamProto) return;
  Block* steam = engine.createBlock(n->getCoor(), *steamProto, false);
  if (!steam) return;
  steam->setTemperature(steam->getTemperature() + origin.genGasTemperature);
  // One steam cell in 21 condenses back into water.
  int childIndex = 3;
  if (origin.childOneStack == kMaxSteam) {
    childIndex = 1;
    origin.childOneStack = 0;
  } else {
    ++origin.childOneStack;
  }
  if (auto* gas = dynamic_cast<GasBlock*>(steam)) gas->setAtChildrensIndex(childIndex);
  origin.storeSteam -= 1;
  origin.currentOutput += origin.workHq * 0.13f * getEfficiency() * static_cast<float>(origin.powerDirection);
}

bool SteamEngine::absorbWaterMethod(BlocksEngine& engine, SteamEngine& origin, int dir) {
  Block* n = getNeighborBlock(dir);
  if (!n || !(n->isWater() || n->blockId == 120)) return false;  // water or distilled water
  if (origin.storeWater <= 0) {
    origin.storeWater += kWaterPerFill;
    origin.waterTemperature = n->getTemperature();
    engine.removeBlock(n->getCoor());
  }
  return true;
}

Block::JsonWriter& SteamEngine::onWorldModeSave(JsonWriter& writer) {
  MachineType::onWorldModeSave(writer);
  if (!isOrigin()) return writer;
  // The fuel has a key of its own (with the coal's full value), so a loaded engine goes on
  // burning the coal it had; older records carry only the water under "storeWater".
  IUtils::keyValue2Writer(writer, "storeFuel", storeFuel);
  IUtils::keyValue2Writer(writer, "fuelTotalCalorific", fuelTotalCalorific);
  IUtils::keyValue2Writer(writer, "storeWater", storeWater);
  IUtils::keyValue2Writer(writer, "storeSteam", storeSteam);
  return IUtils::keyValue2Writer(writer, "childOneStack", childOneStack);
}

void SteamEngine::onWorldModeLoad(const JsonData& blockData, IPoint c) {
  MachineType::onWorldModeLoad(blockData, c);
  if (!isOrigin()) return;
  storeFuel = IUtils::getJsonValue2Float(blockData, "storeFuel", 0.0f);
  // A store without the coal's value (never written that way) would burn without end.
  fuelTotalCalorific = IUtils::getJsonValue2Float(blockData, "fuelTotalCalorific", storeFuel);
  // Held within what a running engine reaches, so the counters' steps cannot overflow.
  storeWater = std::clamp(IUtils::getJsonValue2Int(blockData, "storeWater", 0), 0, kWaterPerFill);
  storeSteam = std::clamp(IUtils::getJsonValue2Int(blockData, "storeSteam", 0), 0, kMaxSteam);
  childOneStack = std::clamp(IUtils::getJsonValue2Int(blockData, "childOneStack", 0), 0, kMaxSteam);
}

}  // namespace game
