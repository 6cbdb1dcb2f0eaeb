// AttributeSelector: the part panel's selection section — delete, the multi-select switch,
// deselect, unpair mirror partners, group, ungroup, link and unlink. Grouping and ungrouping
// record no history; the objects they reparent lose theirs, so an undo never replays a pose
// recorded under the other parent.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/Utils/ISwitchImageTextButton.h"

namespace game {

class AttributeSelector {
 public:
  static AttributeSelector* instance;
  static constexpr const char* kSprites = "assembler/select-contor/";
  static constexpr int kMultOn = 6, kMultOff = 3;

  // section = the panel's "selector" object; its children 1 to 8 are the buttons.
  explicit AttributeSelector(engine::GameObject* section);
  ~AttributeSelector();

  // Drops the whole selection, as one undo step when record is true.
  void cancelSelect(bool record);
  void cancelMultSelect();
  void updateMultButtonImage();

  void onDeleteButtonClick();
  void onMultSelectButtonClick();
  void onCancelSelectButtonClick() { cancelSelect(true); }
  void onCancelMirrorButtonClick();
  void onGroupButtonClick();
  void onUngroupButtonClick();
  void onParentButtonClick();
  void onUnParentButtonClick();

  static inline engine::Handle<Vornak::ISwitchImageTextButton> multButton;
};

}  // namespace game
