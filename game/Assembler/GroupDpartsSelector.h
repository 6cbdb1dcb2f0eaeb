// GroupDpartsSelector: the groups palette (tab 1, "Canvas/group dparts selector"): the assembly
// files under the data folder's "groups/", one card per sub-folder. The game writes nothing
// there; the palette shows what lies in its folders.
#pragma once
#include "game/Assembler/DpartFilePalette.h"

namespace game {

class GroupDpartsSelector : public DpartFilePalette {
 public:
  explicit GroupDpartsSelector(DpartsEngine& container);
};

}  // namespace game
