/*
 * Lets the player pick a part with a tap in the 3D view and shows the panel that controls it. A
 * tap becomes a ray, the hit collider's parent supplies the SelectorRS, and choose makes it the
 * current part and fits the buttons and joysticks to its flags. The current part and the
 * local/global switch live in SelectorRS::run(), shared with the part scripts, so the order of
 * writes and callbacks matters. The panel's children are found by position: 0 is the local switch,
 * 1 cancel, 2 and 3 the custom buttons.
 */
#include "game/Pooler/PoolerItemSelector.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Utils/IChangeImageButton.h"
#include "game/Utils/IJoystick.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"
#include "game/Utils/PrimaryPointer.h"

namespace game {

engine::Handle<PoolerItemSelector> PoolerItemSelector::instance;

namespace {

// Null for a null parent or an index past the end, which lets lookups be chained. The index must
// not be negative; that is not tested.
engine::GameObject* childAt(engine::GameObject* g, int i) {
  return g && i < g->childCount() ? g->child(i) : nullptr;
}

engine::ui::Text* firstChildText(engine::GameObject* g) {
  engine::GameObject* c = childAt(g, 0);
  return c ? c->getComponent<engine::ui::Text>() : nullptr;
}

}  // namespace

void PoolerItemSelector::awake() {
  // Published before any part's run-script starts, so every script finds the panel to hear.
  instance = this;
  PartPanel::instance = this;
}

void PoolerItemSelector::start() {
  instance = this;
  PartPanel::instance = this;
  mainTrans = engine::ui::ensureRectTransform(gameObject());
  // Must be read before show(false) below moves the panel away, or the hidden position would be
  // remembered as the place to show it.
  startPosition = glm::vec3(mainTrans->anchoredPosition(), 0.0f);
  engine::GameObject* self = gameObject();
  engine::Handle<PoolerItemSelector> me(this);
  if (engine::GameObject* local = childAt(self, 0)) {
    localButton = local->getComponent<Vornak::IChangeImageButton>();
    localText = firstChildText(local);
    if (Vornak::IChangeImageButton* b = localButton.get())
      b->addListener([me] {
        if (me) me->onLocalButtonClick();
      });
  }
  // Hooks one child's click to a member function through a handle, so a late click after
  // destruction does nothing. The child is returned even when it has no Button, since its label
  // and active state are still used; a missing child gives null and the same warning.
  auto wire = [&](int index, void (PoolerItemSelector::*handler)()) {
    engine::GameObject* g = childAt(self, index);
    engine::ui::Button* b = g ? g->getComponent<engine::ui::Button>() : nullptr;
    if (b)
      b->onClick.addListener([me, handler] {
        if (me) (me.get()->*handler)();
      });
    else
      Log::input().warn("part panel: child " + std::to_string(index) + " is not a button");
    return g;
  };
  wire(1, &PoolerItemSelector::onCancelButtonClick);
  custom1ButtonGo = wire(2, &PoolerItemSelector::onCustom1ButtonClick);
  custom2ButtonGo = wire(3, &PoolerItemSelector::onCustom2ButtonClick);
  custom1ButtonText = firstChildText(custom1ButtonGo.get());
  custom2ButtonText = firstChildText(custom2ButtonGo.get());
  show(false);
  // The switch is state shared with the part scripts, so it is set explicitly at each start to
  // agree with a fresh panel.
  SelectorRS::run().isLocal = false;
  // Parts are picked in the 3D view; the scene's main camera is the 2D one.
  if (!Camera3DWorld && SubCamera::instance) Camera3DWorld = SubCamera::instance->camera3D;
  if (!Camera3DWorld) Camera3DWorld = engine::Camera::main();
  item3DLayer = kItemLayers;
}

void PoolerItemSelector::onDestroy() {
  // Cleared only if it still points here, so a panel that has since taken over stays published.
  if (PartPanel::instance == this) PartPanel::instance = nullptr;
}

// Hiding moves the panel to kHidden and leaves its object active, so update goes on running and
// can pick a part while the panel is out of sight. Hiding also turns off all three joysticks;
// showing leaves them as they are.
void PoolerItemSelector::show(bool s) {
  isShow = s;
  if (engine::ui::RectTransform* r = mainTrans.get())
    r->setAnchoredPosition(s ? glm::vec2(startPosition) : kHidden);
  if (!s) showJoysticks(false, false, false);
}

// All three states are written each time, so a stick the last part used goes off when the next
// part has no need of it.
void PoolerItemSelector::showJoysticks(bool j1, bool j2, bool j3) {
  const bool on[3] = {j1, j2, j3};
  const engine::Handle<Vornak::IJoystick>* sticks[3] = {&joystick1, &joystick2, &joystick3};
  for (int i = 0; i < 3; ++i)
    if (Vornak::IJoystick* j = sticks[i]->get()) j->gameObject()->setActive(on[i]);
}

void PoolerItemSelector::setCustom1ButtonText(const std::string& text) {
  if (engine::ui::Text* t = custom1ButtonText.get()) t->setText(text);
}

void PoolerItemSelector::setCustom2ButtonText(const std::string& text) {
  if (engine::ui::Text* t = custom2ButtonText.get()) t->setText(text);
}

void PoolerItemSelector::update() {
  // Read once and passed on, so the timing and the tap position come from the same sample.
  const PrimaryPointer pointer = PrimaryPointer::read();
  if (pointer.down) clickTime = 0.0f;
  // Real seconds: a held press is a drag even while the world is paused.
  clickTime += engine::Time::unscaledDeltaTime();
  select3DItem(pointer);
}

void PoolerItemSelector::select3DItem(const PrimaryPointer& pointer) {
  if (!pointer.up || clickTime >= kTapSeconds || IUtils::isPointGUI()) return;
  const engine::Camera* camera = Camera3DWorld.get();
  engine::PhysicsWorld* physics = engine::PhysicsWorld::current();
  if (!camera || !physics) return;
  const engine::Ray ray = camera->screenPointToRay(pointer.position);
  engine::RaycastHit hit;
  if (!physics->raycast(ray.origin, ray.direction, &hit, kRayLength, item3DLayer)) return;
  const engine::Collider* collider = hit.collider.get();
  // The selector is looked for on the collider's direct parent alone, neither on the collider's
  // own object nor higher up. A part's colliders must therefore sit one level below its
  // SelectorRS.
  const engine::Transform* parent = collider ? collider->transform()->parent() : nullptr;
  SelectorRS* selector = parent ? parent->gameObject()->getComponent<SelectorRS>() : nullptr;
  if (selector) choose(*selector);
}

void PoolerItemSelector::choose(SelectorRS& selector) {
  // Tapping the current part again skips the cancel but still runs everything below. For a
  // different part, the event and cancel come while the old one is still the current selector, so
  // listeners can find it there.
  if (SelectorRS* old = SelectorRS::run().mainSelectorRS.get(); old && old != &selector) {
    OnCancelByHitOther.raise();
    old->cancel();
  }
  // Stored before onRaycastHit, so the script already finds itself selected when it is called.
  SelectorRS::run().mainSelectorRS = &selector;
  selector.onRaycastHit();
  if (engine::GameObject* g = custom1ButtonGo.get()) g->setActive(selector.hasCustomButton1);
  // The label is changed only for a button in use; a hidden one keeps its previous text.
  if (selector.hasCustomButton1) setCustom1ButtonText(ILang::get(selector.custom1ButtonName, "menu"));
  if (engine::GameObject* g = custom2ButtonGo.get()) g->setActive(selector.hasCustomButton2);
  if (selector.hasCustomButton2) setCustom2ButtonText(ILang::get(selector.custom2ButtonName, "menu"));
  OnSelected.raise();
  // Comes last so that this part's flags settle the joysticks, whatever the callback and the
  // listeners did to them.
  showJoysticks(selector.hasJoystick1, selector.hasJoystick2, selector.hasJoystick3);
}

void PoolerItemSelector::onLocalButtonClick() {
  const Vornak::IChangeImageButton* b = localButton.get();
  // Written before the part is told below, so its handler reads the new value. Without a button
  // the result is global.
  SelectorRS::run().isLocal = b && b->value;
  if (engine::ui::Text* t = localText.get())
    t->setText(ILang::get(SelectorRS::run().isLocal ? "Local" : "Global", "menu"));
  if (SelectorRS* s = SelectorRS::run().mainSelectorRS.get()) s->onLocalButtonClick();
}

void PoolerItemSelector::onCancelButtonClick() {
  // Raised before cancel so listeners still find the part selected. The panel is then hidden even
  // when no part was.
  OnCancelButtonClick.raise();
  if (SelectorRS* s = SelectorRS::run().mainSelectorRS.get()) s->cancel();
  show(false);
}

}  // namespace game
