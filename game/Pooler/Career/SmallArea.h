// SmallArea: an ore field of the career sea, a mix of ten ground blocks whose ore share shrinks
// with mining. Its richness `poor` starts at 500 and loses 0.05 for every ore picked; the ore
// rows weigh their set weight x poor / 500, stone and soil never change. Areas (Area) derive
// from it; a plain small area is numbered, saved and loaded like them but never becomes current.
//
// Drills and the mineral detector reach the field through oreArea(), a shared view that reads
// as empty once the field's object is gone.
#pragma once
#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "game/Blocks/Machines/Sensors/IOreAreas.h"
#include "game/Pooler/3D/AreaDetector.h"

namespace game {

class Block;
class BlocksManager;
class IRandomSource;

// One ore row: the block it yields, its set and current weight, and its cumulative bound.
struct OreProbability {
  const Block* block = nullptr;
  float default_probability = 0.0f;
  float probability = 0.0f;
  float section = 0.0f;
  bool decByPoor = false;

  OreProbability(const Block* b, float p, bool dec)
      : block(b), default_probability(p), probability(p), decByPoor(dec) {}
  void update(float poorRatio) {
    if (decByPoor) probability = default_probability * poorRatio;
  }
};

class SmallArea : public AreaDetector {
 public:
  static constexpr float kFullPoor = 500.0f;
  static constexpr float kPoorPerPick = 0.05f;
  static constexpr int kRowCount = 10;
  // Block ids of the rows, in row order; stone and soil (rows 0, 1) do not deplete.
  static constexpr std::array<int, kRowCount> kRowBlockIds{89, 90, 91, 92, 93, 168, 66, 124, 126, 123};

  // The weights set on the scene object; after every change they show the rows' current weights.
  float stone = 0, soil = 0, ironOre = 0, copperOre = 0, sulfurOre = 0, leadOre = 0, coal = 0, oil = 0,
        naturalGas = 0, gasHydrate = 0;
  int id = 0;  // a plain small area's number; areas keep 0
  float poor = kFullPoor;
  float poorRatio = 1.0f;
  float oreRatio = 0.0f;
  float enrichment = 0.0f;
  float sumProbabilitie = 0.0f;
  // The rows' cumulative bounds, for inspection.
  float stoneSelection = 0, soilSelection = 0, ironOreSelection = 0, copperOreSelection = 0,
        sulfurOreSelection = 0, leadOreSelection = 0, coalSelection = 0, oilSelection = 0,
        naturalGasSelection = 0, gasHydrateSelection = 0;
  const BlocksManager* blocksManager = nullptr;
  std::vector<OreProbability> oreProbabilities;

  SmallArea();
  ~SmallArea() override;

  virtual void onSave(nlohmann::ordered_json& writer) const;
  virtual void onLoad(const nlohmann::ordered_json& json);

  // The rows from the weight fields, the registry, poor = 500.
  void onStart();
  void registerProbabilitys();
  void updateOreRatio();
  void updateEnrichment();
  void display();
  // One drill pick from the mix; an ore pick costs 0.05 richness. Stone when nothing qualifies
  // (all weights 0, or a draw of exactly 1), and then nothing changes.
  const Block* randomOreBlock();
  const Block* randomOreBlock(IRandomSource& random);

  // The view the drills and the mineral detector hold.
  std::shared_ptr<IOreArea> oreArea() const { return view_; }

  // A plain small area's start: numbered, listed, its record read.
  void start() override;

 protected:
  std::array<float*, kRowCount> weightFields();
  std::array<float*, kRowCount> selectionFields();

 private:
  std::shared_ptr<IOreArea> view_;
};

}  // namespace game
