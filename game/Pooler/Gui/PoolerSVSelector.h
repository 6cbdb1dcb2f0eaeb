// PoolerSVSelector: the sea scene's value panel ("Canvas/SV selector"). It edits the setting
// value of the block selected in the 2D view (PoolerInput::selectBlock) in steps within the
// block's range:
//   step button index   0     1      2       3
//   label key           display0 display1 display2 display3
//   step                1     10     100     1000
// Up: min(value + step, highest); down: max(value - step, lowest). With a block that is not a
// solid the panel keeps its last texts and its buttons do nothing.
//
// Children: 1 the step button (IMultValueButton), 2 the name, 3 up, 4 down, 5 the value.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

class PoolerInput;
class SolidBlock;
namespace Vornak {
class IMultValueButton;
}

class PoolerSVSelector {
 public:
  static constexpr int kSteps[4] = {1, 10, 100, 1000};
  static constexpr const char* kPath = "Canvas/SV selector";

  explicit PoolerSVSelector(PoolerInput& poolerInput);

  void show(bool isShow);
  bool isShown() const;
  void updataText();
  void onUpButtonClick();
  void onDownButtonClick();
  void onDisplayButtonClick();
  int stepIndex() const;

  engine::Handle<engine::GameObject> objectTrans;
  engine::Handle<Vornak::IMultValueButton> displayButton;
  engine::Handle<engine::ui::Text> valueText, nameText;

 private:
  SolidBlock* selected() const;
  void step(int sign);

  PoolerInput& poolerInput_;
};

}  // namespace game
