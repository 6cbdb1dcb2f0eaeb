// AssemblerSenceSelector: the panel ("Canvas/Sence Selector") that hands the assembly on: to the
// sea (child 1), to the builder (child 2, also the Run button when the assembler was not entered
// from the sea), or back to editing (child 3). Both roads save the assembly as "Last Ship".
#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class Assembler;

class AssemblerSenceSelector {
 public:
  static constexpr glm::vec2 kShown{-70.0f, 0.0f};

  // Hand-overs to screens of other pieces; unset, nothing is asked.
  static inline std::function<void()> raiseTutorialStep;  // the builder road, for the tutorial
  static inline std::function<void(const std::string& sprite)> setLoadingSprite;  // the sea road

  // rectTrans: "Canvas/Sence Selector", or null. Hidden at construction.
  AssemblerSenceSelector(Assembler& assembler, engine::GameObject* rectTrans);
  void show(bool on);
  bool isShown() const { return shown_; }
  // Saves "Last Ship" and its thumbnail and loads the scene; a save that fails stays here.
  void onSeaButtonClick();
  void onBuilderButtonClick();
  void onResumeGameButtonClick() { show(false); }

  // The loading picture of the sea road: "Menu/Loading/" + "n" (AI waves) or "s" + the whole part
  // of random01 x 2.9.
  static std::string loadingSpriteName(bool createAi, float random01);

 private:
  bool saveLastShip();

  Assembler& assembler_;
  engine::Handle<engine::GameObject> rectTrans_;
  bool shown_ = false;
};

}  // namespace game
