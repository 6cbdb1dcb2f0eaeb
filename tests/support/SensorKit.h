// A grid over the real block registry for the signal sources, sensors and sonars: a sea
// scene that records the effect sound calls and answers the submarine's speed, height and
// depth, the floor height, the aim value, the contact-icon and terrain displays, an
// electricity pool and the career's ore areas; builder placement, the play start, ticks and
// the HUD press buttons.
#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/Sensors/IOreAreas.h"
#include "game/GameSetting.h"
#include "tests/support/SeaGrid.h"
#include "tests/support/SignalKit.h"

namespace testing_support {

struct FakeOreArea final : game::IOreArea {
  explicit FakeOreArea(float e, const game::Block* ore = nullptr) : value(e), pick(ore) {}
  float enrichment() const override { return value; }
  // Each pick depletes the area a little: the test counts them.
  const game::Block* randomOreBlock() override {
    ++picks;
    return pick;
  }
  float value;
  const game::Block* pick;
  int picks = 0;
};

struct FakeOreAreas final : game::IOreAreas {
  std::shared_ptr<game::IOreArea> staySmallArea() const override { return small; }
  std::shared_ptr<game::IOreArea> stayArea() const override { return large; }
  std::shared_ptr<FakeOreArea> small, large;
};

class SensorSea final : public game::ISeaServices {
 public:
  // The effect source: a clip starts only when idle (the test says when it falls idle).
  struct Play {
    const engine::AudioClip* clip;
    bool muteMusic;
  };
  std::vector<Play> plays;
  int stops = 0;
  bool effectPlaying = false;
  bool musicMuted = false;

  float electric = 0.0f;
  float electricAsked = 0.0f;
  float speed = 0.0f, height = 0.0f, deep = 0.0f, floorY = 0.0f, predictorData = 0.0f;
  int iconMode = 0;
  bool terrainRay = false, terrainDisplay = false;
  int terrainDisplaySwitches = 0;
  FakeOreAreas areas;
  bool withAreas = true;

  bool isFreedomMode() const override { return true; }
  float requireElectric(game::Block&, float require) override {
    if (require <= 0.0f) return 0.0f;
    electricAsked += require;
    const float got = std::clamp(require, 0.0f, electric);
    electric -= got;
    return got;
  }
  void playSound(const std::shared_ptr<engine::AudioClip>& clip, bool muteMusic) override {
    if (effectPlaying || !clip) return;
    plays.push_back({clip.get(), muteMusic});
    effectPlaying = true;
    if (muteMusic) musicMuted = true;
  }
  void stopSound() override {
    ++stops;
    if (!effectPlaying) return;
    effectPlaying = false;
    musicMuted = false;
  }
  float shotPredictorData() const override { return predictorData; }
  int iconShowMode() const override { return iconMode; }
  void setIconShowMode(int mode) override { iconMode = mode; }
  float terrainPosY() const override { return floorY; }
  void setTerrainSonarOpen(bool open) override { terrainRay = open; }
  void setAdvTerrainSonarOpen(bool open) override {
    if (open != terrainDisplay) ++terrainDisplaySwitches;
    terrainDisplay = open;
  }
  float submarineSpeed() const override { return speed; }
  float submarineHeight() const override { return height; }
  float mainSubmarineDeep() const override { return deep; }
  const game::IOreAreas* oreAreas() const override { return withAreas ? &areas : nullptr; }
};

struct SensorGrid : SeaGrid<SensorSea> {
  explicit SensorGrid(game::IPoint size = {40, 30}) : SeaGrid(size) { fillAir(); }
  ~SensorGrid() { game::GameSetting::reset(); }

  SignalProbe* probe(game::IPoint c) { return putProto<SignalProbe>(c, probeProto); }
  // The sea scene's play start; the HUD lists the bound cells.
  void startPlay() { SeaGrid::startPlay({.bound = true}); }
  // One tick of each cell of a w x h rectangle from `origin`, column by column.
  void tickRect(game::IPoint origin, game::IPoint size) {
    for (int x = 0; x < size.x; ++x)
      for (int y = 0; y < size.y; ++y) tick(origin + game::IPoint{x, y});
  }

  SignalProbe probeProto{SignalProbe::kId, nullptr, {}};
};

}  // namespace testing_support
