// ITutorialStep: one step of a tutorial overlay. Its object holds the panel as child 0 (the step
// text as its child 0, the step button as child 1 with the button's text as its child 0); hint
// objects may follow the panel.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class ITutorialStep : public engine::Component {
 public:
  bool sketchMap = false;      // shows a sketch picture with the step
  std::string sketchMapName;   // empty: the default name of the step
  bool jumpToPooler = false;   // the button launches the ship
  bool jumpToBuilder = false;  // the button goes back to the builder
  bool IGotIt = false;         // the button reads "I got it", not "I'm done"

  engine::ui::Text* stepText() const;
  engine::ui::Button* stepButton() const;
  engine::ui::Text* buttonText() const;

  void SetActive(bool active);
  // The step's scene jump; true when the step jumps (the switch itself may still refuse).
  bool onNextStepClick();

  void start() override;
};

}  // namespace game
