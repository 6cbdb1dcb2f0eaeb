// The builder's menu panel.
#include "game/Builder/BuilderMenu.h"

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/Assembler/Assembler.h"
#include "game/Builder/Builder.h"
#include "game/Builder/BuilderSetting.h"
#include "game/GamePath.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/ShipFiles/ShipThumbnail.h"
#include "game/Tutorial/Tutorial.h"
#include "game/Utils/ButtonColumn.h"
#include "game/Utils/IToast.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "game/World.h"

namespace game {

namespace {
// A name with no child, or a child with no Button, is skipped, so a scene with only part of the
// menu still gets the buttons it has.
void listen(engine::GameObject* menu, const char* name, std::function<void()> fn) {
  engine::GameObject* o = menu->find(name);
  if (auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr) b->onClick.addListener(std::move(fn));
}
}  // namespace

// Each listener captures this, so the menu must stay alive, at the same address, for as long as
// its buttons can be clicked. With a null rectTrans nothing is wired and uploader_ stays empty,
// which turns onShareClick into a no-op.
BuilderMenu::BuilderMenu(Builder& builder, engine::GameObject* rectTrans)
    : builder_(builder), rectTrans_(rectTrans) {
  if (rectTrans) {
    listen(rectTrans, "Resume game", [this] { onResumeGameClick(); });
    listen(rectTrans, "Clear map", [this] { onClearMapClick(); });
    listen(rectTrans, "Share", [this] { onShareClick(); });
    listen(rectTrans, "Open wiki", [this] {
      Tutorial::OpenWikiWeb();
      show(false);
    });
    listen(rectTrans, "Setting", [this] { onSettingClick(); });
    listen(rectTrans, "Assembler", [this] { onAssemblerClick(); });
    listen(rectTrans, "Back to menu", [this] { onBackToMenuClick(); });
    // A scene may lack the upload panel or the menu: the column closes up over them.
    if (engine::Transform* canvas = rectTrans->transform()->parent())
      uploader_ = canvas->gameObject()->getComponentInChildren<ShipUploader>(true);
    // Rows stand in the order they take in the column, and the flag says whether the button has
    // somewhere to go. The upload panel must be looked up before this table, since the "Share" row
    // reads uploader_.
    const std::pair<const char*, bool> rows[] = {{"Resume game", true},
                                                 {"Clear map", true},
                                                 {"Share", static_cast<bool>(uploader_)},
                                                 {"Assembler", Pooler::hasScene(Assembler::curScenceName)},
                                                 {"Open wiki", true},
                                                 {"Setting", true},
                                                 {"Back to menu", Pooler::hasScene("menu")}};
    std::vector<std::pair<engine::GameObject*, bool>> column;
    for (const auto& [name, usable] : rows) column.emplace_back(rectTrans->find(name), usable);
    closeUpButtonColumn(dynamic_cast<engine::ui::RectTransform*>(rectTrans->transform()), column);
    if (engine::GameObject* t = rectTrans->find("Setting/Text"))
      SettingText = t->getComponent<engine::ui::Text>();
    if (engine::ui::Text* t = SettingText.get()) t->setText(ILang::get("Setting"));
  }
  // Runs without a panel too, so a new menu starts with shown_ false and its panel, if any, at x =
  // 1000.
  show(false);
}

// Hiding moves the panel aside and leaves its object active. shown_ follows the request even when
// there is no panel to move, so isShown() reports the last call and not a position.
void BuilderMenu::show(bool on) {
  shown_ = on;
  if (engine::GameObject* o = rectTrans_.get())
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(o->transform()))
      rect->setAnchoredPosition({on ? 0.0f : 1000.0f, 0.0f});
}

void BuilderMenu::onClearMapClick() {
  builder_.clearMap();
  show(false);
}

void BuilderMenu::onShareClick() {
  ShipUploader* uploader = uploader_.get();
  if (!uploader) return;
  show(false);
  // The saved text doubles as the result: an empty string means the save failed, and the upload
  // panel is then not opened.
  const std::string text = builder_.saveBlocks(GamePath::cacheFolder, ShipUploader::kShareName);
  if (text.empty()) {
    if (Vornak::IToast* t = Vornak::IToast::instance.get()) t->show("Save failed", 100);
    return;
  }
  // A cover left by an earlier share must not go out with this design.
  std::error_code ec;
  // The error_code overload keeps a missing cover, the normal case on a first share, from
  // throwing; the code itself is ignored.
  std::filesystem::remove(ShipUploader::coverPath(), ec);
  // The picture is made from the text just saved, so it shows the same design as the share file.
  // If parsing or drawing fails, no cover is written, and the panel still opens with the cover
  // path set.
  if (ShipFileResult<ShipDesign> design = ShipDesign::parse(text))
    if (std::shared_ptr<engine::Texture2D> picture = ShipThumbnail::createThumbnailTexture2D(*design.value))
      IUtils::saveTexture2D2SD(picture.get(), ShipUploader::coverPath());
  uploader->isAssembler = false;
  uploader->setTitle(World::mapName);
  uploader->SetCover(ShipUploader::coverPath());
  uploader->Show();
}

void BuilderMenu::onAssemblerClick() {
  if (Vornak::IToast* t = Vornak::IToast::instance.get()) t->show("Loading");
  // Both flags are static and are set before loadScene, so they are already in place when the
  // assembler scene starts.
  Assembler::IS_FORM_POOLER = false;
  Assembler::IS_LOAD_LAST = false;
  engine::SceneManager::get().loadScene(Assembler::curScenceName);
}

void BuilderMenu::onBackToMenuClick() {
  if (Vornak::IToast* t = Vornak::IToast::instance.get()) t->show("Loading");
  engine::SceneManager::get().loadScene("menu");
}

void BuilderMenu::onSettingClick() {
  // Without a settings panel the click still closes the menu.
  if (builder_.builderSetting) builder_.builderSetting->show(true);
  show(false);
}

}  // namespace game
