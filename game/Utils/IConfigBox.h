// IConfigBox: the scene's yes/no question box with one action per answer.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::Vornak {

class IConfigBox : public engine::Component {
 public:
  static engine::Handle<IConfigBox> instance;

  engine::Handle<engine::GameObject> boxObject;  // its own object
  engine::Handle<engine::ui::Text> nameText;     // child 0
  engine::Handle<engine::ui::Button> yesButton;  // child 1
  engine::Handle<engine::ui::Button> noButton;   // child 2
  std::function<void()> yesCall;
  std::function<void()> noCall;

  // The text is shown as given: callers translate it.
  void show(const std::string& str, std::function<void()> yesListener, std::function<void()> noListener);
  void hide();  // also clears both actions
  bool isShown() const;
  void onYesButtonClick();
  void onNoButtonClick();

  void awake() override;

 private:
  void answer(std::function<void()> IConfigBox::*call);
  int shown_ = 0;  // counts shows, so an answer can tell whether its action asked a new question
};

}  // namespace game::Vornak
