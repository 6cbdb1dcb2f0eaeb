/*
 * Turns a tap on a station or one of its components into the modify and delete dialogue.
 * prepareTap() gives the owner a hidden outline and puts relays on its tagged child colliders,
 * which pass their taps to the owner's onPoolerClick(). That opens the shared context button,
 * whose callbacks lead to a placing tool, or through a yes/no question to destruction. The derived
 * class supplies the owner component, the tool and the destroying step. Callbacks can outlive the
 * owner, so each one checks a handle to it first.
 */
#include "game/Pooler/Career/StationTap.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/effects/Outline.h"
#include "engine/physics/Collider.h"
#include "game/Pooler/Career/Place3DItem.h"
#include "game/Pooler/Gui/PoolerCustomButton.h"
#include "game/Pooler/PoolerInput.h"
#include "game/Utils/IConfigBox.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {

void toast(const std::string& key, int frames) {
  // Without a toast object in the scene the message key goes to the log instead.
  if (Vornak::IToast* t = Vornak::IToast::instance.get()) return t->show(key, frames);
  Log::input().info("toast: " + key);
}

// The context button closes and forgets its owner, without running the owner's cancel.
void releaseContextButton() {
  if (PoolerCustomButton* panel = PoolerCustomButton::instance.get()) {
    panel->show(false);
    panel->setClickCallNull();
  }
}

// A relay is itself a click target, so it is left out here; otherwise an object that already
// carries one would pass for a separate owner and end the walk in relayFrom().
bool isTapOwner(const engine::GameObject& o) {
  for (const PoolerClickTarget* t : o.getComponents<PoolerClickTarget>())
    if (!dynamic_cast<const StationClickRelay*>(t)) return true;
  return false;
}

}  // namespace

// ---- StationTapTarget ----

void StationTapTarget::prepareTap() {
  engine::GameObject* object = tapOwner().gameObject();
  // A repeated call keeps the outline it already has.
  if (!outline.get())
    outline = object->addComponent<engine::Outline>(glm::vec4(0.0f, 1.0f, 0.0f, 1.0f), 5.0f);
  showOutline(false);
  StationClickRelay::relayFrom(tapOwner(), *this);
}

void StationTapTarget::showOutline(bool on) {
  if (engine::Outline* o = outline.get()) o->setEnabled(on);
}

bool StationTapTarget::isOutlineShown() const {
  const engine::Outline* o = outline.get();
  return o && o->enabled();
}

void StationTapTarget::onPoolerClick() {
  PoolerCustomButton* panel = PoolerCustomButton::instance.get();
  if (!panel) return Log::input().warn("station: no context button in the sea scene");
  engine::Handle<engine::Component> self(&tapOwner());
  StationTapTarget* me = this;
  // The owner may go before the button is pressed: each call looks for it first.
  const auto call = [self, me](void (StationTapTarget::*fn)()) {
    // The raw pointer is used only once the handle has answered, which holds because the target is
    // part of the owner component.
    return [self, me, fn] {
      if (self.get()) (me->*fn)();
    };
  };
  panel->initialized(tapOwner(), kModifyKey, call(&StationTapTarget::onButton1Click),
                     call(&StationTapTarget::onDeleteClick), call(&StationTapTarget::onCancelClick));
  panel->show(true);
  showOutline(true);
}

void StationTapTarget::onButton1Click() {
  // Both refusals come before any change, so the context button and the outline stay as they were.
  if (isDefaultTap()) return toast(kDefaultNotEditedKey, kToastFrames);
  // A second tool would fight the first over the camera and the yes/no bar.
  if (Station3DTool::isAnyOpen()) return toast(kToolOpenKey, kToastFrames);
  releaseContextButton();
  showOutline(false);
  addModifyTool();
}

void StationTapTarget::onDeleteClick() {
  // A null refusal means deletion is allowed; otherwise it is the key of the message to show.
  if (const char* refusal = deleteRefusal()) return toast(refusal, kToastFrames);
  Vornak::IConfigBox* box = Vornak::IConfigBox::instance.get();
  if (!box) return Log::input().warn("station: no question box; not deleted");
  engine::Handle<engine::Component> self(&tapOwner());
  StationTapTarget* me = this;
  box->show(ILang::get(kDeleteQuestionKey),
            [self, me] {
              if (self.get()) me->onDeleteConfirmButtonClick();
            },
            {});
}

void StationTapTarget::onDeleteConfirmButtonClick() {
  // Asked again: the answer may come after things changed.
  if (const char* refusal = deleteRefusal()) return toast(refusal, kToastFrames);
  if (Station3DTool::isAnyOpen()) return toast(kToolOpenKey, kToastFrames);
  showOutline(false);
  releaseContextButton();
  // Comes last, so nothing in this method uses the object after its destruction is requested.
  destroyTapped();
}

void StationTapTarget::onCancelClick() { showOutline(false); }

// ---- StationClickRelay ----

void StationClickRelay::setTarget(engine::Component& owner, PoolerClickTarget& target) {
  // The target is a plain pointer guarded by the owner's handle, so it must not outlive that
  // owner.
  owner_ = &owner;
  target_ = &target;
  kind = target.clickKind();
}

void StationClickRelay::onPoolerClick() {
  if (owner_.get() && target_) target_->onPoolerClick();
}

void StationClickRelay::relayFrom(engine::Component& owner, PoolerClickTarget& target) {
  engine::GameObject* root = owner.gameObject();
  std::vector<engine::GameObject*> open;
  // The walk starts at the children, because the root is a tap owner itself and would be skipped
  // at once.
  for (int i = 0; i < root->childCount(); ++i) open.push_back(root->child(i));
  while (!open.empty()) {
    engine::GameObject* o = open.back();
    open.pop_back();
    // Skipping before the children are pushed leaves out the whole subtree.
    if (isTapOwner(*o)) continue;  // another station or component: its own taps
    // An object that already has a relay keeps it, so calling this twice adds no second one.
    if (o->tag() == PoolerInput::stationTag && o->getComponent<engine::Collider>() &&
        !o->getComponent<StationClickRelay>())
      o->addComponent<StationClickRelay>()->setTarget(owner, target);
    for (int i = 0; i < o->childCount(); ++i) open.push_back(o->child(i));
  }
}

}  // namespace game
