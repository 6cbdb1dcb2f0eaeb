// An engine with a throttle: the mirrorable large machine the player switches by tapping it,
// by the HUD power bar and direction button and, for some, by press buttons. Only the
// origin's state drives the engine; every cell takes the HUD calls.
#pragma once
#include "game/Blocks/Machines/EasedOutput.h"
#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

class ThrottleEngine : public MachineBlock<LargeFlipBlock> {
 public:
  // `output`: the cell the engine drives, relative to the origin while not mirrored.
  ThrottleEngine(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec,
                 IPoint output);

  // The tap: the origin toggles its throttle between 0 and 1; another cell passes it on.
  void onWorldModeClick() override;
  void onPowerBarPush(float value) override;
  void onDirectionBarPush(int value) override { powerDirection = value; }
  void onLargeBlockInitFinish() override;

  // The output cell relative to the origin: (w, r) is (-1, r) while mirrored.
  IPoint outputCell() const { return isFlip ? IPoint{-1, output_.y} : output_; }
  void putOutput(float me);
  // A lamp cell (offset while not mirrored) shows `litSprite`, or its own tile when dark.
  void showLamp(IPoint offset, int litSprite, bool lit);

  float powerBarValue = 0.0f;
  int powerDirection = 1;
  float maxMeOutput = 0.0f;
  EasedOutput eased;
  IPoint startOffset{0, 0};
  int startSprite = 0;
  int startBlockCount = 1;

 protected:
  // The HUD press buttons act as a tap on a press (types that offer them call this).
  void pressAsTap(bool pressed) {
    if (pressed) onWorldModeClick();
  }

 private:
  IPoint output_;
};

}  // namespace game
