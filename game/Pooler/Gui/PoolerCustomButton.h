// PoolerCustomButton: the sea scene's shared context pop-up ("Canvas/custom button") with one
// action button, a delete button and a cancel button, lent to the 3D object the player tapped
// last (a station, a station component, a parked ship).
//
// One owner at a time, held by handle:
//   initialized(owner, ...)  the previous owner's cancel runs once and its listeners go, then the
//                            new owner's three listeners and action text are taken
//   cancel button            hides the pop-up, then runs the owner's cancel; the owner's turn ends
//   action / delete          the owner's listener; the pop-up stays (the owner hides it)
//   setClickCallNull()       forgets the owner without a cancel (an owner deleting itself)
// An owner that is gone is never called: its listeners go with it.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class PoolerCustomButton : public engine::Component {
 public:
  using Listener = std::function<void()>;
  static engine::Handle<PoolerCustomButton> instance;
  static constexpr glm::vec2 kShown{-44.0f, -96.6f}, kHidden{9999.0f, 0.0f};

  // Children 0, 1, 2 when not set in the document; the action text is the first one's label.
  engine::Handle<engine::ui::Button> button1, deleteButton, cancelButton;
  engine::Handle<engine::ui::Text> button1Text;
  engine::Handle<engine::ui::RectTransform> mainTrans;
  bool isShow = false;

  // text1 is a key of the "menu" table.
  void initialized(engine::Component& owner, const std::string& text1, Listener button1Click,
                   Listener deleteClick, Listener cancelClick);
  void show(bool show);
  void setClickCallNull();
  void setButton1Text(const std::string& key);
  // The owner of the listeners, null when none (or when it is gone).
  engine::Component* owner() const { return owner_.get(); }

  void onButton1Click();
  void onDeleteClick();
  void onCancelClick();

  void awake() override;
  void onDestroy() override;

 private:
  // The stored listener while its owner lives; none once the owner is gone.
  Listener live(const Listener& call);
  Listener takeCancel();

  engine::Handle<engine::Component> owner_;
  Listener button1ClickCall_, deleteClickCall_, cancelClickCall_;
};

}  // namespace game
