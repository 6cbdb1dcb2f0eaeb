// The 5 x 3 electric motor with a lamp; machine batteries refuse it, press buttons tap it.
#pragma once
#include "game/Blocks/Machines/Engines/ElectricMotor.h"

namespace game {

// Adds the body, recipe and lamp to the shared motor rule, which does the drawing and easing. The
// origin's tick reports through showWorking(), and that switches the lamp.
class ElectorEngine : public MachineType<ElectorEngine, ElectricMotor> {
 public:
  static constexpr int kLampLit = 15;
  static constexpr IPoint kLamp{0, 1};
  // The 15 body tiles are 0 to 14 and the lit lamp is 15; the mirrored set repeats this from 16,
  // so its lit lamp is 31 and the icon follows at 32. Changing the size or the tile order means
  // changing all of these together.
  static constexpr MachineSpec kSpec{.density = 10.3f,
                                     .redCrack = false,
                                     .thumbnailColor = {0.2509f, 0.7294f, 0.8509f, 1},
                                     .size = {5, 3},
                                     .flipStartSprite = 16,
                                     .iconSprite = 32,
                                     .binds = {BindId::PowerBar, BindId::Custom1, BindId::Custom2},
                                     .settingStep = 3,
                                     .settingRange = {0, 50000},
                                     .settingName = "max power",
                                     .settingValue = 11000,
                                     .look = {.tiles = 33, .litTiles = litTile(15) | litTile(31)}};

  ElectorEngine(int id, BlocksEngine* parentObject, CellObjectId blockObject,
                const MachineSpec& spec = kSpec);

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  // A press toggles the throttle as a tap would; the release does nothing.
  void onPreesButtonClick(bool pressed) override { pressAsTap(pressed); }

  virtual void setTexture(bool lit) { showLamp(kLamp, kLampLit, lit); }

 protected:
  void showWorking(bool working) override { setTexture(working); }
};

}  // namespace game
