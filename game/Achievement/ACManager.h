// ACManager: the achievement registry, 100 goal slots of which the first twelve are the depth
// and speed goals. Every scene root makes a new one (the goals re-read their stored flags, the
// condition flags start false) and so does the achievement screen; the one made last is
// `instance`. The sea scene binds its banner, which announces each goal completed there.
#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "engine/core/Handle.h"
#include "game/Achievement/ACBasic.h"
#include "game/Pooler/3D/SubAchievement.h"

namespace game {

class ACBarMono;

class ACManager : public AchievementGoals {
 public:
  static constexpr int MAX_AC_ID = 100;
  static ACManager* instance;  // the manager made last; null once it is gone

  std::array<std::unique_ptr<ACBasic>, MAX_AC_ID> ACArr;
  int idStack = 0;
  ACBasic *deepLv1 = nullptr, *deepLv2 = nullptr, *deepLv3 = nullptr;
  ACBasic *deepStayLv1 = nullptr, *deepStayLv2 = nullptr, *deepStayLv3 = nullptr;
  ACBasic *deepBackLv1 = nullptr, *deepBackLv2 = nullptr, *deepBackLv3 = nullptr;
  ACBasic *speedLv1 = nullptr, *speedLv2 = nullptr, *speedLv3 = nullptr;
  engine::Handle<ACBarMono> achBarMono;

  ACManager();
  ~ACManager() override;
  ACManager(const ACManager&) = delete;
  ACManager& operator=(const ACManager&) = delete;

  // Puts the goal into the slot of its id; an id outside the slots is refused (null, a log line).
  ACBasic* registerAchievement(std::unique_ptr<ACBasic> goal);
  ACBasic* getAchievementById(int id) const;
  int getAchievementCount() const { return idStack; }
  int getUnuserId() { return idStack++; }
  void setACBarMono(ACBarMono* bar);
  // The banner, when one is bound, shows the goal's title in red: Achievement1 "title"!
  void waveAchievementBar(const ACBasic& goal);
  static std::string bannerText(const ACBasic& goal);

  // The watcher's calls by goal name; an unknown name does nothing.
  ACBasic* find(std::string_view goalName) const;
  bool isCompletion(std::string_view goalName) const override;
  void setCompletion(std::string_view goalName, int condition) override;
  void removeCompletion(std::string_view goalName, int condition) override;

 private:
  void registerAchievements();
};

}  // namespace game
