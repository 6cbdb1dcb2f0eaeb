/*
 * Two on-screen joysticks that yield x and y. The first turns the pointer's place in its area into
 * a knob position and a value, both set by place. The second combines four press buttons, whose
 * states sit in values until refresh turns them into axes.
 */
#include "game/Utils/IJoystick.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "game/Utils/PrimaryPointer.h"

namespace game::Vornak {
namespace {
glm::vec2 limit(glm::vec2 p) {
  const float len = glm::length(p);
  // Shortens a point outside the circle but keeps its direction: at twice kRadius, both
  // coordinates are halved.
  return len > IJoystickV1::kRadius ? p * (IJoystickV1::kRadius / len) : p;
}
}  // namespace

// ---- IJoystickV1 ----

void IJoystickV1::start() {
  isInRect = isPointed = changing = false;
  JoystickRectTrans = engine::ui::ensureRectTransform(gameObject());
}

void IJoystickV1::onPointerEnter(engine::ui::PointerEventData&) { isInRect = true; }
void IJoystickV1::onPointerExit(engine::ui::PointerEventData&) { isInRect = false; }

void IJoystickV1::place(glm::vec2 point) {
  point = limit(point);
  if (auto* knob = buttonRectTrans.get()) knob->setAnchoredPosition(point);
  x = point.x * kValuePerUnit;
  y = point.y * kValuePerUnit;
}

void IJoystickV1::update() {
  // Clearing this at the start of the next update leaves changing true through the frame of the
  // release.
  if (!isPointed) changing = false;
  const PrimaryPointer p = PrimaryPointer::read();
  // A press must begin inside the area, but the drag may then leave it, and a release anywhere
  // recentres the knob.
  if (p.down && isInRect) isPointed = changing = true;
  if (p.up) {
    isPointed = false;
    if (auto* knob = buttonRectTrans.get()) knob->setAnchoredPosition({0, 0});
    x = y = 0.0f;
  }
  // With no drag going on, x and y keep what SetValue gave them.
  if (!isPointed) return;
  engine::ui::RectTransform* area = JoystickRectTrans.get();
  if (!area) return;
  place(area->screenToLocal(p.position));
}

// Undoes the scaling in place, so values within the radius come back as x and y.
void IJoystickV1::SetValue(float vx, float vy) { place(glm::vec2(vx, vy) / kValuePerUnit); }

// ---- IJoystickV2 ----

void IJoystickV2::start() {
  void (IJoystickV2::*handlers[4])() = {&IJoystickV2::OnUpClick, &IJoystickV2::OnDownClick,
                                        &IJoystickV2::OnLeftClick, &IJoystickV2::OnRightClick};
  engine::Handle<IJoystickV2> self(this);
  for (int i = 0; i < 4; ++i) {
    // Children 0 to 3 must be the up, down, left and right buttons, in the order of the handlers.
    engine::GameObject* c = gameObject()->child(i);
    pressButtons[i] = c ? c->getComponent<IPressButton>() : nullptr;
    if (IPressButton* b = pressButtons[i].get())
      b->setValueChangeListener([self, h = handlers[i]] {
        if (IJoystickV2* j = self.get()) (j->*h)();
      });
  }
  isPointed = false;
}

void IJoystickV2::copy(int arrow) {
  if (IPressButton* b = pressButtons[arrow].get()) values[arrow] = b->value;
}

void IJoystickV2::refresh() {
  isPointed = values[Up] || values[Down] || values[Left] || values[Right];
  // Right alone gives 0.5, left alone -0.5, and both together cancel to 0.
  x = (static_cast<float>(values[Right]) - static_cast<float>(values[Left])) * 0.5f;
  y = (static_cast<float>(values[Up]) - static_cast<float>(values[Down])) * 0.5f;
}

void IJoystickV2::update() { refresh(); }

void IJoystickV2::press(int arrow, bool on) {
  pressButtons[arrow]->setValue(on);
  values[arrow] = on;
}

// Pressing one side leaves the other as it was; only a value near 0 releases both.
void IJoystickV2::SetValue(float vx, float vy) {
  // press uses the buttons unchecked, so all four must exist before either axis is touched.
  for (auto& b : pressButtons)
    if (!b) return;
  auto axis = [this](float v, int plus, int minus) {
    if (v > 0.25f)
      press(plus, true);
    else if (v < -0.25f)
      press(minus, true);
    else {
      press(plus, false);
      press(minus, false);
    }
  };
  axis(vx, Right, Left);
  axis(vy, Up, Down);
  refresh();
}

}  // namespace game::Vornak
