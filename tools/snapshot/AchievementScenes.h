#pragma once

namespace snapshot {

// "Pooler/achievement": the sea (use --demo-ship, about 60 frames) with the submarine sent off
// faster than 20, so the banner announces the first speed goal. "Achievement/list": the
// achievement screen with two goals shown completed (in memory only; nothing is stored).
void registerAchievementScenes();

}  // namespace snapshot
