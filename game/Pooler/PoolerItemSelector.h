// PoolerItemSelector: the sea scene's part panel. A tap in the 3D view on a part that carries a
// SelectorRS chooses it and shows the panel: cancel, the Local/Global toggle, up to two custom
// buttons labelled by the part and up to three joysticks. The panel acts on no part itself; the
// run-scripts hear its events and read its joysticks while their own selector is selecting.
//
// Children of the panel, in order: 0 the Local/Global toggle (its first child the label),
// 1 cancel, 2 and 3 the custom buttons (their first child the label). Joysticks are set in the
// document.
#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Dparts/RunScripts/PartPanel.h"
#include "game/Utils/IChangeImageButton.h"
#include "game/Utils/IJoystick.h"

namespace game {

class SelectorRS;
struct PrimaryPointer;

class PoolerItemSelector : public engine::Component, public PartPanel {
 public:
  static constexpr float kTapSeconds = 0.2f;  // a longer press is a drag
  static constexpr float kRayLength = 100.0f;
  static constexpr uint32_t kItemLayers = 0x11000;  // layers 12 and 16 (the selectors' tap boxes)
  static constexpr glm::vec2 kHidden{9999.0f, 0.0f};

  static engine::Handle<PoolerItemSelector> instance;
  static inline uint32_t item3DLayer = kItemLayers;
  // The selector of the last accepted tap: SelectorRS::run().mainSelectorRS.

  engine::Handle<engine::ui::RectTransform> mainTrans;
  glm::vec3 startPosition{0.0f};
  bool isShow = false;
  engine::Handle<Vornak::IJoystick> joystick1, joystick2, joystick3;
  engine::Handle<Vornak::IChangeImageButton> localButton;
  engine::Handle<engine::ui::Text> localText;
  engine::Handle<engine::GameObject> custom1ButtonGo, custom2ButtonGo;
  engine::Handle<engine::ui::Text> custom1ButtonText, custom2ButtonText;
  engine::Handle<engine::Camera> Camera3DWorld;
  float clickTime = 0.0f;

  void show(bool show) override;
  void setCustom1ButtonText(const std::string& text) override;
  void setCustom2ButtonText(const std::string& text) override;
  Vornak::IJoystick* GetJoystick1() const override { return joystick1.get(); }
  Vornak::IJoystick* GetJoystick2() const override { return joystick2.get(); }
  Vornak::IJoystick* GetJoystick3() const override { return joystick3.get(); }

  void onLocalButtonClick();
  void onCancelButtonClick();
  void onCustom1ButtonClick() { OnCustom1ButtonClick.raise(); }
  void onCustom2ButtonClick() { OnCustom2ButtonClick.raise(); }

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void select3DItem(const PrimaryPointer& pointer);
  void choose(SelectorRS& selector);
  void showJoysticks(bool j1, bool j2, bool j3);
};

}  // namespace game
