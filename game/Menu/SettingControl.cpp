/*
 * Builds a row for each action of the key bindings and lets the player rebind them. A click on a
 * row's keys puts its action in listening_; update then polls for a key, binds it and clears
 * listening_, where an empty string means that no row is waiting. refresh rewrites the labels from
 * the bindings and must follow each change to either. Saving is left to Confirm.
 */
#include "game/Menu/SettingControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/KeyBindings.h"
#include "engine/scene/DocumentBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/Assembler/SlidePanel.h"
#include "game/Menu/Setting.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Lang/ILang.h"

namespace game {

std::string SettingControl::keysLabel(const std::vector<std::string>& keys) {
  if (keys.empty()) return "-";
  std::string label;
  for (const std::string& k : keys) label += (label.empty() ? "" : ", ") + k;
  return label;
}

void SettingControl::start() {
  // Bindings set before start are kept.
  if (!setting) setting = &engine::KeyBindings::shared();
  engine::Runtime& rt = engine::Runtime::current();
  const std::pair<const char*, void (SettingControl::*)()> buttons[] = {
      {"Confirm", &SettingControl::onConfirmButtonClick}, {"Reset", &SettingControl::onResetButtonClick}};
  for (const auto& [name, handler] : buttons) {
    engine::GameObject* o = rt.activeScene() ? rt.activeScene()->findByName(name) : nullptr;
    if (auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr)
      b->onClick.addListener([this, h = handler] { (this->*h)(); });
  }
  engine::GameObject* parent = list.get();
  if (!parent) return;
  if (engine::Transform* panel = parent->transform()->parent()) fitPanelSprites(panel->gameObject());
  int i = 0;
  for (const std::string& action : setting->actions()) {
    engine::GameObject* row = engine::instantiate(kRowTemplate, parent);
    // Without the template no further row could be built either, so the loop stops; rows already
    // made still get their labels from refresh.
    if (!row) break;
    row->setName("row " + std::to_string(i));
    // Rows fill a column downwards, then continue in the next one to the right. With 13 rows per
    // column and the default sizes, row 15 is in column 1 at position 2, so it lands at (440,
    // -60).
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(row->transform()))
      rect->setAnchoredPosition({columnWidth * static_cast<float>(i / kRowsPerColumn),
                                 -rowHeight * static_cast<float>(i % kRowsPerColumn)});
    if (engine::GameObject* name = row->find("name"))
      if (auto* t = name->getComponent<engine::ui::Text>()) t->setText(ILang::get(action, "input"));
    Row r;
    r.action = action;
    if (engine::GameObject* keys = row->find("keys")) {
      r.button = keys;
      if (engine::GameObject* label = keys->find("label")) r.keys = label->getComponent<engine::ui::Text>();
      // The action is captured by value, so the listener does not depend on the list being looped
      // over.
      if (auto* b = keys->getComponent<engine::ui::Button>())
        b->onClick.addListener([this, action] { listenFor(action); });
    }
    rows_.push_back(std::move(r));
    ++i;
  }
  refresh();
}

engine::GameObject* SettingControl::keysButton(const std::string& action) const {
  for (const Row& r : rows_)
    if (r.action == action) return r.button.get();
  return nullptr;
}

void SettingControl::listenFor(const std::string& action) {
  // Clicking another row while one waits moves the wait there, and refresh gives the first row its
  // keys back.
  listening_ = action;
  refresh();
}

void SettingControl::update() {
  if (listening_.empty() || !setting) return;
  // Only the first key reported counts, and it replaces the action's whole list: an action on "a,
  // left" ends up with one key.
  const std::vector<std::string> down = engine::Runtime::current().input().keysDown();
  if (down.empty()) return;
  // A reserved key (the game's own, escape) gives up waiting and keeps the action as it was.
  if (!setting->isReserved(down.front())) setting->setKeys(listening_, {down.front()});
  listening_.clear();
  refresh();
}

void SettingControl::refresh() {
  if (!setting) return;
  for (const Row& r : rows_)
    if (engine::ui::Text* t = r.keys.get())
      t->setText(r.action == listening_ ? "..." : keysLabel(setting->keys(r.action)));
}

void SettingControl::onConfirmButtonClick() {
  // A failed save stays on this screen, so the player can try again. Without bindings there is
  // nothing to save and the screen just closes.
  if (setting && !setting->save()) {
    if (Vornak::IToast* t = Vornak::IToast::instance.get()) t->show("Failed to save", Setting::kToastFrames);
    return;
  }
  engine::SceneManager::get().loadScene(Setting::kSceneName);
}

void SettingControl::onResetButtonClick() {
  if (!setting) return;
  setting->resetAll();
  // Ends a pending wait; otherwise the next key pressed would overwrite a default just restored.
  listening_.clear();
  refresh();
}

}  // namespace game
