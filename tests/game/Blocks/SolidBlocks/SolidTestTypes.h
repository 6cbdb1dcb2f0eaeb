// Small solid, rotation and large types for the solid-block tests: a molten steel, a test
// acid and its product, a falling powder, a bindable machine with a setting value, a sample
// collector, a pump, and large machines of 3 x 5, 3 x 3 and 5 x 3 cells.
#pragma once
#include "game/Blocks/SolidBlocks/LargeFlipBlock.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"
#include "tests/support/BlockTestKit.h"

namespace solid_test {

using game::BlockType;
using game::CellObjectId;
using game::IBlockRegistry;
using testing_support::KitBlock;

struct SteelLiquid : KitBlock<SteelLiquid> {
  static BlockType& row() {
    static BlockType t{.blockName = "steelLiquid"};
    return t;
  }
  SteelLiquid(int id, game::BlocksEngine* p, CellObjectId o) : KitBlock(id, p, o) {
    pState = game::PState::liquild;
    m_isFluid = true;
    density = 7.0f;
    heatCapacity = 500.0f;
    initBlock(row());
  }
};

struct SulfurDioxide : KitBlock<SulfurDioxide> {
  static BlockType& row() {
    static BlockType t{.blockName = "sulfurDioxide"};
    return t;
  }
  SulfurDioxide(int id, game::BlocksEngine* p, CellObjectId o) : KitBlock(id, p, o) {
    pState = game::PState::gas;
    m_isFluid = true;
    initBlock(row());
  }
};

// Corrodes the solid to its right by `strength` every update.
struct TestAcid : KitBlock<TestAcid> {
  static BlockType& row() {
    static BlockType t{.blockName = "testAcid"};
    return t;
  }
  TestAcid(int id, game::BlocksEngine* p, CellObjectId o) : KitBlock(id, p, o) {
    pState = game::PState::liquild;
    m_isFluid = true;
    initBlock(row());
  }
  static inline float strength = 30.0f;
  void update(game::BlocksEngine& e) override {
    auto* solid = dynamic_cast<game::SolidBlock*>(getNeighborBlock(game::Dir::right));
    if (solid) solid->onCorrosion(*this, *e.getBlocksManager().getBlockByName("sulfurDioxide"), strength);
  }
};

// A granular solid that falls.
struct Powder : game::SolidBlock {
  static BlockType& row() {
    static BlockType t{.blockName = "dinas", .meltingPoint = 1700, .maxPress = 1000};
    return t;
  }
  Powder(int id, game::BlocksEngine* p, CellObjectId o) : SolidBlock(id, p, o) { initBlock(row()); }
  game::BlockPtr clone(game::BlocksEngine* p, IBlockRegistry& m, CellObjectId o) const override {
    auto b = std::make_shared<Powder>(blockId, p, o);
    b->initSolidBlock(m, "null");
    return b;
  }
  void update(game::BlocksEngine& e) override {
    SolidBlock::update(e);
    if (!m_isNeedDelete) dinasMoveRule(e);
  }
};

// A bindable machine with a setting value held within 0 ... 100; counts value changes.
struct Bindable : game::SolidBlock {
  static BlockType& row() {
    static BlockType t{.blockName = "bindable", .meltingPoint = 1535, .maxPress = 1750};
    return t;
  }
  Bindable(int id, game::BlocksEngine* p, CellObjectId o) : SolidBlock(id, p, o) { initBlock(row()); }
  game::BlockPtr clone(game::BlocksEngine* p, IBlockRegistry& m, CellObjectId o) const override {
    auto b = std::make_shared<Bindable>(blockId, p, o);
    b->initSolidBlock(m, "steelLiquid");
    return b;
  }
  bool isCanBind() const override { return true; }
  int isCanSettingValue() const override { return 1; }
  std::array<int, 2> getSettingValueRank() const override { return {0, 100}; }
  void onSettingValueChange() override { ++changes; }
  int changes = 0;
};

struct Wireless : game::SolidBlock {
  static BlockType& row() {
    static BlockType t{.blockName = "wireless", .meltingPoint = 1535, .maxPress = 1750};
    return t;
  }
  Wireless(int id, game::BlocksEngine* p, CellObjectId o) : SolidBlock(id, p, o) { initBlock(row()); }
  game::BlockPtr clone(game::BlocksEngine* p, IBlockRegistry& m, CellObjectId o) const override {
    auto b = std::make_shared<Wireless>(blockId, p, o);
    b->initSolidBlock(m, "steelLiquid");
    return b;
  }
  bool isCanCollectScientific() const override { return true; }
};

struct Pump : game::RotationBlock {
  static BlockType& row() {
    static BlockType t{.blockName = "pump", .meltingPoint = 1535, .maxPress = 1750};
    return t;
  }
  Pump(int id, game::BlocksEngine* p, CellObjectId o) : RotationBlock(id, p, o) { initBlock(row()); }
  game::BlockPtr clone(game::BlocksEngine* p, IBlockRegistry& m, CellObjectId o) const override {
    auto b = std::make_shared<Pump>(blockId, p, o);
    b->initSolidBlock(m, "steelLiquid");
    b->initRotationBlock();
    return b;
  }
};

// A large type of w x h cells; counts the cells that finished their set-up.
template <class Base, int W, int H, int Flip = -1>
struct Large : Base {
  static BlockType& row() {
    static BlockType t{.blockName = "large" + std::to_string(W) + "x" + std::to_string(H),
                       .meltingPoint = 1535,
                       .maxPress = 1750};
    return t;
  }
  Large(int id, game::BlocksEngine* p, CellObjectId o) : Base(id, p, o) { this->initBlock(row()); }
  game::BlockPtr clone(game::BlocksEngine* p, IBlockRegistry& m, CellObjectId o) const override {
    auto b = std::make_shared<Large>(this->blockId, p, o);
    b->initSolidBlock(m, "steelLiquid");
    b->initLargeBlock({W, H});
    if constexpr (Flip >= 0) b->initFlipLargeBlock(Flip);
    return b;
  }
  bool isCanBind() const override { return true; }
  int isCanSettingValue() const override { return 0; }
  void onLargeBlockInitFinish() override { ++initFinished; }
  int initFinished = 0;
};

using Propeller = Large<game::LargeBlock, 3, 5>;              // id 9
using SteamEngine = Large<game::LargeFlipBlock, 3, 3, 10>;    // id 67
using ElectorEngine = Large<game::LargeFlipBlock, 5, 3, 16>;  // id 21

// The kit grid with the solid steel and every test type registered.
struct SolidGrid : testing_support::KitGrid {
  // Builder mode unless a test turns the sea on.
  explicit SolidGrid(game::IPoint size = {40, 40}) : KitGrid(size) {
    sea.freedom = false;
    registry.add<testing_support::KitSolidSteel>(2);
    registry.add<SteelLiquid>(3);
    registry.add<Pump>(10);
    registry.add<Propeller>(9);
    registry.add<Wireless>(16);
    registry.add<ElectorEngine>(21);
    registry.add<SteamEngine>(67);
    registry.add<SulfurDioxide>(99);
    registry.add<TestAcid>(100);
    registry.add<Powder>(115);
    registry.add<Bindable>(120);
  }
  // A clone of the type in the cell at 25 degrees with the given pressure.
  template <class T = game::Block>
  T* put(int id, game::IPoint c, float press = 100.0f) {
    game::Block* b = engine.createBlock(c, *registry.getBlockById(id), false);
    b->setTemperature(25);
    b->press = press;
    return dynamic_cast<T*>(b);
  }
  int sprite(const game::Block& b) const { return cells.find(b.getBlockObject())->sprite; }
};

}  // namespace solid_test
