// Links by name, recipes from the table and the calorific line.
#include "game/Blocks/Materials/MaterialRules.h"

#include <array>
#include <mutex>
#include <set>

#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/SyntInfo.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game::material {

namespace {
// Resolves block names to prototypes, turns table recipes into SyntInfo and formats the calorific
// text. The set of names already reported is shared by all callers, so this mutex guards each
// access to it.
std::mutex reportedMutex;
std::set<std::string, std::less<>> reported;
}  // namespace

Block* link(IBlockRegistry& manager, std::string_view name) {
  // A lookup before registration ends returns null without a report, since the name may still be
  // registered later.
  if (name.empty() || name == "null" || !manager.isRegisterEnd()) return nullptr;
  if (Block* b = manager.findBlockByName(name)) return b;
  std::lock_guard lock(reportedMutex);
  // insert() tells whether the name is new, so only the first miss is logged until the set is
  // cleared.
  if (reported.insert(std::string(name)).second)
    Log::input().info("[Warning]can't find " + std::string(name));
  return nullptr;
}

void forgetMissingLinks() {
  std::lock_guard lock(reportedMutex);
  reported.clear();
}

std::vector<SyntInfo> syntInfo(const Block& block, IBlockRegistry& manager) {
  const MaterialRecipe* recipe = materialRecipe(block.blockId);
  // The product comes from the given registry, so the result points at its prototype and not at
  // the block passed in.
  const Block* product = manager.getBlockById(block.blockId);
  if (!recipe || !product) return {};
  std::vector<std::array<int, 2>> rows;
  for (const RecipeIngredient& i : recipe->ingredients) {
    // A null name ends the list early.
    if (!i.name) break;
    const Block* ingredient = manager.getBlockByName(i.name);
    if (!ingredient) {  // no wrong recipe is offered
      Log::input().warn("recipe of " + product->getName() + ": no block type " + i.name);
      return {};
    }
    rows.push_back({ingredient->blockId, i.count});
  }
  std::vector<SyntInfo> out;
  out.emplace_back(product, std::move(rows), recipe->produces);
  return out;
}

std::string calorificText(float calorific) {
  return "," + ILang::get("calorific", "menu") + ":" + floatText(calorific);
}

}  // namespace game::material
