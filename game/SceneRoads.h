// The rules every scene change by name follows, hooked into the scene manager once:
// - a name that matches no document is refused: the scene manager's log line and the toast
//   "No such screen"; the current scene goes on;
// - while the sea scene's worker runs, the change goes through Pooler::exitScene, which stops
//   and joins the worker before anything else happens.
#pragma once
#include <string>

namespace game {

inline constexpr const char* kNoSuchScene = "No such screen";  // a key of the "menu" table
inline constexpr int kNoSuchSceneFrames = 100;

void installSceneRoads();
// The toast for a refused name, when the scene has one.
void toastNoSuchScene();

}  // namespace game
