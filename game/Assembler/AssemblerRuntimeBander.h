// AssemblerRuntimeBander: the handle tool bar "Canvas/RTBtn" (children: 0 tool switch, 1 undo, 2 redo,
// 3 reset, 4 unit snapping, 5 select all, 6 select inverse), wired on the first press of the
// scene. Pictures "assembler/runtime/0".."7": move, rotate, scale, undo, redo, reset, grid,
// continuity.
#pragma once
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/Utils/ISwitchImageTextButton.h"

namespace game {

class DpartsEngine;

class AssemblerRuntimeBander {
 public:
  static engine::Handle<Vornak::ISwitchImageTextButton> TxtCurrentControl, GirdCurrentControl;
  static std::array<engine::ui::SpritePtr, 8> runtimeBtnSprites;

  DpartsEngine* dpartsEngine = nullptr;
  bool isInitRTHandle = false;
  engine::Handle<engine::GameObject> GLRanderObject, runtimeBtnRectObject;

  explicit AssemblerRuntimeBander(DpartsEngine* container) : dpartsEngine(container) {}

  // Every frame; wires the bar on the first frame the left button goes down.
  void initRTHandle();
  // Wires the bar now (the first press, or a test).
  void wire();

  void onRuntimeHandleSwitchButtonClick();
  void onRuntimeHandleUndoButtonClick();
  void onRuntimeHandleRedoButtonClick();
  void onRuntimeHandleResetButtonClick();
  void onRuntimeHandleUnitButtonClick();
  void onRuntimeHandleSelectAllButtonClick();
  void onRuntimeHandleSelectInverseButtonClick();
};

}  // namespace game
