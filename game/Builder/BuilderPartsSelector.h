// BuilderPartsSelector: the fragment panel ("Canvas/Parts Move") shown while a ship fragment
// lies over the grid; its confirm button commits the fragment into the grid, its cancel button
// drops it. Either ends the fragment and returns to mode 1.
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class Builder;

class BuilderPartsSelector {
 public:
  // objectTrans: "Canvas/Parts Move" (child 0 confirm, child 1 cancel), or null.
  BuilderPartsSelector(Builder& builder, engine::GameObject* objectTrans);
  void show(bool on, const std::string& subname);
  void show(bool on);
  bool isShown() const { return shown_; }
  // The design shown as the fragment; "x" once it is dropped.
  const std::string& subname() const { return subname_; }
  void onConfirmButtonClick();
  void onCancelButtonClick();

 private:
  Builder& builder_;
  engine::Handle<engine::GameObject> object_;
  std::string subname_;
  bool shown_ = false;
};

}  // namespace game
