// ACCell: one row of the achievement screen, made from "Prefabs/Achievement/ACCell": a card
// whose children 0-3 are the title, condition, state and description texts. A completed goal
// shows the card "builder/card-unselected" and a green "Completion", an open one the card
// "builder/card-selected" and a grey "Not reached".
#pragma once
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ACBasic;

class ACCell {
 public:
  static constexpr const char* kTemplate = "Prefabs/Achievement/ACCell";
  static constexpr const char* activityCardSprite = "builder/card-unselected";
  static constexpr const char* unactivityCardSprite = "builder/card-selected";
  static constexpr glm::vec4 kCompletedColor{0, 1, 0, 1}, kOpenColor{0.3f, 0.3f, 0.3f, 1};

  const ACBasic* achievement = nullptr;
  engine::Handle<engine::GameObject> cellObject;
  engine::Handle<engine::ui::Image> cardImage;
  engine::Handle<engine::ui::Text> titleText, conditionText, completionText, describeText;

  // Makes the row from the template; without it the cell stays empty (a log line).
  explicit ACCell(const ACBasic& goal);
  void init();
};

}  // namespace game
