/*
 * Turns the submarine's speed, depth and vertical speed into condition marks on named achievement
 * goals. The engine's fixed update is passed to the sea run, and physicsStep, which start
 * registers with that run, reads the submarine and calls feed. feed works on whatever registry it
 * is given and keeps no state of its own.
 */
#include "game/Pooler/3D/SubAchievement.h"

#include "game/Achievement/ACManager.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/SeaRun.h"
#include "game/World.h"

namespace game {

namespace {

struct Depth {
  float below;
  const char *lv, *stay, *back;
};
constexpr Depth kDepths[] = {{2000, "deepLv1", "deepStayLv1", "deepBackLv1"},
                             {6000, "deepLv2", "deepStayLv2", "deepBackLv2"},
                             {20000, "deepLv3", "deepStayLv3", "deepBackLv3"}};
constexpr std::pair<float, const char*> kSpeeds[] = {{20, "speedLv1"}, {100, "speedLv2"}, {340, "speedLv3"}};

}  // namespace

void SubAchievement::feed(AchievementGoals& goals, float speed, float deep, float verticalSpeed) {
  // Completed goals are skipped here and in remove, so finished achievements are never changed.
  auto set = [&](const char* goal, int c) {
    if (!goals.isCompletion(goal)) goals.setCompletion(goal, c);
  };
  auto remove = [&](const char* goal, int c) {
    if (!goals.isCompletion(goal)) goals.removeCompletion(goal, c);
  };
  // The limits are independent: a speed of 150 marks speedLv1 and speedLv2 in the same step.
  for (const auto& [above, goal] : kSpeeds)
    if (speed > above) set(goal, 1);
  if (deep < 5)
    for (const Depth& d : kDepths) set(d.back, 2);
  // At depth 2500 the first level gets condition 1 on all three goals, while the two deeper levels
  // lose it on their stay goal only. Their back goals keep a mark earned earlier, so it still
  // counts once the boat surfaces.
  for (const Depth& d : kDepths) {
    if (deep > d.below) {
      set(d.lv, 1);
      set(d.stay, 1);
      set(d.back, 1);
    } else {
      remove(d.stay, 1);
    }
  }
  // Condition 2 of the stay goals follows the sign of the vertical speed alone, and exactly 0
  // removes it.
  for (const Depth& d : kDepths) {
    if (verticalSpeed > 0)
      set(d.stay, 2);
    else
      remove(d.stay, 2);
  }
}

void SubAchievement::start() {
  World* world = World::instance.get();
  // Without a world this stays null and physicsStep returns early.
  achManager = world ? world->achManager.get() : nullptr;
  SeaRun::current().steps.achievements.emplace_back(this);
}

void SubAchievement::fixedUpdate() { SeaRun::current().fixedUpdate(); }

void SubAchievement::physicsStep() {
  if (!achManager) return;
  const MainSubmarineRun& sub = MainSubmarine::run();
  feed(*achManager, sub.speed, sub.deep, sub.verticalSpeed);
}

}  // namespace game
