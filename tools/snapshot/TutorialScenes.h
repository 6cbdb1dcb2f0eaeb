#pragma once

namespace snapshot {

void registerTutorialScenes();

}  // namespace snapshot
