// BindSelector: the bind panel. Its button walks the selected block through its allowed
// control bindings and then to none, and each type remembers the binding last chosen, which a
// newly placed block of that type takes.
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

class Builder;
class SolidBlock;

class BindSelector {
 public:
  static constexpr int kMemorySize = 5000;  // block ids beyond it are not remembered
  static constexpr int kUnset = -95979;

  // objectTrans: "Canvas/bind" (button child 0, label child 1), or null without a panel.
  BindSelector(Builder& builder, engine::GameObject* objectTrans);

  void show(bool on);
  bool isShown() const { return shown_; }
  void updataText();
  void returnLastBindValue(SolidBlock& block);
  void onClick();
  const std::string& label() const { return label_; }

  int arrStack = 0;
  std::vector<int> lastBindValue;
  std::vector<int> lastBindArrStack;

 private:
  SolidBlock* selected() const;

  Builder& builder_;
  engine::Handle<engine::GameObject> object_;
  engine::Handle<engine::ui::Text> bindText_;
  std::string label_;
  bool shown_ = false;
};

}  // namespace game
