/*
 * Sets up the groups palette by giving the shared base its canvas path, folders and fixed cards;
 * build runs in this constructor, once the base is ready, and adds cards for other sub-folders
 * while slots last.
 */
#include "game/Assembler/GroupDpartsSelector.h"

#include "game/GamePath.h"

namespace game {

namespace {
constexpr DpartFilePalette::FixedCard kCards[] = {{"other", "Assembler/Cards/dpartCube"},
                                                  {"submarine", "Assembler/Cards/submarineCard"},
                                                  {"ship", "Assembler/Cards/shipCard"},
                                                  {"prefab", "Assembler/Cards/prefab"}};
}

GroupDpartsSelector::GroupDpartsSelector(DpartsEngine& container)
    : DpartFilePalette(container, "Canvas/group dparts selector", GamePath::groupsFolder,
                       GamePath::groupsThumbnailFolder) {
  build(kCards, "dparts/icon/dpartCube");
}

}  // namespace game
