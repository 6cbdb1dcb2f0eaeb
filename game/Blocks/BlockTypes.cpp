// Display texts of the phase codes.
#include "game/Blocks/BlockTypes.h"

#include "game/Utils/Lang/ILang.h"

namespace game {

std::string PState::getPStateLangName(int pstate) {
  return ILang::get("PState." + std::to_string(pstate), "menu");
}

}  // namespace game
