// SVSelector: the setting-value panel. Up and down step the selected block's numeric setting by
// 1, 10, 100 or 1000 within its range; each type remembers the value and step last chosen,
// which a newly placed block of that type takes (never a numerical display).
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

class Builder;
class SolidBlock;

class SVSelector {
 public:
  static constexpr int kMemorySize = 5000;
  static constexpr int kUnset = -95979;
  static constexpr int kSteps[4] = {1, 10, 100, 1000};

  // objectTrans: "Canvas/SV selector" (step button 1, name 2, up 3, down 4, value 5), or null.
  SVSelector(Builder& builder, engine::GameObject* objectTrans);

  void show(bool on);
  bool isShown() const { return shown_; }
  void updataText();
  void returnLastSettingValue(SolidBlock& block);
  void onUpButtonClick();
  void onDownButtonClick();
  void onDisplayButtonClick();
  int getDisplayValue() const { return display_; }
  const std::string& nameLabel() const { return name_; }
  const std::string& valueLabel() const { return value_; }

  std::vector<int> lastSettingValue;
  std::vector<int> lastDisplayValue;

 private:
  SolidBlock* selected() const;
  void step(int sign);
  void remember(std::vector<int>& memory, int id, int value);

  Builder& builder_;
  engine::Handle<engine::GameObject> object_;
  engine::Handle<engine::ui::Text> displayText_, nameText_, valueText_;
  int display_ = 0;
  std::string name_, value_;
  bool shown_ = false;
};

}  // namespace game
