// RotateSelector: the rotate panel; its one button turns the selected block.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class Builder;

class RotateSelector {
 public:
  // objectTrans: "Canvas/rotate", itself the button, or null.
  RotateSelector(Builder& builder, engine::GameObject* objectTrans);
  void show(bool on);
  bool isShown() const { return shown_; }
  void onClick();

 private:
  Builder& builder_;
  engine::Handle<engine::GameObject> object_;
  bool shown_ = false;
};

}  // namespace game
