// One row of the assembly load dialog.
#include "game/Assembler/AssemblerLoaderDrawer.h"

#include <utility>

#include "engine/render/Texture.h"
#include "game/Assembler/AssemblerLoader.h"
#include "game/Assembler/AssemblerUtils.h"
#include "game/Dparts/DpartsEngine.h"
#include "game/GamePath.h"
#include "game/Pooler/ShipFiles/AssemblyThumbnail.h"
#include "game/Utils/Log/Log.h"

namespace game {

// The click callback holds the dialog by reference, so the dialog must outlive its rows. The
// thumbnail is loaded in this body because virtual calls made inside the base constructor would
// not yet reach this class's overrides.
AssemblerLoaderDrawer::AssemblerLoaderDrawer(AssemblerLoader& loadSelector, std::string folder,
                                             Vornak::IScrollView* iScrollView, int rank)
    : LoadDrawerBase(std::move(folder), iScrollView, rank,
                     [&loadSelector](int r) { loadSelector.onDrawerClick(r); }) {
  loadThumbnail();
}

// Folder and sub name must stay the pair that makeThumbnail passes on, or lookup and rendering
// would mean different pictures.
std::string AssemblerLoaderDrawer::thumbnailPath() const {
  return AssemblyThumbnail::pathOf(GamePath::assemblerThumbnailFolder, getSubName());
}

std::shared_ptr<engine::Texture2D> AssemblerLoaderDrawer::makeThumbnail() {
  DpartsEngine* container = DpartsEngine::instance;
  // Rendering needs the scene's part container; without one a warning names the assembly and the
  // caller gets null.
  if (!container) {
    Log::input().warn("no thumbnail for " + getSubName() + ": the scene has no part container");
    return nullptr;
  }
  return AssemblerUtils::createDpartThumbnailImage(*container, getFolder(),
                                                   GamePath::assemblerThumbnailFolder, getSubName());
}

}  // namespace game
