// Language lookup of the block code (key fallback until the game's language tables are wired).
#include "game/Blocks/GridTypes.h"

namespace game {

namespace {
std::function<std::string(const std::string&, const std::string&)>& lookupSlot() {
  static std::function<std::string(const std::string&, const std::string&)> slot;
  return slot;
}
}  // namespace

std::string blockLangGet(const std::string& key, const std::string& table) {
  auto& lookup = lookupSlot();
  return lookup ? lookup(key, table) : key;
}

std::string blockLanguageName() { return "english"; }

void setBlockLangLookup(std::function<std::string(const std::string&, const std::string&)> lookup) {
  lookupSlot() = std::move(lookup);
}

}  // namespace game
