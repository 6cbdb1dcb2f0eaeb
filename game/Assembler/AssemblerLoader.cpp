// The assembly load dialog.
#include "game/Assembler/AssemblerLoader.h"

#include "game/Assembler/Assembler.h"
#include "game/Builder/Builder.h"
#include "game/GamePath.h"
#include "game/Pooler/ShipFiles/AssemblyFile.h"
#include "game/Utils/IUtils.h"
#include "game/World.h"

namespace game {

// The base dialog gets the same folder and suffix that listAssemblyFiles() uses, so both work on
// the same files.
AssemblerLoader::AssemblerLoader(engine::GameObject* loadSelectorObject)
    : LoadDialog(loadSelectorObject, GamePath::dpartFolder, AssemblyFile::kSuffix) {
  // Thumbnails of assemblies deleted since: the delete leaves them until here.
  IUtils::detectionRedundantFiles(GamePath::dpartFolder, std::string("*") + AssemblyFile::kSuffix,
                                  GamePath::assemblerThumbnailFolder);
}

std::vector<std::string> AssemblerLoader::listAssemblyFiles() {
  return Builder::listDesignFiles(GamePath::dpartFolder, AssemblyFile::kSuffix);
}

std::unique_ptr<AssemblerLoaderDrawer> AssemblerLoader::makeDrawer(const std::string& file,
                                                                   Vornak::IScrollView* list, int rank) {
  return std::make_unique<AssemblerLoaderDrawer>(*this, file, list, rank);
}

void AssemblerLoader::onConfirmButtonClick() {
  AssemblerLoaderDrawer* chosen = getActivitedDrawer();
  // With no row chosen the dialog stays open.
  if (!chosen) return;
  // The name is copied before hide(), so nothing after it reads the row.
  const std::string name = chosen->getSubName();
  hide();
  // In assembler mode isLoadPart decides between loading the file's parts and loading it as the
  // assembly. In other modes only a whole assembly is passed on, to the Builder; a part load there
  // just closes the dialog.
  if (World::GameMode == World::GameMode_Assembler) {
    Assembler* assembler = Assembler::instance.get();
    if (!assembler) return;
    if (isLoadPart)
      assembler->loadParts(name);
    else
      assembler->onLoadAssemblerMap(name);
  } else if (Builder* builder = Builder::instance.get(); builder && !isLoadPart) {
    builder->onLoadAssemblerMap(name);
  }
}

}  // namespace game
