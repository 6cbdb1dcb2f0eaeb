// LinkRS: a link piece of a part. A couple of frames into play, every part of the player's
// submarine whose uid the assembler linked to this part starts to follow this piece
// (SimulateParentFollow), so linked parts ride a joint's moving piece.
#pragma once
#include "engine/routine/Routine.h"
#include "game/Dparts/RunScripts/RunScript.h"

namespace game {

class LinkRS : public RunScript {
 public:
  int startDelayFrames = 2;  // frames to wait, so every part of the submarine has started

  void start() override;
  engine::Routine DelayedStart();
};

}  // namespace game
