// AlertBox: the scene's modal message panel with a confirm and an optional cancel button.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class AlertBox : public engine::Component {
 public:
  static engine::Handle<AlertBox> instance;

  engine::Handle<engine::ui::Text> msg;
  engine::Handle<engine::ui::Text> confirm;
  engine::Handle<engine::ui::Text> cancel;
  engine::Handle<engine::ui::Button> confirmButton;
  engine::Handle<engine::ui::Button> cancelButton;
  engine::Handle<engine::ui::RectTransform> confirmRT;  // taken at creation

  // Confirm sits at x 61 beside the cancel button, or alone at x 0 when the cancel label is empty.
  static constexpr float kConfirmXWithCancel = 61.0f;

  // Outside Chinese the labels "确定" and "取消" read "Confirm" and "Cancel". Either button runs
  // its action (when given) and closes the panel.
  void Show(const std::string& msg, std::function<void()> confirmAction = {},
            const std::string& confirm = "确定", std::function<void()> cancelAction = {},
            const std::string& cancel = "");
  static void ShowNotImplemented();
  bool isShown() const;

  void awake() override;
};

}  // namespace game
