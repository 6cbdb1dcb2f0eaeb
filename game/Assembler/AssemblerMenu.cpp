// The assembler's menu panel.
#include "game/Assembler/AssemblerMenu.h"

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/Assembler/Assembler.h"
#include "game/Assembler/AssemblerSetting.h"
#include "game/Assembler/ObjImport/ImportStringDict.h"
#include "game/Assembler/SlidePanel.h"
#include "game/Builder/Builder.h"
#include "game/Dparts/RunScripts/AssemblerForceArrow.h"
#include "game/GamePath.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/ShipFiles/AssemblyThumbnail.h"
#include "game/Tutorial/Tutorial.h"
#include "game/Utils/AlertBox.h"
#include "game/Utils/ButtonColumn.h"
#include "game/Utils/IToast.h"
#include "game/Utils/IUtils.h"
#include "game/World.h"

namespace game {

namespace {
// One name serves both the test that shows the button and the load itself, so the two cannot drift
// apart.
constexpr const char* kMenuScene = "Menu";

// A child that is missing or has no Button is skipped, so the panel may lack entries. The menu
// itself must not be null.
void listen(engine::GameObject* menu, const char* name, std::function<void()> fn) {
  engine::GameObject* o = menu->find(name);
  if (auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr) b->onClick.addListener(std::move(fn));
}
}  // namespace

// The listeners capture this, so the menu must keep its address and outlive any click on the
// panel.
AssemblerMenu::AssemblerMenu(Assembler& assembler, engine::GameObject* rectTrans)
    : assembler_(assembler), rectTrans_(rectTrans) {
  if (rectTrans) {
    listen(rectTrans, "Resume game", [this] { onResumeGameButtonClick(); });
    listen(rectTrans, "Clear map", [this] { onClearMapButtonClick(); });
    listen(rectTrans, "Share", [this] { onShareButtonClick(); });
    listen(rectTrans, "Goto builder", [this] { onGotoBuilderButtonClick(); });
    listen(rectTrans, "Open wiki", [this] {
      Tutorial::OpenWikiWeb();
      show(false);
    });
    listen(rectTrans, "Setting", [this] { onSettingButtonClick(); });
    listen(rectTrans, "Export Obj", [this] { onExportObjButtonClick(); });
    listen(rectTrans, "Back to menu", [this] { onBackToMenuButtonClick(); });
    if (engine::Transform* canvas = rectTrans->transform()->parent())
      uploader_ = canvas->gameObject()->getComponentInChildren<ShipUploader>(true);
    // The uploader must be looked up before this table, since its presence decides whether Share
    // is usable. The names must match the children wired above.
    const std::pair<const char*, bool> rows[] = {{"Resume game", true},
                                                 {"Clear map", true},
                                                 {"Share", static_cast<bool>(uploader_)},
                                                 {"Goto builder", Pooler::hasScene(Builder::curScenceName)},
                                                 {"Open wiki", true},
                                                 {"Setting", true},
                                                 {"Export Obj", true},
                                                 {"Back to menu", Pooler::hasScene(kMenuScene)}};
    std::vector<std::pair<engine::GameObject*, bool>> column;
    for (const auto& [name, usable] : rows) column.emplace_back(rectTrans->find(name), usable);
    closeUpButtonColumn(dynamic_cast<engine::ui::RectTransform*>(rectTrans->transform()), column);
    fitPanelSprites(rectTrans);
  }
  // Outside the null check, so a menu without a panel also starts out as not shown.
  show(false);
}

void AssemblerMenu::show(bool on) {
  shown_ = on;
  slidePanel(rectTrans_.get(), on);
}

// The thrust list and the mesh dictionary are static, so they are emptied here in steps of their
// own; a null thrust list is skipped.
void AssemblerMenu::onClearMapButtonClick() {
  assembler_.setPlaneOffset(0.0f);
  assembler_.removeAllDparts();
  if (AssemblerForceArrow::propellers) AssemblerForceArrow::propellers->clear();
  ImportStringDict::clear();
  show(false);
}

// The steps run in order: save the assembly, replace the cover, then fill and open the upload
// panel. An empty path from saveDpart ends the share, with the menu already hidden.
void AssemblerMenu::onShareButtonClick() {
  ShipUploader* uploader = uploader_.get();
  if (!uploader) return;
  show(false);
  if (assembler_.saveDpart(GamePath::cacheFolder, ShipUploader::kShareName).empty()) return;
  // A cover left by an earlier share must not go out with this assembly.
  std::error_code ec;
  // The error_code overload does not throw on file system errors, and a missing cover is no error
  // at all.
  std::filesystem::remove(ShipUploader::coverPath(), ec);
  // When no picture comes back, no new cover is written and the panel opens all the same.
  if (std::shared_ptr<engine::Texture2D> picture = AssemblyThumbnail::createGameObjectThumbnailImage(
          World::dpartParentObject.get(), assembler_.shotCamera.get()))
    IUtils::saveTexture2D2SD(picture.get(), ShipUploader::coverPath());
  uploader->isAssembler = true;
  uploader->setTitle(World::dpartName);
  uploader->SetCover(ShipUploader::coverPath());
  uploader->Show();
}

// The flag is cleared before the scene load is asked for, so that the builder finds it false when
// it starts.
void AssemblerMenu::onGotoBuilderButtonClick() {
  if (Vornak::IToast* t = Vornak::IToast::instance.get()) t->show("Loading");
  Builder::IS_LOAD_LAST = false;
  engine::SceneManager::get().loadScene(Builder::curScenceName);
}

// The menu hides even when there is no settings panel to open.
void AssemblerMenu::onSettingButtonClick() {
  if (assembler_.assemblerSetting) assembler_.assemblerSetting->show(true);
  show(false);
}

void AssemblerMenu::onExportObjButtonClick() {
  show(false);
  AlertBox::ShowNotImplemented();
}

// The scene is tested here as well because the method is public and can be called without the
// button.
void AssemblerMenu::onBackToMenuButtonClick() {
  if (Pooler::hasScene(kMenuScene)) engine::SceneManager::get().loadScene(kMenuScene);
}

}  // namespace game
