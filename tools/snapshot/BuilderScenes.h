// The builder scene with a small working submarine on the grid: "Builder/ship" (docs/builder.png).
#pragma once

namespace snapshot {

void registerBuilderScenes();

}  // namespace snapshot
