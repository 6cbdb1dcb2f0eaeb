// Heat of a grid cell and the heat exchange with its four neighbours.
#pragma once
#include <cmath>

#include "game/Blocks/BasicBlocks/PreBlock.h"

namespace game {

class PreBlockTemperature : public PreBlock {
 public:
  using PreBlock::PreBlock;

  // Per-cell step of the thread pass: heat exchange (phases add pressure rules).
  virtual void threadUpdate(BlocksEngine& engine);
  // Heat exchange with the up, right, down and left neighbours, in that order. Final: the
  // phases' thread steps run the same exchanges over the neighbours they fetch once for
  // heat and pressure (exchangeHeatAround), which an override would bypass.
  virtual void temperatureRule(BlocksEngine& engine) final;

  float getTemperature() const { return temperature; }
  // temperature = t and Q = density x t x heatCapacity.
  void setTemperature(float t);
  void addTemperature(float dt);
  // Q = q and the temperature derived from it.
  void setHeatQuantity(float q);
  // Q += q; the temperature follows only when density x heatCapacity > 0.
  void addHeatQuantity(float q);
  void inheritHeatQuantity(const PreBlockTemperature& old);
  void setTransmissivity(float t) { transmissivity = t; }

  // A detached block made from `oldBlock` takes oldBlock's temperature and the heat that
  // temperature holds in its own capacity; oldBlock keeps the rest.
  static void SeparationTemperatureCalculation(PreBlockTemperature& oldBlock, PreBlockTemperature& newBlock);

  // One exchange between `s` and `n` with coefficient k (the heat rule's inner step). Most
  // pairs of a resting ship are level: that test is inline, the exchange is not.
  static void exchangeHeat(PreBlockTemperature& s, PreBlockTemperature& n, float k) {
    const float d = s.temperature - n.temperature;
    if (std::fabs(d) < 0.5f) return;
    exchangeUnlevelHeat(s, n, k, d);
  }
  // The heat rule's exchanges with the neighbours up, right, down and left (null: none).
  template <class Cell>
  static void exchangeHeatAround(PreBlockTemperature& s, Cell* const (&around)[4], float k) {
    for (Cell* n : around)
      if (n) exchangeHeat(s, *n, k);
  }

  float temperature = 0.0f;
  float transmissivity = 0.0f;
  float heatCapacity = 0.0f;
  float heatQuantity = 0.0f;

 private:
  // The exchange of a pair whose temperatures differ by d = s - n (|d| at least 0.5).
  static void exchangeUnlevelHeat(PreBlockTemperature& s, PreBlockTemperature& n, float k, float d);
};

}  // namespace game
