// Engine demo scenes the snapshot tool can always render: "demo/cube" and "demo/grid".
#pragma once

namespace snapshot {

void registerDemoScenes();

}  // namespace snapshot
