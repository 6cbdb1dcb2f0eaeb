// A grid over the real block registry for the signal family: a sea scene with the HUD light
// button, the light level, the radio game-over, outside tags and an electricity pool; probes
// that record the signals put into them (ordinary ones and ones that broadcast like sensors);
// ticks and the play start.
#pragma once
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/HeadlessCellLayer.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/Signal/SignalNet.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"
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
  SignalProbe(int id, BlocksEngine* p, CellObjectId o, bool sends = false) : SolidBlock(id, p, o), sendsWifi(sends) {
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

struct SignalGrid {
  explicit SignalGrid(game::IPoint size = {40, 30})
      : registry(MachineGrid::fresh()),
        engine({.mapSize = size, .registry = registry.get(), .cells = &cells, .sea = &sea, .random = &random}) {
    const game::IPoint s = engine.getMapSize();
    for (int x = 0; x < s.x; ++x)
      for (int y = 0; y < s.y; ++y) put({x, y}, "air");
  }
  ~SignalGrid() {
    game::BlocksManager::reset();
    game::GameSetting::reset();
  }

  const game::Block& proto(std::string_view name) const { return *registry->getBlockByName(name); }
  game::Block* at(game::IPoint c) const { return engine.getBlock(c); }
  template <class T>
  T* as(game::IPoint c) const {
    return dynamic_cast<T*>(at(c));
  }
  game::Block* put(game::IPoint c, std::string_view name) {
    game::Block* b = engine.createBlock(c, proto(name), false);
    if (b) b->setTemperature(25);
    return b;
  }
  template <class T>
  T* put(game::IPoint c, std::string_view name, int dir = 0) {
    auto* b = dynamic_cast<T*>(put(c, name));
    if (auto* r = dynamic_cast<game::RotationBlock*>(b)) r->setDir(dir);
    return b;
  }
  SignalProbe* probe(game::IPoint c, bool sendsWifi = false) {
    return dynamic_cast<SignalProbe*>(engine.createBlock(c, sendsWifi ? senderProto : probeProto, false));
  }
  // The sea scene's play start: onRegister of every prototype, then onPoolerModeInitFinish
  // of every cell, column by column.
  void startPlay() {
    registry->setBlocksOnRegister();
    const game::IPoint s = engine.getMapSize();
    for (int x = 0; x < s.x; ++x)
      for (int y = 0; y < s.y; ++y)
        if (game::BlockPtr b = engine.getBlockRef({x, y})) b->onPoolerModeInitFinish();
  }
  // One tick of one cell.
  void tick(game::IPoint c) {
    if (game::BlockPtr b = engine.getBlockRef(c)) b->update(engine);
  }
  int spriteAt(game::IPoint c) const {
    const game::Block* b = at(c);
    const auto* rec = b ? cells.find(b->getBlockObject()) : nullptr;
    return rec ? rec->sprite : -1;
  }

  std::shared_ptr<game::BlocksManager> registry;
  game::HeadlessCellLayer cells;
  SignalSea sea;
  ScriptedRandom random;
  game::BlocksEngine engine;
  SignalProbe probeProto{SignalProbe::kId, nullptr, {}};
  SignalProbe senderProto{SignalProbe::kId, nullptr, {}, true};
};

// The value after n relay hops, as the relays compute it (one float subtraction per hop).
inline float afterHops(float v, int n) {
  for (int i = 0; i < n; ++i) v -= 0.01f;
  return v;
}

}  // namespace testing_support
