#include "game/Assembler/Attribute/AttributeColor.h"

#include <algorithm>

namespace game {

void AttributeColor::addUsedColorCell(glm::vec4 color) {
  if (std::find(userdColors.begin(), userdColors.end(), color) == userdColors.end())
    userdColors.push_back(color);
  while (static_cast<int>(userdColors.size()) > UserdColorCellcount) userdColors.pop_front();
}

}  // namespace game
