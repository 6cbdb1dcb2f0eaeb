// A grid over the real block registry for the signal family: a sea scene with the HUD light
// button, the light level, the radio game-over, outside tags and an electricity pool; probes
// that record the signals put into them (ordinary ones and ones that broadcast like sensors);
// ticks and the play start.
#pragma once
#include <algorithm>
#include <map>
#include <vector>

#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/Signal/SignalNet.h"
#include "game/GameSetting.h"
#include "tests/support/MachineTestKit.h"

namespace testing_support {

class SignalSea final : public game::ISeaServices {
 public:
  bool lightButton = false;
  int lightLevel = -1;  // -1: never written
  int gameOvers = 0;
  float electric = 0.0f;
  std::map<std::pair<int, int>, int> outsideTags;

  bool isFreedomMode() const override { return true; }
  int getOutsideAreaTag(game::IPoint c) const override {
    auto it = outsideTags.find({c.x, c.y});
    return it == outsideTags.end() ? 0 : it->second;
  }
  float requireElectric(game::Block&, float require) override {
    const float got = std::clamp(require, 0.0f, electric);
    electric -= got;
    return got;
  }
  bool isLightButtonOn() const override { return lightButton; }
  void setLightLevel(int level) override { lightLevel = level; }
  void onLastWirelessLost() override { ++gameOvers; }
};

// A solid cell that records the signals put into it and the side they came from; it runs no
// rules. `sendsWifi` makes it a block whose pushes a wifi does not broadcast (a sensor).
struct SignalProbe : game::SolidBlock {
  static constexpr int kId = game::BlocksManager::MAX_BLOCK_ID - 2;
  static game::BlockType& row() {
    static game::BlockType t{.blockName = "signalProbe"};
    return t;
  }
  SignalProbe(int id, BlocksEngine* p, CellObjectId o, bool sends = false)
      : SolidBlock(id, p, o), sendsWifi(sends) {
    initBlock(row());
  }
  BlockPtr clone(BlocksEngine* parent, IBlockRegistry&, CellObjectId obj) const override {
    return std::make_shared<SignalProbe>(blockId, parent, obj, sendsWifi);
  }
  void update(BlocksEngine&) override {}
  void onReciverWe(float v, int dir, Block*) override {
    signals.push_back(v);
    dirs.push_back(dir);
    deepest = std::max(deepest, game::SignalNet::depth());
  }
  bool isCanSendWifi() const override { return sendsWifi; }
  float last() const { return signals.empty() ? 0.0f : signals.back(); }
  std::vector<float> signals;
  std::vector<int> dirs;
  bool sendsWifi = false;
  int deepest = 0;  // the deepest signal nesting a value arrived at
};

struct SignalGrid : SeaGrid<SignalSea> {
  explicit SignalGrid(game::IPoint size = {40, 30}) : SeaGrid(size, false) { fillAir(); }
  ~SignalGrid() { game::GameSetting::reset(); }

  SignalProbe* probe(game::IPoint c, bool sendsWifi = false) {
    return putProto<SignalProbe>(c, sendsWifi ? senderProto : probeProto);
  }

  SignalProbe probeProto{SignalProbe::kId, nullptr, {}};
  SignalProbe senderProto{SignalProbe::kId, nullptr, {}, true};
};

// The value after n relay hops, as the relays compute it (one float subtraction per hop).
inline float afterHops(float v, int n) {
  for (int i = 0; i < n; ++i) v -= 0.01f;
  return v;
}

}  // namespace testing_support
