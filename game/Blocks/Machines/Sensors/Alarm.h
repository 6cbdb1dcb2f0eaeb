// Sounds and blinks while its input is above the on level, relaying its blink level to its
// neighbours; silent, it keeps the scene's effect source stopped. The setting picks one of
// two sounds, each with its own blink periods.
#pragma once
#include <array>
#include <memory>

#include "game/Blocks/Machines/MachineBlock.h"

namespace engine {
class AudioClip;
}

namespace game {

class Alarm : public MachineType<Alarm, MachineBlock<SolidBlock>> {
 public:
  static constexpr int kSpriteSilent = 0;
  static constexpr int kSpriteLow = 1;
  static constexpr int kSpriteHigh = 2;
  static constexpr int kSounds = 2;
  // The blink counter of a silent alarm: above either period, so the first sounding tick
  // starts with the high phase.
  static constexpr int kRestStack = 200;
  static constexpr MachineSpec kSpec{.density = 3.1f,
                                     .transmissivity = 2.85f,
                                     .redCrack = false,
                                     .thumbnailColor = {0.886f, 0.886f, 0.886f, 1},
                                     .maxPress = 1400.0f,
                                     .settingStep = 0,
                                     .settingRange = {0, kSounds - 1},
                                     .settingName = "sound type",
                                     .look = {.tiles = 3, .litTiles = litTile(kSpriteHigh)}};
  struct Sound {
    const char* path;
    std::array<int, 2> periods;  // the high phase starts past [0], the low one past [1]
  };
  static constexpr std::array<Sound, kSounds> kSoundTable{{
      {.path = "sounds/blocks/alarm1", .periods = {6, 4}},
      {.path = "sounds/blocks/alarm2", .periods = {10, 8}},
  }};

  // The clips of every alarm, each loaded on first use and kept for the process.
  static inline std::array<std::shared_ptr<engine::AudioClip>, 3> audioClipArr;

  Alarm(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onReciverWe(float value, int putterDir, Block* putter) override;
  void onPoolerModeInitFinish() override;
  void onSettingValueChange() override;
  void onWorldModeDestroy() override;
  float getRomaoteMe() const override { return outPutVoltage; }

  void initSound();
  virtual void checkStateRule(BlocksEngine& engine);

  float voltage = 0.0f;
  int selectedSound = 0;
  int outputStack = kRestStack;
  std::array<int, 2> soundOutputMaxStack{0, 0};
  bool isOutputHightVoltage = false;
  float outPutVoltage = 0.0f;
};

}  // namespace game
