// "Pooler/joints": the sea scene with the default submarine carrying the movable parts on its
// deck (turntable with a linked block, claw, cardan joints, telescopic rod, magnet), each
// selected and driven by the part panel's sticks for the first frames, seen in the 3D view.
// Writes "Last Ship.ass" into the data folder: run it with --demo-ship.
#pragma once

namespace snapshot {

void registerJointScenes();

}  // namespace snapshot
