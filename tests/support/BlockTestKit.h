// Small block types, a registry, a scripted random source and a fake sea scene for grid
// tests and benchmarks: the real air (id 0), border (1) and neutron (23), steel (2), test
// fluids (water family 5-7 and ice 44, oil family 11-13), a pump (10) and a probe type (9)
// that records its updates.
#pragma once
#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Blocks/BasicBlocks/Border.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/GasBlocks/Air.h"
#include "game/Blocks/HeadlessCellLayer.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/IRandomSource.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/LiquidBlocks/MushyBlock.h"
#include "game/Blocks/ParticleBlocks/Neutron.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"

namespace testing_support {

using game::Block;
using game::BlockPtr;
using game::BlocksEngine;
using game::BlockType;
using game::CellObjectId;
using game::IBlockRegistry;

// A block type made of one constants row and the per-instance values its constructor sets.
template <class Self>
struct KitBlock : Block {
  KitBlock(int id, BlocksEngine* parent, CellObjectId obj) : Block(id, parent, obj) {}
  BlockPtr clone(BlocksEngine* parent, IBlockRegistry&, CellObjectId obj) const override {
    return std::make_shared<Self>(blockId, parent, obj);
  }
};

struct KitSteel : KitBlock<KitSteel> {
  static BlockType& row() {
    static BlockType t{.blockName = "steel", .attributeCardName = "structure", .price = 3};
    return t;
  }
  KitSteel(int id, BlocksEngine* p, CellObjectId o) : KitBlock(id, p, o) {
    pState = game::PState::solid;
    density = 7.8f;
    transmissivity = 45.0f;
    heatCapacity = 460.0f;
    max_storeAir = 300.0f;
    initBlock(row());
  }
};

// Test fluids: a water family (liquid 5, boiling 6, steam 7, ice 44) and a lighter oil (11)
// with its own boiling form (12) and gas (13), each with round constants.
struct KitWater : game::LiquidBlock {
  static BlockType& row() {
    static BlockType t{.blockName = "water", .attributeCardName = "material"};
    return t;
  }
  static constexpr game::LiquidPhase kPhase{.boilingPoint = 100,
                                            .maxDynamicBoilingPoint = 374,
                                            .freezingPoint = 0,
                                            .mushyBlockName = "waterMushy",
                                            .solidBlockName = "ice",
                                            .gasChildCount = 20};
  KitWater(int id, BlocksEngine* p, CellObjectId o) : LiquidBlock(id, p, o) {
    density = 1.0f;
    transmissivity = 0.6f;
    heatCapacity = 4200.0f;
    initBlock(row());
  }
  BlockPtr clone(BlocksEngine* parent, IBlockRegistry& m, CellObjectId obj) const override {
    auto b = std::make_shared<KitWater>(blockId, parent, obj);
    b->initLiquidBlock(m, kPhase);
    return b;
  }
};

struct KitWaterMushy : game::MushyBlock {
  static BlockType& row() {
    static BlockType t{.blockName = "waterMushy"};
    return t;
  }
  KitWaterMushy(int id, BlocksEngine* p, CellObjectId o) : MushyBlock(id, p, o) { initBlock(row()); }
  BlockPtr clone(BlocksEngine* parent, IBlockRegistry& m, CellObjectId obj) const override {
    auto b = std::make_shared<KitWaterMushy>(blockId, parent, obj);
    b->initMushyBlock(m, {.boilingPoint = 100, .liquidBlockName = "water", .gasBlockName = "waterGas"});
    return b;
  }
};

struct KitSteam : game::GasBlock {
  static BlockType& row() {
    static BlockType t{.blockName = "waterGas"};
    return t;
  }
  KitSteam(int id, BlocksEngine* p, CellObjectId o) : GasBlock(id, p, o) {
    density = 0.0129f;
    transmissivity = 2.0f;
    heatCapacity = 2000.0f;
    initBlock(row());
  }
  BlockPtr clone(BlocksEngine* parent, IBlockRegistry& m, CellObjectId obj) const override {
    auto b = std::make_shared<KitSteam>(blockId, parent, obj);
    b->initGasBlock(m, {.boilingPoint = 100, .liquidBlockName = "water"});
    return b;
  }
};

struct KitOil : game::LiquidBlock {
  static BlockType& row() {
    static BlockType t{.blockName = "oil"};
    return t;
  }
  KitOil(int id, BlocksEngine* p, CellObjectId o) : LiquidBlock(id, p, o) {
    density = 0.85f;
    transmissivity = 0.6f;
    heatCapacity = 450.0f;
    calorific = 2000.0f;
    initBlock(row());
  }
  BlockPtr clone(BlocksEngine* parent, IBlockRegistry& m, CellObjectId obj) const override {
    auto b = std::make_shared<KitOil>(blockId, parent, obj);
    b->initLiquidBlock(
        m, {.boilingPoint = 180, .freezingPoint = 4, .mushyBlockName = "oilMushy", .gasChildCount = 10});
    return b;
  }
};

struct KitOilMushy : game::MushyBlock {
  static BlockType& row() {
    static BlockType t{.blockName = "oilMushy"};
    return t;
  }
  KitOilMushy(int id, BlocksEngine* p, CellObjectId o) : MushyBlock(id, p, o) { initBlock(row()); }
  BlockPtr clone(BlocksEngine* parent, IBlockRegistry& m, CellObjectId obj) const override {
    auto b = std::make_shared<KitOilMushy>(blockId, parent, obj);
    b->initMushyBlock(m, {.boilingPoint = 180, .liquidBlockName = "oil", .gasBlockName = "oilGas"});
    return b;
  }
};

struct KitOilGas : game::GasBlock {
  static BlockType& row() {
    static BlockType t{.blockName = "oilGas"};
    return t;
  }
  KitOilGas(int id, BlocksEngine* p, CellObjectId o) : GasBlock(id, p, o) {
    density = 0.05f;
    heatCapacity = 1000.0f;
    initBlock(row());
  }
  BlockPtr clone(BlocksEngine* parent, IBlockRegistry& m, CellObjectId obj) const override {
    auto b = std::make_shared<KitOilGas>(blockId, parent, obj);
    b->initGasBlock(m, {.boilingPoint = 180, .liquidBlockName = "oil"});
    return b;
  }
};

struct KitIce : KitBlock<KitIce> {
  static BlockType& row() {
    static BlockType t{.blockName = "ice"};
    return t;
  }
  KitIce(int id, BlocksEngine* p, CellObjectId o) : KitBlock(id, p, o) {
    pState = game::PState::solid;
    density = 0.9f;
    initBlock(row());
  }
};

// A solid that answers as a pump.
struct KitPump : KitBlock<KitPump> {
  static BlockType& row() {
    static BlockType t{.blockName = "pump"};
    return t;
  }
  KitPump(int id, BlocksEngine* p, CellObjectId o) : KitBlock(id, p, o) {
    pState = game::PState::solid;
    initBlock(row());
  }
  bool isPump() const override { return true; }
};

// Steel as the game has it: a solid that melts into "steelLiquid" at 1535 and breaks above 1750.
struct KitSolidSteel : game::SolidBlock {
  static BlockType& row() {
    static BlockType t{.blockName = "steel",
                       .attributeCardName = "structure",
                       .price = 3,
                       .meltingPoint = 1535,
                       .maxPress = 1750};
    return t;
  }
  KitSolidSteel(int id, BlocksEngine* p, CellObjectId o) : SolidBlock(id, p, o) {
    density = 7.8f;
    transmissivity = 45.0f;
    heatCapacity = 460.0f;
    initBlock(row());
  }
  BlockPtr clone(BlocksEngine* parent, IBlockRegistry& manager, CellObjectId obj) const override {
    auto b = std::make_shared<KitSolidSteel>(blockId, parent, obj);
    b->initSolidBlock(manager, "steelLiquid");
    return b;
  }
};

// Counts its updates per column and can replace itself during the main pass.
struct KitProbe : KitBlock<KitProbe> {
  static BlockType& row() {
    static BlockType t{.blockName = "probe"};
    return t;
  }
  KitProbe(int id, BlocksEngine* p, CellObjectId o) : KitBlock(id, p, o) { initBlock(row()); }
  static inline std::vector<int>* mainColumns = nullptr;
  static inline std::vector<int>* threadColumns = nullptr;
  bool replaceSelfWithAir = false;
  void update(BlocksEngine& e) override {
    if (mainColumns) mainColumns->push_back(coor.x);
    if (replaceSelfWithAir) e.removeBlock(coor);
  }
  void threadUpdate(BlocksEngine&) override {
    if (threadColumns) threadColumns->push_back(coor.x);
  }
  float getMass() const override { return 2.5f; }
  // Last delivery received.
  int lastDir = -99;
  float lastValue = 0;
  Block* lastPutter = nullptr;
  void onReciverWe(float v, int dir, Block* putter) override {
    lastValue = v, lastDir = dir, lastPutter = putter;
  }
  void onReciverMe(float v, int dir, Block* putter) override {
    lastValue = -v, lastDir = dir, lastPutter = putter;
  }
};

class KitRegistry final : public IBlockRegistry {
 public:
  KitRegistry() {
    add<game::Air>(0);
    add<game::Border>(1);
    add<KitSteel>(2);
    add<KitWater>(5);
    add<KitWaterMushy>(6);
    add<KitSteam>(7);
    add<KitProbe>(9);
    add<KitPump>(10);
    add<KitOil>(11);
    add<KitOilMushy>(12);
    add<KitOilGas>(13);
    add<game::Neutron>(23);
    add<KitIce>(44);
  }
  template <class T>
  T& add(int id) {
    auto proto = Block::makePrototype(T(id, nullptr, {}), *this);
    T& ref = static_cast<T&>(*proto);
    byId_[id] = std::move(proto);
    return ref;
  }
  Block* getBlockById(int id) const override {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second.get();
  }
  Block* getBlockByName(std::string_view name) const override {
    for (auto& [id, b] : byId_)
      if (b->getName() == name) return b.get();
    return nullptr;
  }
  void addConsumeCargoCount(const Block& b, int count) override { consumed[b.blockId] += count; }
  Block& air() const { return *getBlockById(0); }
  Block& border() const { return *getBlockById(1); }
  Block& steel() const { return *getBlockById(2); }
  Block& water() const { return *getBlockById(5); }
  Block& waterMushy() const { return *getBlockById(6); }
  Block& steam() const { return *getBlockById(7); }
  Block& pump() const { return *getBlockById(10); }
  Block& oil() const { return *getBlockById(11); }
  Block& oilMushy() const { return *getBlockById(12); }
  Block& oilGas() const { return *getBlockById(13); }
  Block& neutron() const { return *getBlockById(23); }
  Block& ice() const { return *getBlockById(44); }
  Block& probe() const { return *getBlockById(9); }
  std::map<int, int> consumed;

 private:
  std::map<int, BlockPtr> byId_;
};

// Draws come from a script; an empty script gives 0.5 and the low end of a range.
class ScriptedRandom final : public game::IRandomSource {
 public:
  std::deque<float> values;
  std::deque<int> ints;
  float value() override {
    if (values.empty()) return 0.5f;
    float v = values.front();
    values.pop_front();
    return v;
  }
  int range(int lo, int hi) override {
    if (ints.empty()) return lo;
    int v = std::clamp(ints.front(), lo, hi);
    ints.pop_front();
    return v;
  }
};

class FakeSea final : public game::ISeaServices {
 public:
  bool freedom = true;
  int heatMap = 0;
  float k = 5.0f;
  std::map<std::pair<int, int>, int> outsideTags;
  int maxAirRecounts = 0;
  float inversionValue = 1.0f;
  float pitchValue = 0.0f;
  float inversion() const override { return inversionValue; }
  float pitch() const override { return pitchValue; }
  bool isFreedomMode() const override { return freedom; }
  int heatMapMode() const override { return heatMap; }
  // Encodes the value / 1000 in red so a test sees which value was coloured.
  glm::vec4 getHeatColor(float v) const override { return {v / 1000.0f, 0.5f, 0.5f, 1}; }
  int getOutsideAreaTag(game::IPoint c) const override {
    auto it = outsideTags.find({c.x, c.y});
    return it == outsideTags.end() ? 0 : it->second;
  }
  float temperatureDiff() const override { return k; }
  void requestMaxAirRecount() override { ++maxAirRecounts; }
  int crashSounds = 0;
  void playMatelCrashSound() override { ++crashSounds; }
  struct ReturnedSample {
    std::string name;
    int layered, csId;
  };
  std::vector<ReturnedSample> returnedSamples;
  void decCollectedScientificLayeredByName(const std::string& name, int layered, int csId) override {
    returnedSamples.push_back({name, layered, csId});
  }
};

// The builder's cover mode and the default deletion, counting the cells it deletes.
class FakeBuilder final : public game::IBuilderServices {
 public:
  bool cover = false;
  std::vector<game::IPoint> deleted;
  bool isCanCover() const override { return cover; }
  void delBlock(BlocksEngine& grid, game::IPoint c) override {
    deleted.push_back(c);
    IBuilderServices::delBlock(grid, c);
  }
};

// A grid with the kit's registry and fake sea, and a headless layer it can inspect.
struct KitGrid {
  // `draws` replaces the scripted source (a seeded one for long runs).
  explicit KitGrid(game::IPoint size = {200, 200}, game::IRandomSource* draws = nullptr)
      : engine({.mapSize = size,
                .registry = &registry,
                .cells = &cells,
                .sea = &sea,
                .random = draws ? draws : &random,
                .builder = &builder}) {}
  // Every cell of the rectangle becomes air at 25 degrees (the sea scene's fill).
  void fillAir(game::IRect r) {
    for (int x = r.x; x < r.x + r.with; ++x)
      for (int y = r.y; y < r.y + r.height; ++y)
        engine.createBlock({x, y}, registry.air(), false)->setTemperature(25);
  }
  KitRegistry registry;
  game::HeadlessCellLayer cells;
  FakeSea sea;
  ScriptedRandom random;
  FakeBuilder builder;
  BlocksEngine engine;
};

}  // namespace testing_support
