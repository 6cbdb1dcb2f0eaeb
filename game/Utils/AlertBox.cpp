/*
 * Reuses a single panel for message after message. The awake step publishes the component through
 * the static instance, centres the panel and leaves it switched off. Show switches it on, sets the
 * texts and button layout, and replaces both buttons' listeners, so a click runs only the actions
 * of the latest call.
 */
#include "game/Utils/AlertBox.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/GameSetting.h"
#include "game/Utils/Log/Log.h"

namespace game {

engine::Handle<AlertBox> AlertBox::instance;

namespace {
constexpr int kLangChinese = 2;

std::string localLabel(const std::string& label) {
  if (GameSetting::lang == kLangChinese) return label;
  if (label == "确定") return "Confirm";
  if (label == "取消") return "Cancel";
  return label;
}

// Replaces every listener of the button with one that runs the action and then closes the panel.
void wire(engine::ui::Button* button, std::function<void()> action, engine::Handle<AlertBox> box) {
  if (!button) return;
  button->onClick.removeAllListeners();
  // The panel is looked up through its handle after the action has run, and a null result skips
  // the closing.
  button->onClick.addListener([action = std::move(action), box] {
    if (action) action();
    if (AlertBox* b = box.get()) b->gameObject()->setActive(false);
  });
}
}  // namespace

void AlertBox::awake() {
  instance = this;
  if (auto* rt = engine::ui::ensureRectTransform(gameObject())) rt->setAnchoredPosition({0, 0});
  if (engine::ui::Button* b = confirmButton.get())
    confirmRT = dynamic_cast<engine::ui::RectTransform*>(b->gameObject()->transform());
  gameObject()->setActive(false);
}

bool AlertBox::isShown() const { return gameObject()->activeSelf(); }

void AlertBox::Show(const std::string& message, std::function<void()> confirmAction,
                    const std::string& confirmLabel, std::function<void()> cancelAction,
                    const std::string& cancelLabel) {
  gameObject()->setActive(true);
  const std::string confirmText = localLabel(confirmLabel);
  const std::string cancelText = localLabel(cancelLabel);
  // The cancel label alone decides whether the cancel button appears; a cancelAction passed with
  // an empty label is wired to a button that is switched off.
  const bool withCancel = !cancelLabel.empty();
  if (engine::ui::Button* b = cancelButton.get()) b->gameObject()->setActive(withCancel);
  if (engine::ui::RectTransform* rt = confirmRT.get())
    rt->setAnchoredPosition({withCancel ? kConfirmXWithCancel : 0.0f, rt->anchoredPosition().y});
  if (auto* t = msg.get()) t->setText(message);
  if (auto* t = confirm.get()) t->setText(confirmText);
  if (auto* t = cancel.get()) t->setText(cancelText);
  wire(confirmButton.get(), std::move(confirmAction), this);
  wire(cancelButton.get(), std::move(cancelAction), this);
}

void AlertBox::ShowNotImplemented() {
  AlertBox* box = instance.get();
  if (!box) {
    Log::input().warn("AlertBox: no alert panel in this scene");
    return;
  }
  // The message is picked by language here, while the labels go in as Chinese and Show translates
  // them. With both actions empty, either button just closes the panel.
  box->Show(GameSetting::lang == kLangChinese
                ? "功能尚未实现，敬请期待下个版本"
                : "This function is not implemented yet, please wait for the next version",
            {}, "确定", {}, "取消");
}

}  // namespace game
