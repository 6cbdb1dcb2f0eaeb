/*
 * Turns one frame of key state into the writes and handler calls that the on-screen controls would
 * make. update() looks up the running HUD and skips the frame without one; apply() then works
 * through the actions in a fixed order. The helpers write the widget first and call the HUD
 * handler second, so a handler that reads its widget finds the new value. Nothing is remembered
 * here between frames: held values are sent again every frame, and toggles start from what the
 * widget holds.
 */
#include "game/Pooler/PoolerPCInput.h"

#include "engine/input/Input.h"
#include "engine/input/KeyBindings.h"
#include "game/Pooler/Gui/BarHorizontal.h"
#include "game/Pooler/Gui/BarVertical.h"
#include "game/Pooler/Gui/IPressButton.h"
#include "game/Pooler/PoolerItemSelector.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IChangeImageButton.h"
#include "game/Utils/IJoystick.h"

namespace game {

namespace {

using engine::KeyBindings;

// One axis of a stick: the winner's value while it is held, else the other's, 0 for a frame
// with a release.
struct Axis {
  float value = 0.0f;
  // Tells a 0 that must be written, after a release, from a 0 that only means no key is in use and
  // the stick is to be left alone.
  bool touched = false;
};

// The argument order sets the priority. With Turn left (-0.5) and Turn right (+0.5) both held the
// value is -0.5; in the frame Turn right is let go it is 0, and in the next one -0.5 again.
Axis axis(const KeyBindings& keys, const char* winner, float winnerValue, const char* other,
          float otherValue) {
  Axis a;
  if (keys.held(winner))
    a.value = winnerValue;
  else if (keys.held(other))
    a.value = otherValue;
  const bool released = keys.released(winner) || keys.released(other);
  if (released) a.value = 0.0f;
  a.touched = released || keys.held(winner) || keys.held(other);
  return a;
}

void stick(Vornak::IJoystick* j, const Axis& x, const Axis& y) {
  if (!j || !(x.touched || y.touched)) return;
  // Both axes go out together, so a key on one axis also writes the other, as 0 if none of its
  // keys is held.
  j->SetValue(x.value, y.value);
  j->changing = true;
}

void flip(const engine::Handle<Vornak::IChangeImageButton>& button) {
  if (Vornak::IChangeImageButton* b = button.get()) b->setValue(!b->value);
}

void toggle(const KeyBindings& keys, const char* action,
            const engine::Handle<Vornak::IChangeImageButton>& button, PoolerUI& hud,
            void (PoolerUI::*handler)()) {
  if (!keys.pressed(action)) return;
  // A missing button is skipped by flip(), but the handler still runs.
  flip(button);
  (hud.*handler)();
}

struct Hold {
  const char* action;
  // Pointers to members let a table row name its button and handler without a HUD; holds() applies
  // them to the one it is given.
  engine::Handle<IPressButton> PoolerUI::*button;
  void (PoolerUI::*handler)();
};

// Presses of both first, then releases of both.
void holds(const KeyBindings& keys, PoolerUI& hud, const Hold (&pair)[2]) {
  for (bool on : {true, false})
    for (const Hold& h : pair)
      if (on ? keys.pressed(h.action) : keys.released(h.action)) {
        if (IPressButton* b = (hud.*h.button).get()) b->setValue(on);
        (hud.*h.handler)();
      }
}

void thrust(const KeyBindings& keys, PoolerUI& hud) {
  BarVertical* bar = hud.powerBar.get();
  auto push = [&](float v) {
    if (bar) bar->setValue(v);
    hud.onPowerBarPush();
  };
  // Without a bar the steps start from 0 and nothing is stored, yet onPowerBarPush() is still
  // called. The sum is not clamped here: 0.99 plus a step passes 1.01 to setValue().
  const float now = bar ? bar->getValue() : 0.0f;
  if (keys.held("Increase thrust"))
    push(now + PoolerPCInput::kThrustStep);
  else if (keys.held("Reduce thrust"))
    push(now - PoolerPCInput::kThrustStep);
  else if (keys.pressed("Full thrust"))
    push(1.0f);
  else if (keys.pressed("Stop thrust"))
    push(0.0f);
  else
    toggle(keys, "Switch Forward/Back", hud.directionButton, hud, &PoolerUI::onDirectionButtonClick);
}

}  // namespace

void PoolerPCInput::update() {
  if (PoolerUI* hud = PoolerUI::instance) apply(KeyBindings::shared(), *hud);
}

void PoolerPCInput::apply(const KeyBindings& keys, PoolerUI& hud) {
  if (engine::Input::getKeyDown("escape")) hud.onMenuButtonClick();

  stick(hud.dirController.get(), axis(keys, "Turn left", -kStick, "Turn right", kStick),
        axis(keys, "Pitch up", -kStick, "Pitch down", kStick));

  if (BarHorizontal* roll = hud.rollBar.get()) {
    auto push = [&](float v) {
      roll->setValue(v);
      hud.onRollBarPush();
    };
    if (keys.held("Roll Left"))
      push(0.0f);
    else if (keys.held("Roll Right"))
      push(1.0f);
    // Comes after the held test so that the centre wins in the release frame; if the opposite key
    // is still down, the next frame pushes its end again.
    if (keys.released("Roll Left") || keys.released("Roll Right")) push(0.5f);
  }

  const PoolerItemSelector* panel = PoolerItemSelector::instance.get();
  // With no panel a null stick is passed, which stick() ignores.
  stick(panel ? panel->joystick1.get() : nullptr,
        axis(keys, "Joint 1 Right", kStick, "Joint 1 Left", -kStick),
        axis(keys, "Joint 1 Down", -kStick, "Joint 1 Up", kStick));

  if (keys.pressed("Fire")) hud.onfireButtonClick();
  holds(keys, hud,
        {{"Float", &PoolerUI::upButton, &PoolerUI::onUpButtonValueChanged},
         {"Dive", &PoolerUI::downButton, &PoolerUI::onDownButtonValueChanged}});
  if (keys.pressed("Auto balance")) flip(hud.autoButton);
  toggle(keys, "Switch view", hud.periscopeButton, hud, &PoolerUI::onPeriscopeButtonClick);
  toggle(keys, "Open light", hud.lightButton, hud, &PoolerUI::onlightButtonClick);
  toggle(keys, "Hide radar", hud.radarButton, hud, &PoolerUI::onRadarButtonClick);
  toggle(keys, "Hide small window", hud.viewButton, hud, &PoolerUI::onViewButtonClick);
  // "Switch weapon" has no effect yet.
  thrust(keys, hud);
  holds(keys, hud,
        {{"Custom button 1", &PoolerUI::comButton1, &PoolerUI::onComButton1ValueChanged},
         {"Custom button 2", &PoolerUI::comButton2, &PoolerUI::onComButton2ValueChanged}});
}

}  // namespace game
