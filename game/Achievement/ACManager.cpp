/*
 * Owns the goals in an array indexed by id and passes conditions to them by name. The constructor
 * fills the slots and then publishes the manager through `instance`, which a goal uses on
 * completion to reach the bound banner.
 */
#include "game/Achievement/ACManager.h"

#include "game/Achievement/ACBarMono.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

ACManager* ACManager::instance = nullptr;

ACManager::ACManager() {
  registerAchievements();
  instance = this;
}

ACManager::~ACManager() {
  // A newer manager may already have taken over `instance`; the old one must not clear it when it
  // goes.
  if (instance == this) instance = nullptr;
}

void ACManager::registerAchievements() {
  // Ids follow the order of creation.
  auto make = [this]<class Goal>(ACBasic*& field) {
    // The id is drawn before the goal is made and counts up from 0, so deepLv1 gets 0 and speedLv3
    // gets 11. Reordering the calls below changes the ids, and with them the order of the
    // achievement screen.
    field = registerAchievement(std::make_unique<Goal>(getUnuserId()));
  };
  make.operator()<ACDeepLv1>(deepLv1);
  make.operator()<ACDeepLv2>(deepLv2);
  make.operator()<ACDeepLv3>(deepLv3);
  make.operator()<ACDeepStayLv1>(deepStayLv1);
  make.operator()<ACDeepStayLv2>(deepStayLv2);
  make.operator()<ACDeepStayLv3>(deepStayLv3);
  make.operator()<ACDeepBackLv1>(deepBackLv1);
  make.operator()<ACDeepBackLv2>(deepBackLv2);
  make.operator()<ACDeepBackLv3>(deepBackLv3);
  make.operator()<ACSpeedLv1>(speedLv1);
  make.operator()<ACSpeedLv2>(speedLv2);
  make.operator()<ACSpeedLv3>(speedLv3);
}

ACBasic* ACManager::registerAchievement(std::unique_ptr<ACBasic> goal) {
  if (!goal) return nullptr;
  const int id = goal->getId();
  // Valid ids are 0 to 99. A refused goal is destroyed on return, since this function owns it.
  if (id < 0 || id >= MAX_AC_ID) {
    Log::input().warn("achievement \"" + goal->name + "\": id " + std::to_string(id) + " has no slot");
    return nullptr;
  }
  // A goal already in the slot is destroyed by this move. The pointer returned below is not owning
  // and holds only while the slot keeps this goal.
  ACArr[static_cast<size_t>(id)] = std::move(goal);
  return ACArr[static_cast<size_t>(id)].get();
}

ACBasic* ACManager::getAchievementById(int id) const {
  return id >= 0 && id < MAX_AC_ID ? ACArr[static_cast<size_t>(id)].get() : nullptr;
}

void ACManager::setACBarMono(ACBarMono* bar) { achBarMono = bar; }

std::string ACManager::bannerText(const ACBasic& goal) {
  return ILang::get("Achievement1") + "<color=red>\"" + goal.getName() + "\"</color>!";
}

void ACManager::waveAchievementBar(const ACBasic& goal) {
  // Without a banner nothing is shown, but the completion is already stored by then.
  if (ACBarMono* bar = achBarMono.get()) bar->show(bannerText(goal));
}

ACBasic* ACManager::find(std::string_view goalName) const {
  // Looks only at ids handed out by getUnuserId; the second bound is needed because that counter
  // can pass the number of slots.
  for (int id = 0; id < idStack && id < MAX_AC_ID; ++id)
    if (const auto& goal = ACArr[static_cast<size_t>(id)]; goal && goal->name == goalName) return goal.get();
  return nullptr;
}

bool ACManager::isCompletion(std::string_view goalName) const {
  const ACBasic* goal = find(goalName);
  // An unknown name reads as not completed.
  return goal && goal->isCompletion();
}

void ACManager::setCompletion(std::string_view goalName, int condition) {
  if (ACBasic* goal = find(goalName)) goal->setCompletion(condition);
}

void ACManager::removeCompletion(std::string_view goalName, int condition) {
  if (ACBasic* goal = find(goalName)) goal->removeCompletion(condition);
}

}  // namespace game
