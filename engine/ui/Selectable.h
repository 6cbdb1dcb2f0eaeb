// Selectable: the base of the interactive widgets. Tracks hover, press and selection, and shows
// the state on its target graphic as a colour tint (faded over fadeDuration) or a sprite swap.
// A non-interactable widget still blocks the pointer but ignores it.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

struct ColorBlock {
  glm::vec4 normal{1.0f};
  glm::vec4 highlighted{0.96f, 0.96f, 0.96f, 1.0f};
  glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 selected{0.96f, 0.96f, 0.96f, 1.0f};
  glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;  // seconds, unscaled
};

struct SpriteState {
  SpritePtr highlighted, pressed, selected, disabled;
};

class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  // Interactable, enabled and active.
  bool isInteractable() const { return interactable_ && isActiveAndEnabled(); }

  Transition transition() const { return transition_; }
  void setTransition(Transition t);
  Graphic* targetGraphic() const { return target_.get(); }
  void setTargetGraphic(Graphic* g);
  const ColorBlock& colors() const { return colors_; }
  void setColors(const ColorBlock& c);
  const SpriteState& spriteState() const { return sprites_; }
  void setSpriteState(const SpriteState& s);
  State currentState() const;

  // Makes this the event system's selected object.
  void select();

  void onPointerEnter(PointerEventData& e) override;
  void onPointerExit(PointerEventData& e) override;
  void onPointerDown(PointerEventData& e) override;
  void onPointerUp(PointerEventData& e) override;
  void onSelect() override;
  void onDeselect() override;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 protected:
  bool isPointerInside() const { return inside_; }
  bool isPointerDown() const { return down_; }
  bool hasSelection() const { return selected_; }
  void applyState(bool instant = false);

 private:
  friend void registerUiComponents();
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  Handle<Graphic> target_;
  ColorBlock colors_;
  SpriteState sprites_;
  bool inside_ = false, down_ = false, selected_ = false;
  glm::vec4 fadeFrom_{1.0f}, fadeTo_{1.0f};
  float fadeElapsed_ = 0.0f, fadeDuration_ = 0.0f;
};

}  // namespace engine::ui
