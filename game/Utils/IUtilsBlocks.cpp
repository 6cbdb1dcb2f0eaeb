// IUtils, the helpers that need the block registry: block fields of save records and the
// ingredient text of recipes.
#include <nlohmann/json.hpp>

#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/SyntInfo.h"
#include "game/Utils/IUtils.h"

namespace game {

// A null block is stored as -1, which getJsonValue2Block sees as id <= 0 and turns back into its
// fallback.
Json& IUtils::keyValue2Writer(Json& writer, const std::string& key, const Block* value) {
  writer[key] = value ? value->blockId : -1;
  return writer;
}

// The fallback here is whatever the registry holds under id 0, looked up before the field is read.
Block* IUtils::getJsonValue2Block(const Json& json, const std::string& key, const IBlockRegistry& registry) {
  return getJsonValue2Block(json, key, registry, registry.getBlockById(0));
}

Block* IUtils::getJsonValue2Block(const Json& json, const std::string& key, const IBlockRegistry& registry,
                                  Block* fallback) {
  const int id = getJsonValue2Int(json, key);
  // A stored 0 takes this path too, so a caller's own fallback also replaces an explicit 0, not
  // just a missing or unreadable field.
  if (id <= 0) return fallback;
  return registry.getBlockById(id);
}

Block* IUtils::getJsonValue2Block(const Json& json, const std::string& key) {
  return getJsonValue2Block(json, key, BlocksManager::get());
}

Block* IUtils::getJsonValue2Block(const Json& json, const std::string& key, Block* fallback) {
  return getJsonValue2Block(json, key, BlocksManager::get(), fallback);
}

std::string IUtils::getSyntString(const std::vector<SyntInfo>& recipes, const std::string& newlineText) {
  // Tested before BlocksManager::get(), so an empty list needs no current registry.
  if (recipes.empty()) return "";
  return getSyntString(recipes, newlineText, BlocksManager::get());
}

std::string IUtils::getSyntString(const std::vector<SyntInfo>& recipes, const std::string& newlineText,
                                  const IBlockRegistry& registry) {
  if (recipes.empty()) return "";
  std::string out;
  // Recipes after the first are ignored. An id without a block still gets a row, with its number
  // as the name: id 12, count 3 gives "12x3".
  for (const auto& [id, count] : recipes.front().syntData) {
    const Block* ingredient = registry.getBlockById(id);
    out += (ingredient ? ingredient->getLangName() : std::to_string(id)) + "x" + std::to_string(count) +
           newlineText;
  }
  return out;
}

}  // namespace game
