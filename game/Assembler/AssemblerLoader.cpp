// The assembly load dialog.
#include "game/Assembler/AssemblerLoader.h"

#include <utility>

#include "game/Assembler/Assembler.h"
#include "game/Builder/Builder.h"
#include "game/GamePath.h"
#include "game/Pooler/ShipFiles/AssemblyFile.h"
#include "game/Utils/IConfigBox.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"
#include "game/World.h"

namespace game {

AssemblerLoader::AssemblerLoader(engine::GameObject* loadSelectorObject)
    : loadSelectorObject_(loadSelectorObject) {
  loadDrawerArr_.reserve(kDrawerRoom);
  panel_.bind(
      loadSelectorObject, [this] { onConfirmButtonClick(); }, [this] { onCancelButtonClick(); },
      [this] { onDelButtonClick(); });
  hide();
  // Thumbnails of assemblies deleted since: the delete leaves them until here.
  IUtils::detectionRedundantFiles(GamePath::dpartFolder, std::string("*") + AssemblyFile::kSuffix,
                                  GamePath::assemblerThumbnailFolder);
}

AssemblerLoader::~AssemblerLoader() = default;

std::vector<std::string> AssemblerLoader::listAssemblyFiles() {
  return Builder::listDesignFiles(GamePath::dpartFolder, AssemblyFile::kSuffix);
}

void AssemblerLoader::clearDrawers() {
  if (activitedDrawer_) activitedDrawer_->setActivited(false);
  activitedDrawer_ = nullptr;
  for (const std::unique_ptr<AssemblerLoaderDrawer>& drawer : loadDrawerArr_) drawer->clear();
  loadDrawerArr_.clear();
}

void AssemblerLoader::setFile(const std::vector<std::string>& files) {
  clearDrawers();
  for (const std::string& file : files)
    loadDrawerArr_.push_back(std::make_unique<AssemblerLoaderDrawer>(
        *this, file, panel_.list.get(), static_cast<int>(loadDrawerArr_.size())));
  filesCount_ = static_cast<int>(loadDrawerArr_.size());
  loadThumbnailImageCount_ = 0;
  panel_.fitRows(filesCount_);
}

void AssemblerLoader::show() {
  if (engine::ui::Text* title = panel_.title.get())
    title->setText(ILang::get(isLoadPart ? "Load part" : "Load"));
  shown_ = true;
  if (engine::GameObject* panel = loadSelectorObject_.get()) panel->setActive(true);
}

void AssemblerLoader::hide() {
  shown_ = false;
  if (engine::GameObject* panel = loadSelectorObject_.get()) panel->setActive(false);
}

void AssemblerLoader::updata() {
  // Drawers that have their picture take no turn, so each frame renders at most one, in list order.
  while (loadThumbnailImageCount_ < filesCount_) {
    AssemblerLoaderDrawer& drawer = *loadDrawerArr_[static_cast<size_t>(loadThumbnailImageCount_++)];
    if (drawer.isLoadThu()) continue;
    drawer.createThumbnailImage();
    return;
  }
}

void AssemblerLoader::onDrawerClick(int rank) {
  if (rank < 0 || rank >= static_cast<int>(loadDrawerArr_.size())) return;
  if (activitedDrawer_) activitedDrawer_->setActivited(false);
  activitedDrawer_ = loadDrawerArr_[static_cast<size_t>(rank)].get();
  activitedDrawer_->setActivited(true);
}

void AssemblerLoader::onConfirmButtonClick() {
  if (!activitedDrawer_) return;
  const std::string name = activitedDrawer_->getSubName();
  hide();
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

void AssemblerLoader::onDelButtonClick() {
  if (!activitedDrawer_) return;
  askedToDelete_ = activitedDrawer_->getFolder();
  Vornak::IConfigBox* box = Vornak::IConfigBox::instance.get();
  if (!box) {
    Log::input().warn("no question box to confirm deleting \"" + activitedDrawer_->getSubName() + "\": kept");
    askedToDelete_.clear();
    return;
  }
  box->show(
      ILang::get("Config delete") + " " + activitedDrawer_->getSubName() + " ?",
      [this] { onDelConfigButtonClick(); }, [this] { askedToDelete_.clear(); });
}

void AssemblerLoader::onDelConfigButtonClick() {
  const std::string path = std::exchange(askedToDelete_, {});
  if (path.empty()) return;
  std::vector<std::string> listed;
  for (const std::unique_ptr<AssemblerLoaderDrawer>& d : loadDrawerArr_) listed.push_back(d->getFolder());
  if (!deleteListedFile(path, listed, GamePath::dpartFolder, AssemblyFile::kSuffix)) return;
  setFile(listAssemblyFiles());
}

}  // namespace game
