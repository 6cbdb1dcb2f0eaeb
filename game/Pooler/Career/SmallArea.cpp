/*
 * Models an ore field as ten weighted rows that are drawn from at random and get poorer with each
 * ore taken. The weight fields are read once into oreProbabilities; after that the rows lead and
 * display() copies them back to the fields. Each change of poor has to be followed by
 * updateOreRatio() and then updateEnrichment(), because the second uses the ratios the first
 * computes. SmallAreaView gives others access without keeping the field alive.
 */
#include "game/Pooler/Career/SmallArea.h"

#include "engine/core/Handle.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Pooler/Career/AreaManager.h"
#include "game/Pooler/SeaRun.h"
#include "game/Utils/IUtils.h"

namespace game {

namespace {

// What drills and the mineral detector hold: a field whose object is gone yields nothing and
// reads as barren.
class SmallAreaView final : public IOreArea {
 public:
  explicit SmallAreaView(SmallArea* area) : area_(area) {}
  float enrichment() const override {
    const SmallArea* a = area_.get();
    return a ? a->enrichment : 0.0f;
  }
  const Block* randomOreBlock() override {
    SmallArea* a = area_.get();
    return a ? a->randomOreBlock() : nullptr;
  }

 private:
  engine::Handle<SmallArea> area_;
};

}  // namespace

SmallArea::SmallArea() : view_(std::make_shared<SmallAreaView>(this)) {}
SmallArea::~SmallArea() = default;

// Same order as kRowBlockIds and selectionFields(); the three are matched by index alone.
std::array<float*, SmallArea::kRowCount> SmallArea::weightFields() {
  return {&stone, &soil, &ironOre, &copperOre, &sulfurOre, &leadOre, &coal, &oil, &naturalGas, &gasHydrate};
}

std::array<float*, SmallArea::kRowCount> SmallArea::selectionFields() {
  return {&stoneSelection,   &soilSelection, &ironOreSelection, &copperOreSelection,  &sulfurOreSelection,
          &leadOreSelection, &coalSelection, &oilSelection,     &naturalGasSelection, &gasHydrateSelection};
}

void SmallArea::onStart() {
  oreProbabilities.clear();
  blocksManager = BlocksManager::instance;
  registerProbabilitys();
  poor = kFullPoor;
}

// Must read the fields before display() first writes to them, as these are the undepleted weights.
// Without a registry the rows are still made, with null blocks.
void SmallArea::registerProbabilitys() {
  const std::array<float*, kRowCount> weights = weightFields();
  for (int i = 0; i < kRowCount; ++i) {
    const Block* block = blocksManager ? blocksManager->getBlockById(kRowBlockIds[i]) : nullptr;
    oreProbabilities.emplace_back(block, *weights[i], i >= 2);
  }
}

// Builds the running sums used by the draw. With stone 60, soil 20, iron 20 and poor 250, iron
// falls to 10, the bounds are 60, 80 and 90, and oreRatio is 10 / 90, about 0.11; enrichment then
// becomes about 0.056.
void SmallArea::updateOreRatio() {
  poorRatio = poor / kFullPoor;
  float s = 0.0f;
  for (OreProbability& row : oreProbabilities) {
    row.update(poorRatio);
    s += row.probability;
    row.section = s;
  }
  sumProbabilitie = s;
  // A field of no weight at all has no ore in it (not 0 / 0).
  oreRatio = s > 0.0f ? (s - stone - soil) / s : 0.0f;
}

void SmallArea::updateEnrichment() {
  enrichment = oreRatio * poorRatio;
  display();
}

void SmallArea::display() {
  const std::array<float*, kRowCount> weights = weightFields();
  const std::array<float*, kRowCount> sections = selectionFields();
  for (size_t i = 0; i < oreProbabilities.size() && i < weights.size(); ++i) {
    *weights[i] = oreProbabilities[i].probability;
    *sections[i] = oreProbabilities[i].section;
  }
}

const Block* SmallArea::randomOreBlock() { return randomOreBlock(*SeaRun::current().random); }

const Block* SmallArea::randomOreBlock(IRandomSource& random) {
  const float target = random.value() * sumProbabilitie;
  for (const OreProbability& row : oreProbabilities) {
    // The first bound above the target wins. With bounds 60, 80 and 90, a draw of 0.7 gives 63 and
    // picks soil. The strict comparison keeps a row of weight 0 from being picked, as its bound
    // equals the one before.
    if (!(row.section > target)) continue;
    if (row.decByPoor) poor -= kPoorPerPick;
    updateOreRatio();
    updateEnrichment();
    return row.block;
  }
  return blocksManager ? blocksManager->getBlockById(kRowBlockIds[0]) : nullptr;
}

void SmallArea::onSave(nlohmann::ordered_json& writer) const {
  IUtils::keyValue2Writer(writer, "poor", poor);
}

void SmallArea::onLoad(const nlohmann::ordered_json& json) {
  // A record without the key counts as a full field.
  poor = IUtils::getJsonValue2Float(json, "poor", kFullPoor);
}

void SmallArea::start() {
  // Comes before onLoad() because it resets poor to 500; the ratios are computed last so that they
  // reflect the loaded richness.
  onStart();
  AreaManager::RegisterSmallArea(*this);
  if (const nlohmann::ordered_json* record = AreaManager::recordOf(AreaManager::smallAreaDatas, name()))
    onLoad(*record);
  updateOreRatio();
  updateEnrichment();
}

}  // namespace game
