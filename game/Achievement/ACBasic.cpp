/*
 * Decides when a goal is complete and keeps that fact in the key-value store. Conditions arrive as
 * small numbers through setCompletion; a goal whose rule is met calls completion(), which stores
 * the flag and then hands the goal to the current manager for its banner. Display texts are looked
 * up by keys built from the goal's name.
 */
#include "game/Achievement/ACBasic.h"

#include "engine/platform/KeyValueStore.h"
#include "game/Achievement/ACManager.h"
#include "game/Utils/Lang/ILang.h"

namespace game {

namespace {
constexpr const char* kDone = "true";
}

std::string ACBasic::getName() const { return ILang::get(name, kTable); }
std::string ACBasic::getCondition() const { return ILang::get(name + ".condition", kTable); }
std::string ACBasic::getDescribe() const { return ILang::get(name + ".describe", kTable); }

bool ACBasic::loadIsCompletion() const {
  return engine::platform::KeyValueStore::shared().getString(name + kStoredSuffix) == kDone;
}

void ACBasic::initAchievement(const std::string& goalName) {
  name = goalName;
  // A goal completed in an earlier run starts out complete, so completion() returns at once and
  // shows no second banner.
  m_isCompletion = loadIsCompletion();
}

void ACBasic::completion() {
  // Once only: a second call would announce it again.
  if (m_isCompletion) return;
  m_isCompletion = true;
  // Stored before it is announced, so nothing on the way to the banner can lose it.
  engine::platform::KeyValueStore& store = engine::platform::KeyValueStore::shared();
  store.setString(name + kStoredSuffix, kDone);
  store.save();
  if (ACManager* manager = ACManager::instance) manager->waveAchievementBar(*this);
}

void ACDeepLv1::setCompletion(int condition) {
  if (condition == 1) completion();
}

void ACSpeedLv1::setCompletion(int condition) {
  if (condition == 1) completion();
}

// The conditions may come in either order, but both must hold at once: 1, remove 1, then 2
// completes nothing.
void ACDeepStayLv1::setCompletion(int condition) {
  if (condition == 2) condition2 = true;
  if (condition == 1) condition1 = true;
  if (condition1 && condition2) completion();
}

// Withdraws a condition only; a goal already completed stays so.
void ACDeepStayLv1::removeCompletion(int condition) {
  if (condition == 2) condition2 = false;
  if (condition == 1) condition1 = false;
}

// Order matters here: a 2 that comes before any 1 is dropped, not remembered, and must be sent
// again after the 1.
void ACDeepBackLv1::setCompletion(int condition) {
  if (condition == 1) condition1 = true;
  if (condition == 2 && condition1) completion();
}

}  // namespace game
