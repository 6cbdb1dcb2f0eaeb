// Heat setters and the heat exchange rule of every cell (run by the thread pass).
#include "game/Blocks/BasicBlocks/PreBlockTemperature.h"

#include <algorithm>
#include <cmath>

#include "game/Blocks/BlocksEngine.h"

namespace game {

void PreBlockTemperature::threadUpdate(BlocksEngine& engine) { temperatureRule(engine); }

void PreBlockTemperature::temperatureRule(BlocksEngine& engine) {
  // All four first, then exchange: later neighbours see the temperatures earlier ones left.
  Block* around[4];
  if (!engine.interiorNeighbours(coor, around))
    for (int d = 0; d < 4; ++d) around[d] = engine.getBlock(coor.getDirPoint(d));
  exchangeHeatAround(*this, around, engine.heatCoefficient());
}

void PreBlockTemperature::exchangeUnlevelHeat(PreBlockTemperature& s, PreBlockTemperature& n, float k,
                                              float d) {
  const float a = s.density * s.heatCapacity;
  const float b = n.density * n.heatCapacity;
  if (a <= 0 || b <= 0) return;
  const float tSum = s.transmissivity + n.transmissivity;
  const float h = tSum > 0 ? 2 * s.transmissivity * n.transmissivity / tSum : 0.0f;
  const float flow = 0.04f * k * h * std::fabs(d);
  // Half the way to the pair's common temperature at most.
  const float m = (s.heatQuantity + n.heatQuantity) / (a + b);
  const float cap = d > 0 ? 0.5f * a * (s.temperature - m) : 0.5f * b * (n.temperature - m);
  // Temperature and heat quantity can disagree (a block made in an empty cell keeps 25
  // degrees with no heat); a negative cap must not turn the flow round.
  const float q = std::max(0.0f, std::min(flow, cap));
  if (d > 0) {
    s.heatQuantity -= q;
    n.heatQuantity += q;
  } else {
    s.heatQuantity += q;
    n.heatQuantity -= q;
  }
  s.temperature = s.heatQuantity / a;
  n.temperature = n.heatQuantity / b;
}

void PreBlockTemperature::setTemperature(float t) {
  temperature = t;
  heatQuantity = density * t * heatCapacity;
}

void PreBlockTemperature::addTemperature(float dt) { setTemperature(temperature + dt); }

void PreBlockTemperature::setHeatQuantity(float q) {
  heatQuantity = q;
  const float c = density * heatCapacity;
  if (c > 0) temperature = q / c;
}

void PreBlockTemperature::addHeatQuantity(float q) {
  heatQuantity += q;
  const float c = density * heatCapacity;
  if (c > 0) temperature = heatQuantity / c;
}

void PreBlockTemperature::inheritHeatQuantity(const PreBlockTemperature& old) {
  setHeatQuantity(old.heatQuantity);
}

void PreBlockTemperature::SeparationTemperatureCalculation(PreBlockTemperature& oldBlock,
                                                           PreBlockTemperature& newBlock) {
  const float q = oldBlock.temperature * newBlock.density * newBlock.heatCapacity;
  oldBlock.heatQuantity -= q;
  newBlock.heatQuantity = q;
  newBlock.temperature = oldBlock.temperature;
  const float c = oldBlock.density * oldBlock.heatCapacity;
  if (c > 0) oldBlock.temperature = oldBlock.heatQuantity / c;
}

}  // namespace game
