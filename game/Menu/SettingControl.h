// The key-binding screen: one row per named action with its keys. Tapping a row's keys waits for
// the next key pressed and binds the action to it; Confirm saves and goes back to the settings,
// Reset puts every action back on its default keys.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace engine {
class KeyBindings;
}

namespace game {

class SettingControl : public engine::Component {
 public:
  static constexpr const char* kSceneName = "ControlSetting";
  static constexpr const char* kRowTemplate = "Prefabs/Menu/BindingRow";
  static constexpr int kRowsPerColumn = 13;

  engine::Handle<engine::GameObject> list;  // parent of the rows
  float rowHeight = 30.0f, columnWidth = 440.0f;

  // The bindings this screen edits (the game's own unless a test sets others).
  engine::KeyBindings* setting = nullptr;

  // The label of a row's keys: "a, left", or "-" without a key; "..." while it waits.
  static std::string keysLabel(const std::vector<std::string>& keys);

  void start() override;
  void update() override;

  void onConfirmButtonClick();
  void onResetButtonClick();
  // Starts waiting for a key for that action (a row's keys button).
  void listenFor(const std::string& action);
  const std::string& listening() const { return listening_; }
  // The keys button of that action's row, null for none.
  engine::GameObject* keysButton(const std::string& action) const;

 private:
  struct Row {
    std::string action;
    engine::Handle<engine::ui::Text> keys;
    engine::Handle<engine::GameObject> button;
  };
  void refresh();

  std::vector<Row> rows_;
  std::string listening_;
};

}  // namespace game
