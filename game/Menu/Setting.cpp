/*
 * Connects the settings screen's buttons to the static values in GameSetting. start copies the
 * stored values into the buttons and attaches the handlers; from then on a click changes the
 * button first, and the handler stores the button's new state and saves. The career reset takes a
 * detour through a confirmation box before it deletes anything. Controls that the scene lacks are
 * skipped, and buttons that lead to a screen without a document are hidden.
 */
#include "game/Menu/Setting.h"

#include <filesystem>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/Assembler/SlidePanel.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/IConfigBox.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {

// Does nothing in a scene without a toast. The key is translated by show, unlike the raw text that
// onOpenUserButtonClick passes to showWithoutILang.
void toast(const std::string& key, int frames) {
  if (Vornak::IToast* t = Vornak::IToast::instance.get()) t->show(key, frames);
}

// Flips the button and returns its new state.
bool flip(engine::Handle<Vornak::ISettingButton>& handle) {
  // The state is read back from the button, so the stored setting matches what the button reports.
  // An empty handle gives false, which the callers store like any other result.
  Vornak::ISettingButton* b = handle.get();
  if (!b) return false;
  b->setValue(!b->getValue());
  return b->getValue();
}

void removeAll(const std::string& folder) {
  // With an error_code the filesystem calls report failure instead of throwing. A folder that does
  // not exist is no error, so resetting twice logs nothing.
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  if (ec) Log::input().warn("career reset: cannot remove " + folder + ": " + ec.message());
  // Saves write into the folder without making it.
  std::filesystem::create_directories(folder, ec);
}

}  // namespace

void Setting::start() {
  // Each entry holds a handle, the state to show at first and the click handler. The language
  // counts as on only when lang is 2; any other value shows as off.
  const std::pair<engine::Handle<Vornak::ISettingButton>*, std::pair<bool, void (Setting::*)()>> buttons[] = {
      {&languageButton, {GameSetting::lang == 2, &Setting::onLanguageButtonClick}},
      {&aiButton, {GameSetting::isCreateAi, &Setting::onAiButtonClick}},
      {&careerButton, {GameSetting::isCareer, &Setting::onCareerButtonClick}},
      {&channel100Button, {GameSetting::isChannel100Activity, &Setting::onChannel100ButtonClick}},
      {&musicButton, {GameSetting::isMusicOpen, &Setting::onMusicButtonClick}},
      {&renderUnderwaterEffectButton,
       {GameSetting::renderUnderwaterEffect, &Setting::onRenderUnderwaterEffectButtonClick}},
      {&renderLightbeamButton, {GameSetting::renderLightbeam, &Setting::onRenderLightbeamButtonClick}},
  };
  for (const auto& [handle, use] : buttons) {
    Vornak::ISettingButton* b = handle->get();
    if (!b) continue;
    b->init();
    b->setValue(use.first);
    // The handler is copied into the lambda because the table it comes from is a local that is
    // gone once start returns.
    b->setClickListener([this, handler = use.second] { (this->*handler)(); });
  }
  if (Vornak::IMultValueButton* wave = waveButton.get()) {
    wave->init(3);
    // waveMode is the index of the selected value, the same number that onWaveButtonClick stores.
    wave->selectValue(GameSetting::waveMode);
    wave->setClickListener([this] { onWaveButtonClick(); });
  }
  const std::pair<engine::Handle<engine::ui::Button>*, void (Setting::*)()> plain[] = {
      {&resetCareerButton, &Setting::onResetCareerButtonClick},
      {&controlSettingButton, &Setting::onControlSettingButtonClick},
      {&openUserButton, &Setting::onOpenUserButtonClick},
  };
  for (const auto& [handle, handler] : plain)
    if (engine::ui::Button* b = handle->get()) b->onClick.addListener([this, h = handler] { (this->*h)(); });
  if (engine::ui::Button* b = controlSettingButton.get())
    if (!Pooler::hasScene(kControlSettingScene)) b->gameObject()->setActive(false);
  // The language button stands in for the whole panel: its parent is the object whose sprites are
  // fitted.
  if (Vornak::ISettingButton* first = languageButton.get())
    if (engine::Transform* panel = first->transform()->parent()) fitPanelSprites(panel->gameObject());
  // The back button has no handle in this class and is found by its path, so renaming Canvas or
  // Back in the scene disconnects it.
  if (engine::GameObject* back = engine::Runtime::current().findObject("Canvas/Back")) {
    if (auto* b = back->getComponent<engine::ui::Button>())
      b->onClick.addListener([this] { onBackButtonClick(); });
    if (!Pooler::hasScene(kMenuScene)) back->setActive(false);
  }
}

void Setting::onLanguageButtonClick() {
  // Turning the button on gives flip true and lang 2; turning it off gives false and lang 0. start
  // makes the reverse comparison, so the two must change together.
  GameSetting::lang = langFor(flip(languageButton));
  GameSetting::save();
  // The tables are read again, in the new language, at the next lookup.
  ILang::isLoaded = false;
}

void Setting::onAiButtonClick() {
  GameSetting::isCreateAi = flip(aiButton);
  GameSetting::save();
}

void Setting::onCareerButtonClick() {
  GameSetting::isCareer = flip(careerButton);
  GameSetting::save();
}

void Setting::onChannel100ButtonClick() {
  GameSetting::isChannel100Activity = flip(channel100Button);
  GameSetting::save();
}

void Setting::onMusicButtonClick() {
  GameSetting::isMusicOpen = flip(musicButton);
  GameSetting::save();
}

void Setting::onRenderUnderwaterEffectButtonClick() {
  GameSetting::renderUnderwaterEffect = flip(renderUnderwaterEffectButton);
  GameSetting::save();
}

void Setting::onRenderLightbeamButtonClick() {
  GameSetting::renderLightbeam = flip(renderLightbeamButton);
  GameSetting::save();
}

void Setting::onWaveButtonClick() {
  Vornak::IMultValueButton* wave = waveButton.get();
  // Without the control nothing is changed or saved.
  if (!wave) return;
  wave->moveToNextValue();
  // Read after the move, so the newly selected value is stored and not the one just left.
  GameSetting::waveMode = wave->getSelectIndex();
  GameSetting::save();
}

void Setting::onResetCareerButtonClick() {
  // Deletion happens only in the callback. A scene without a box logs a warning and leaves the
  // career alone.
  if (Vornak::IConfigBox* box = Vornak::IConfigBox::instance.get())
    box->show(ILang::get("setting.reset career tap"), [this] { onResetCareerConfirm(); }, {});
  else
    Log::input().warn("no confirmation box in the settings scene: the career stays");
}

void Setting::resetCareer() {
  // Sets up the paths before they are read, since this static function can be called without a
  // settings screen. The files go first, then clearCareer drops what is held in memory.
  GamePath::init();
  removeAll(GamePath::worldFolder);
  removeAll(GamePath::worldThumbnailFolder);
  ISecretLoad::clearCareer();
}

void Setting::onResetCareerConfirm() {
  resetCareer();
  toast("setting.reset successed", kToastFrames);
}

void Setting::onControlSettingButtonClick() { engine::SceneManager::get().loadScene(kControlSettingScene); }

std::string Setting::userFolder() {
  GamePath::init();
  const std::string& path = GamePath::SDPATH;
  // Relies on SDPATH ending in a slash: "a/b/" becomes "a/b", but "a/b" would become "a". A path
  // without a slash is returned whole.
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(0, slash);
}

void Setting::onOpenUserButtonClick() {
  std::string error;
  if (engine::platform::openFolder(userFolder(), &error)) return;
  // Holds the system's own error text, so it is no language key and is shown untranslated.
  const std::string message = "Failed to open folder: " + error;
  engine::Log::error(message);
  if (Vornak::IToast* t = Vornak::IToast::instance.get()) t->showWithoutILang(message, kToastFrames);
}

void Setting::onBackButtonClick() { engine::SceneManager::get().loadScene(kMenuScene); }

}  // namespace game
