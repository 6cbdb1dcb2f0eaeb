// PoolerTureFalseSelector: the sea scene's shared yes/no bar ("Canvas/true false selector"), lent
// to the 3D placement tools. Children: 0 yes, 1 no, 2 rotate, 3 up, 4 down. Rotate, up and down
// show only when their listener is given; yes and no call theirs and then hide the bar unless
// `autoHide` is off; rotate, up and down leave it up. A button without a listener does nothing.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class PoolerTureFalseSelector : public engine::Component {
 public:
  using Listener = std::function<void()>;
  static engine::Handle<PoolerTureFalseSelector> instance;

  Listener trueCall, falseCall, rotateCall, upCall, downCall;
  engine::Handle<engine::GameObject> rotateButton, upButton, downButton;
  bool autoHide = true;

  // Shows or hides the bar; the listeners stay.
  void show(bool isShow);
  // Takes the five listeners (any may be empty) and autoHide, then shows or hides the bar.
  void show(bool isShow, Listener trueListener, Listener falseListener, Listener rotateListener,
            Listener upListener, Listener downListener, bool autoHide);
  bool isShown() const;

  void onTrueButtonClick();
  void onFalseButtonClick();
  void onRotateButtonClick();
  void onUpButtonClick();
  void onDownButtonClick();

  void awake() override;
  void onDestroy() override;
};

}  // namespace game
