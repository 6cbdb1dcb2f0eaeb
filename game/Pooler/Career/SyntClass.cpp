/*
 * Sorts craftable blocks into their palette categories and turns station cargo into products.
 * build creates the classes before it files any block, while the StationSynt functions keep no
 * state and change only the store they are given. synt64 repeats syntOne, which tests ingredients
 * and room before takeCost and addCargos touch the store, so a refused craft leaves the cargo as
 * it was.
 */
#include "game/Pooler/Career/SyntClass.h"

#include <map>

#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/SyntInfo.h"
#include "game/Builder/CardsRegister.h"
#include "game/Utils/Lang/ILang.h"

namespace game {

namespace {
constexpr int kMaxBlockId = 5000;
}

SyntClass::SyntClass(const CardInfo& card) : cardInfo(&card), name(card.name), iconSprite(card.imgRes) {}

// The result points into the vector, so it goes stale once the vector grows.
SyntClass* SyntClass::getSyntClassByName(std::vector<SyntClass>& classes, const std::string& name) {
  for (SyntClass& c : classes)
    if (c.name == name) return &c;
  return nullptr;
}

std::vector<SyntClass> SyntClass::build(BlocksManager& registry, bool career) {
  std::vector<SyntClass> classes;
  for (const CardInfo& card : CardsRegister::get().cardInfos()) classes.emplace_back(card);
  // Ids 0 to 4999 are probed and gaps skipped; a block with a higher id would not be listed until
  // the limit is raised.
  for (int id = 0; id < kMaxBlockId; ++id) {
    const Block* block = registry.getBlockById(id);
    if (!block || block->getAttributeCardName() == "null") continue;
    if (block->getSyntInfo(registry).empty()) continue;
    if (career && !registry.getIsUnlock(id)) continue;
    // A block whose card name matches no class is left out.
    if (SyntClass* c = getSyntClassByName(classes, block->getAttributeCardName())) c->addBlock(*block);
  }
  return classes;
}

namespace StationSynt {

std::string syntOneLabel(int products) {
  std::string text = ILang::get("Synt {0}");
  const size_t at = text.find("{0}");
  // The 3 is the length of "{0}"; a translation without that mark is shown unchanged.
  if (at != std::string::npos) text.replace(at, 3, std::to_string(products));
  return text;
}

void cargoLines(const StationStore& store, const BlocksManager& registry, std::vector<BlockCellInfo>& soild,
                std::vector<BlockCellInfo>& liquild) {
  soild.clear();
  liquild.clear();
  for (size_t id = 0; id < store.cargoCounts.size(); ++id) {
    const int count = store.cargoCounts[id];
    if (count < 1) continue;
    const Block* block = registry.getBlockById(static_cast<int>(id));
    if (!block) continue;
    // Tag 1 goes to the solid list and tag 2 to the liquid one; cargo with another tag appears in
    // neither.
    const int tag = store.storeTag(static_cast<int>(id));
    if (tag == 1) soild.push_back({block, count});
    if (tag == 2) liquild.push_back({block, count});
  }
}

namespace {
// Rows summed per id, so a recipe naming one id twice is tested for the sum.
std::map<int, int> byId(const CargoRows& rows) {
  std::map<int, int> sum;
  for (const auto& r : rows)
    if (r[1] > 0) sum[r[0]] += r[1];
  return sum;
}
}  // namespace

bool hasIngredients(const StationStore& store, const SyntInfo& recipe) {
  for (const auto& [id, count] : byId(recipe.syntData))
    if (!store.IsContainCargo(id, count)) return false;
  return true;
}

// All sums are tested before the first removal. With rows {7, 2} and {7, 3} and 4 units of id 7,
// the sum 5 fails, though each row alone would pass.
bool takeCost(StationStore& store, const CargoRows& rows) {
  const std::map<int, int> sum = byId(rows);
  for (const auto& [id, count] : sum)
    if (!store.IsContainCargo(id, count)) return false;
  for (const auto& [id, count] : sum) store.removeCargos(id, count);
  return true;
}

bool syntOne(StationStore& store, const SyntInfo& recipe) {
  if (!recipe.produeBlockStatic || !hasIngredients(store, recipe)) return false;
  const int product = recipe.produeBlockStatic->getId();
  // Room is tested while the ingredients are still stored, and a partial fit is refused.
  if (store.isCanAddCargos(product, recipe.produeNumber) != recipe.produeNumber) return false;
  takeCost(store, recipe.syntData);
  store.addCargos(product, recipe.produeNumber);
  return true;
}

// Whole crafts only, so the total can pass 64: at 10 products each, the seventh craft raises made
// from 60 to 70. A store without room runs through its cycles and returns with lacked still false,
// which tells it apart from missing ingredients.
Synt64Result synt64(StationStore& store, const SyntInfo& recipe) {
  Synt64Result result;
  for (int cycle = 0; cycle < kSynt64 && result.made < kSynt64; ++cycle) {
    if (!hasIngredients(store, recipe)) {
      result.lacked = true;
      break;
    }
    if (syntOne(store, recipe)) result.made += recipe.produeNumber;
  }
  return result;
}

void delBlock(StationStore& store, int blockId, int count) {
  if (blockId > 0) store.removeCargos(blockId, count);
}

}  // namespace StationSynt

}  // namespace game
