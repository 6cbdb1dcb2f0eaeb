// The player's signal sources: the toggle switch and the momentary button. Both push the
// high level while on and the low level while off into all four neighbours every tick.
#pragma once
#include <memory>

#include "game/Blocks/Machines/MachineBlock.h"

namespace engine {
class AudioClip;
}

namespace game {

class SignalButton : public MachineType<SignalButton, MachineBlock<SolidBlock>> {
 public:
  static constexpr int kSpriteOff = 0;
  static constexpr int kSpriteOn = 1;
  static constexpr MachineSpec kSpec{.density = 3.1f,
                                     .transmissivity = 2.85f,
                                     .redCrack = false,
                                     .maxPress = 1550.0f,
                                     .binds = {BindId::Up, BindId::Down, BindId::Custom1, BindId::Custom2},
                                     .look = {.tiles = 2, .litTiles = litTile(kSpriteOn)}};
  static constexpr const char* kClickPath = "sounds/blocks/button";

  // The click of both buttons, loaded at play start.
  static inline std::shared_ptr<engine::AudioClip> audioClip;

  SignalButton(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onPoolerModeInitFinish() override;
  void onWorldModeClick() override { press(); }
  // Press and release alike: a bound HUD button toggles on press and again on release.
  void onPreesButtonClick(bool /*isClick*/) override { press(); }
  float getRomaoteMe() const override { return voltage; }

  // The level of the state into the four neighbours.
  void buttonRule(BlocksEngine& engine);
  void checkStateRule();

  bool isTurnOn = false;
  bool isStateChanged = false;
  float voltage = 0.0f;

 protected:
  virtual void press();
  void playClick();
};

// On for three ticks after each press (and after each release of a bound HUD button).
class RefailButton : public MachineType<RefailButton, SignalButton> {
 public:
  RefailButton(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : MachineType(id, parentObject, blockObject, kSpec) {}

  void update(BlocksEngine& engine) override;

  int refailStack = 0;

 protected:
  void press() override;
};

}  // namespace game
