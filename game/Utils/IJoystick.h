// The on-screen sticks play code reads: x and y each in -0.5..0.5, isPointed while held.
//
//   IJoystickV1  a knob dragged inside a circle of radius 50 canvas units; value = knob × 0.01
//   IJoystickV2  four hold buttons (children 0 up, 1 down, 2 left, 3 right); each pressed arrow
//                counts 0.5 on its axis and opposite arrows cancel
//
// Keyboard code drives a stick through SetValue and sets `changing` itself.
#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "game/Pooler/Gui/IPressButton.h"

namespace game::Vornak {

class IJoystick : public engine::Component {
 public:
  float x = 0.0f;
  float y = 0.0f;
  bool isPointed = false;  // being held
  bool changing = false;   // a hold began, or code drives the stick; cleared by V1 when not held
  virtual void SetValue(float, float) {}
};

class IJoystickV1 : public IJoystick,
                    public engine::ui::PointerEnterHandler,
                    public engine::ui::PointerExitHandler {
 public:
  static constexpr float kRadius = 50.0f;  // canvas units
  static constexpr float kValuePerUnit = 0.01f;

  engine::Handle<engine::ui::RectTransform> buttonRectTrans;  // the knob
  bool isInRect = false;
  engine::Handle<engine::ui::RectTransform> JoystickRectTrans;  // the stick area, its own

  void SetValue(float x, float y) override;  // leaves isPointed and changing alone
  void onPointerEnter(engine::ui::PointerEventData& e) override;
  void onPointerExit(engine::ui::PointerEventData& e) override;

  void start() override;
  void update() override;

 private:
  void place(glm::vec2 point);
};

class IJoystickV2 : public IJoystick {
 public:
  enum Arrow { Up = 0, Down = 1, Left = 2, Right = 3 };
  std::array<engine::Handle<IPressButton>, 4> pressButtons;
  std::array<bool, 4> values{};

  void SetValue(float x, float y) override;
  void OnUpClick() { copy(Up); }
  void OnDownClick() { copy(Down); }
  void OnLeftClick() { copy(Left); }
  void OnRightClick() { copy(Right); }

  void start() override;
  void update() override;

 private:
  void copy(int arrow);
  void press(int arrow, bool on);
  void refresh();
};

}  // namespace game::Vornak
