// Recipes built from ingredient names.
#include "game/Blocks/SyntInfo.h"

#include <string>

#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Utils/Log/Log.h"

namespace game {

// Turns rows of names and counts into a one-element recipe list, looking each name up in the
// registry so that the stored rows carry registered ids. One unknown name abandons the whole
// recipe.
std::vector<SyntInfo> SyntInfo::single(const Block& product, const IBlockRegistry& registry,
                                       std::initializer_list<std::pair<std::string_view, int>> rows,
                                       int number) {
  std::vector<std::array<int, 2>> data;
  data.reserve(rows.size());
  for (const auto& [name, count] : rows) {
    const Block* ingredient = registry.getBlockByName(name);
    if (!ingredient) {
      Log::input().warn("recipe of " + product.getName() + ": no block type " + std::string(name));
      return {};
    }
    data.push_back({ingredient->blockId, count});
  }
  // The recipe keeps a bare pointer to product, so product must outlive it.
  std::vector<SyntInfo> out;
  out.emplace_back(&product, std::move(data), number);
  return out;
}

}  // namespace game
