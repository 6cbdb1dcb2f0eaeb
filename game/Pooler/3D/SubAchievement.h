// SubAchievement: feeds the achievement goals with the submarine's speed, depth and vertical
// speed every physics step. The goals are the scene root's achievement registry, taken at start;
// without one the watcher does nothing.
//
//   input          condition         calls (only on goals not yet completed)
//   speed          > 20 / 100 / 340  speedLv1 / speedLv2 / speedLv3 set 1
//   deep           < 5               deepBackLv1, deepBackLv2, deepBackLv3 set 2
//   deep           > 2000, else      deepLv1, deepStayLv1, deepBackLv1 set 1; else deepStayLv1 remove 1
//   deep           > 6000, else      the same for Lv2
//   deep           > 20000, else     the same for Lv3
//   verticalSpeed  > 0, else         deepStayLv1, deepStayLv2, deepStayLv3 set 2; else each remove 2
// The rows run in this order.
#pragma once
#include <string_view>

#include "engine/core/Component.h"

namespace game {

// The goals of the achievement registry, by name ("deepLv1", "speedLv3", ...).
class AchievementGoals {
 public:
  virtual ~AchievementGoals() = default;
  virtual bool isCompletion(std::string_view goal) const = 0;
  virtual void setCompletion(std::string_view goal, int condition) = 0;
  virtual void removeCompletion(std::string_view goal, int condition) = 0;
};

class SubAchievement : public engine::Component {
 public:
  AchievementGoals* achManager = nullptr;

  // One physics step's readings into the goals.
  static void feed(AchievementGoals& goals, float speed, float deep, float verticalSpeed);

  void start() override;
  // Stepped by the run after the body, so each step feeds that step's readings.
  void fixedUpdate() override;
  void physicsStep();
};

}  // namespace game
