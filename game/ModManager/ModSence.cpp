/*
 * Runs the mod screen: a list of mods, a detail panel for the selected one, and buttons to switch
 * it on or off or pack it. start() copies what ModLoader holds into rows, and a click on a row
 * sets the selection that the other handlers work on. Switching a mod saves its settings at once
 * but leaves loaded code alone; the mods are reloaded only when the player leaves the screen. UI
 * objects are reached through handles that are tested before use, so a missing widget is skipped.
 */
#include "game/ModManager/ModSence.h"

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "game/GamePath.h"
#include "game/ModManager/ModLoader.h"
#include "game/Utils/AlertBox.h"
#include "game/Utils/IToast.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/taptap/LoginHandle.h"

namespace game {

namespace {
// Null when the object is missing, has too few children, or the child carries no Text. Callers may
// store that null, because setText tests it.
engine::ui::Text* childText(engine::GameObject* object, int index) {
  if (!object || index >= object->childCount()) return nullptr;
  return object->child(index)->getComponent<engine::ui::Text>();
}

void setText(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
  if (engine::ui::Text* t = text.get()) t->setText(value);
}
}  // namespace

// Relies on the child order of the cell's template: 0 is the name, 1 the author, 2 the on/off
// text. Reordering the children there would swap the texts.
ModSenceCell::ModSenceCell(Vornak::IGridScrollViewInfo info) : IGridScrollViewCellOf(std::move(info)) {
  engine::GameObject* object = cellObject.get();
  nameText = childText(object, 0);
  authorText = childText(object, 1);
  activatedText = childText(object, 2);
}

void ModSenceCell::fill(const ModCellInfo& item) {
  modInfo = item;
  setText(nameText, item.modInfo->name);
  setText(authorText, item.modInfo->author);
  setActivatedText(item.modConfig.isActivited);
}

// Shows green for on and grey for off. Called when the row is filled and again when the selected
// mod is switched.
void ModSenceCell::setActivatedText(bool on) {
  engine::ui::Text* text = activatedText.get();
  if (!text) return;
  text->setText(ILang::get(on ? "Activited" : "mod.Off"));
  text->setColor(on ? glm::vec4(0, 1, 0, 1) : glm::vec4(0.5f, 0.5f, 0.5f, 1));
}

void ModSence::start() {
  if (engine::GameObject* back = engine::Runtime::current().findObject("Canvas/Back"))
    if (auto* button = back->getComponent<engine::ui::Button>())
      button->onClick.addListener([this] { onBackButtonClick(); });
  // Only mods with a description become rows. An active mod whose initialize gave none, or a
  // switched-off one without "info.json", is not listed, though ModLoader still holds its
  // settings.
  for (const auto& [name, info] : ModLoader::modInfos)
    if (info) {
      auto config = ModLoader::modConfigs.find(name);
      // The row gets its own copy of the settings, so a change has to be put back into
      // ModLoader::modConfigs, as onOffButtonClick does. If the loader has none, the defaults
      // apply.
      modCellInfos.push_back(
          {info, config != ModLoader::modConfigs.end() ? config->second : ModConfig(name)});
    }
  if (!modCellInfos.empty())
    if (Vornak::IGridScrollView* list = modsScrollView.get()) {
      // The factory makes every cell a ModSenceCell, the type onModListCellClick casts back to.
      list->initialized(
          [](const Vornak::IGridScrollViewInfo& info) -> std::unique_ptr<Vornak::IGridScrollViewCell> {
            return std::make_unique<ModSenceCell>(info);
          });
      list->setInformation(modCellInfos);
      list->OnCellClick.addListener([this](Vornak::IGridScrollViewCell* cell) { onModListCellClick(cell); });
      setText(infoText, ILang::get("mod.count") + std::to_string(modCellInfos.size()));
    }
  if (engine::ui::Button* b = offButton.get()) b->onClick.addListener([this] { onOffButtonClick(); });
  if (engine::ui::Button* b = moreButton.get()) b->onClick.addListener([this] { onMoreButtonClick(); });
  if (engine::ui::Button* b = uploadButton.get())
    b->onClick.addListener([this] { onUploadButtonClickAsync(); });
  // Nothing has been switched since the screen opened, so leaving now skips the reload.
  isChanged = false;
  // In a build that cannot run code modules, the player is told so each time this screen opens.
  if (ModLoader::codeModulesRefused())
    if (AlertBox* alert = AlertBox::instance.get()) alert->Show(kRefusedText, {}, "确定", {}, "取消");
}

void ModSence::onModListCellClick(Vornak::IGridScrollViewCell* cell) {
  auto* row = dynamic_cast<ModSenceCell*>(cell);
  // A cell of another type, or one not yet filled, is ignored and the earlier selection stays.
  if (!row || !row->getModCellInfo()) return;
  selectedModCell = row;
  selectedModInfo = row->getModCellInfo();
  // modInfo can be dereferenced here because start() lists no mod with a null description.
  const ModInfo& info = *selectedModInfo->modInfo;
  setText(infoText, ILang::get("mod.author") + info.author + "\n" + ILang::get("mod.mod_version") +
                        info.version + "\n" + ILang::get("mod.game_version") + info.game_version);
  setText(describeText, info.describe);
  showOffButtonText();
  // The folder's picture, at its full size; a missing or unreadable one leaves the last shown.
  const std::string preview = GamePath::modFolder + info.name + "/preview.png";
  std::error_code ec;
  if (engine::ui::Image* image = previewImage.get(); image && std::filesystem::is_regular_file(preview, ec))
    if (auto texture = engine::Texture2D::fromFile(preview)) image->setSprite(engine::Sprite::whole(texture));
}

// Flips the selected mod's setting, writes it to the mod's folder and updates the loader's map.
// The mod's code keeps its present state until the reload on leaving.
void ModSence::onOffButtonClick() {
  if (!selectedModInfo) return;
  ModConfig& config = selectedModInfo->modConfig;
  config.isActivited = !config.isActivited;
  config.saveFile();
  // Keeps the loader's copy in step, so reopening this screen without a reload would show the new
  // state.
  ModLoader::modConfigs.insert_or_assign(config.name, config);
  if (selectedModCell) selectedModCell->setActivatedText(config.isActivited);
  // Never set back by a second click: switching a mod off and on again still causes a reload.
  isChanged = true;
  showOffButtonText();
}

void ModSence::onBackButtonClick() {
  // Reloading before the scene change means the next scene starts with the new block registry and
  // mods already in place.
  if (isChanged) ModLoader::reload();
  engine::SceneManager::get().loadScene("Menu");
}

void ModSence::onUploadButtonClickAsync() {
  // Signing in is asked for first, even when no mod is selected; with no selection a signed-in
  // player sees nothing happen.
  if (!LoginHandle::isSignedIn()) {
    if (AlertBox* alert = AlertBox::instance.get()) alert->Show(kSignInText, {}, "确定", {}, "取消");
    return;
  }
  if (!selectedModInfo) return;
  const ModConfig& config = selectedModInfo->modConfig;
  // Packs the whole mod folder into the cache folder as "<name>.zip".
  const bool packed = IUtils::ZipFolder(config.GetFolderPath(), config.GetZipPath());
  // There is no service to send a mod to: the player is told so, and where the archive is.
  if (Vornak::IToast* toast = Vornak::IToast::instance.get())
    toast->show(packed ? "mod.no service" : "mod.pack failed", kToastFrames);
}

void ModSence::showOffButtonText() {
  if (!selectedModInfo) return;
  // The button names what a click will do, not the present state: an active mod shows "mod.Off".
  // The row uses that same key to show the state itself.
  setText(offButtonText, ILang::get(selectedModInfo->modConfig.isActivited ? "mod.Off" : "mod.Activite"));
}

}  // namespace game
