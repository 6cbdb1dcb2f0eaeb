// Readings of the pressure, temperature, infrared, speed and height sensors.
#include "game/Blocks/Machines/Sensors/ReadingSensors.h"

#include <cmath>

#include "game/Blocks/ISeaServices.h"

namespace game {
namespace {

// The recipe of the plain sensors.
std::vector<SyntInfo> plainSensorRecipe(const Block& product, IBlockRegistry& manager) {
  return SyntInfo::single(product, manager, {{"circuitBoard", 1}, {"steel", 1}, {"semiconductor", 2}}, 1);
}

}  // namespace

std::vector<SyntInfo> PressSensor::getSyntInfo(IBlockRegistry& manager) const {
  return plainSensorRecipe(*this, manager);
}
std::vector<SyntInfo> TemperatureSensor::getSyntInfo(IBlockRegistry& manager) const {
  return plainSensorRecipe(*this, manager);
}
std::vector<SyntInfo> TemperatureInfraredSensor::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"circuitBoard", 3}, {"steel", 1}, {"semiconductor", 6}}, 1);
}
template <class Self>
std::vector<SyntInfo> ShipSensor<Self>::getSyntInfo(IBlockRegistry& manager) const {
  return plainSensorRecipe(*this, manager);
}
// The member body above exists only in this source file, so these instantiations give other files
// a definition to link against. A further ship sensor type needs its own line here.
template class ShipSensor<Speedometer>;
template class ShipSensor<Altimeter>;

std::optional<float> PressSensor::reading(BlocksEngine& engine) {
  const Block* n = facing(engine);
  // At the grid's edge or before an empty cell the tick is skipped: nt keeps its last reading and
  // nothing is pushed or broadcast.
  if (!n) return std::nullopt;
  return n->getTiPress() + kReadingFraction;
}

std::optional<float> TemperatureSensor::reading(BlocksEngine& engine) {
  const Block* n = facing(engine);
  if (!n) return std::nullopt;
  return n->getTemperature() + kReadingFraction;
}

IPoint TemperatureInfraredSensor::target() const {
  // Taking the neighbour of the origin gives a pure one-cell step in the facing direction, which
  // is then scaled: a step of (1, 0) and distance 3 reads the cell at coor + (3, 0).
  const IPoint step = IPoint{0, 0}.getDirPoint(getRelativeDir(kReadSide));
  return coor + IPoint{step.x * distance, step.y * distance};
}

std::optional<float> TemperatureInfraredSensor::reading(BlocksEngine& engine) {
  const IPoint at = target();
  // The distance can reach past the grid, so the range is tested before the cell is fetched.
  if (engine.isOutRang(at)) return std::nullopt;
  const Block* b = engine.getBlock(at);
  if (!b) return std::nullopt;
  return b->getTemperature() + kReadingFraction;
}

std::optional<float> Speedometer::reading(BlocksEngine& /*engine*/) {
  // The sign is dropped, so going astern reads like going ahead: a speed of -2 gives 10.8 + 0.1 =
  // 10.9.
  return std::abs(sea().submarineSpeed()) * kSpeedScale + kReadingFraction;
}

std::optional<float> Altimeter::reading(BlocksEngine& /*engine*/) {
  // Heights above and below zero read alike: -25 gives 250.1.
  return std::abs(kHeightScale * sea().submarineHeight()) + kReadingFraction;
}

}  // namespace game
