#pragma once

namespace game {

// The achievement banner and screen as document types.
void registerAchievementComponentTypes();

}  // namespace game
