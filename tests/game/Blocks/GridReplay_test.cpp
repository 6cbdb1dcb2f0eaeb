// Recorded runs of the two passes over small ships: every field of every cell, the cell
// objects' looks, which block object stands in which cell and the summed mass, hashed after
// each tick. The passes take shortcuts for the common cells (air, plain solids, level
// neighbours); these runs hold them to the results of the rules as written, bit for bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "game/Blocks/BlocksEngine.h"
#include "tests/support/BlockTestKit.h"
#include "tests/support/MaterialGridKit.h"

namespace {

using game::Block;
using game::BlockPtr;
using game::IPoint;
using game::IRect;
using testing_support::KitGrid;

constexpr int kSize = 40;
const IRect kAll{0, 0, kSize, kSize};

// A 64-bit FNV-1a hash. The result depends on the order of the values as well as on the values, so
// adding, dropping or reordering a field in hashCells changes each recorded number even when the
// grid behaves the same.
class Digest {
 public:
  void add(uint64_t v) {
    // Bytes are taken by shifting, lowest first, so the byte order of the machine does not matter.
    for (int i = 0; i < 8; ++i) {
      h_ ^= (v >> (8 * i)) & 0xff;
      h_ *= 0x100000001b3ull;
    }
  }
  void add(float f) {
    // The bit pattern is hashed and not the value: a difference in the last bit counts, and so
    // does 0.0 against -0.0.
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    add(static_cast<uint64_t>(bits));
  }
  // Going through uint32_t avoids sign extension: -1 is hashed as 0x00000000ffffffff.
  void add(int v) { add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
  void add(bool v) { add(static_cast<uint64_t>(v)); }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 0xcbf29ce484222325ull;
};

// Every field of every cell, which original block object stands there (-1: a new one) and its
// cell object's look.
void hashCells(const game::BlocksEngine& grid, const game::HeadlessCellLayer& cells,
               const std::map<const Block*, int>& original, Digest& digest) {
  const IPoint size = grid.getMapSize();
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y) {
      const Block* b = grid.getBlock(x, y);
      auto it = original.find(b);
      // The number travels with the object, so two identical air cells that trade places still
      // change the hash.
      digest.add(it == original.end() ? -1 : it->second);
      digest.add(b->blockId);
      digest.add(static_cast<int>(b->pState));
      digest.add(b->coor.x);
      digest.add(b->coor.y);
      digest.add(b->density);
      digest.add(b->temperature);
      digest.add(b->heatQuantity);
      digest.add(b->heatCapacity);
      digest.add(b->transmissivity);
      digest.add(b->press);
      digest.add(b->getTiPress());
      digest.add(b->getOusidePress());
      digest.add(b->calorific);
      digest.add(b->storeAir);
      // The casts here and below pick the Digest overload explicitly, so the choice does not hang
      // on the field's own type.
      digest.add(static_cast<int>(b->moveTrend));
      digest.add(static_cast<bool>(b->limitMoved));
      digest.add(static_cast<bool>(b->m_isFluid));
      digest.add(b->isNeedDelete());
      digest.add(b->getCompressChildrenCount());
      digest.add(b->isContainParticleBlock());
      // These fields exist only in the derived types, so a cell that changes its kind also changes
      // how many values are hashed for it.
      if (auto* l = dynamic_cast<const game::LiquidBlock*>(b)) {
        digest.add(l->dynamicBoilingPoint);
        digest.add(l->getGasChildCount());
      }
      if (auto* gas = dynamic_cast<const game::GasBlock*>(b))
        digest.add(static_cast<int>(gas->atChildrensIndex));
      if (auto* p = dynamic_cast<const game::ParticleBlock*>(b)) {
        digest.add(p->life);
        digest.add(p->moveDir);
      }
      if (const auto* r = cells.find(b->blockObject)) {
        digest.add(r->position.x);
        digest.add(r->position.y);
        digest.add(static_cast<uint64_t>(r->tintRgba8));
        digest.add(static_cast<int>(r->sprite));
        digest.add(static_cast<bool>(r->visible));
        digest.add(static_cast<bool>(r->heatMap));
      } else {
        // A cell without a cell object still adds one value, so losing the object changes the hash
        // too.
        digest.add(-2);
      }
    }
}

// The blocks standing in the grid now, numbered, and held so no address is reused by a new one.
void rememberOriginals(const game::BlocksEngine& grid, std::map<const Block*, int>& original,
                       std::vector<BlockPtr>& keep) {
  const IPoint size = grid.getMapSize();
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y) {
      // Since C++17 the right side of an assignment is evaluated first, so the size is read before
      // the new entry goes in and numbering starts at 0. With 40 rows, {0, 1} gets 1 and {1, 0}
      // gets 40.
      original[grid.getBlock(x, y)] = static_cast<int>(original.size());
      keep.push_back(grid.getBlockRef({x, y}));
    }
}

// A ship of the bench's shape, small: border ring, steel hull, `fill` inside.
struct Ship {
  explicit Ship(game::IRandomSource* draws) : g(IPoint{kSize, kSize}, draws) {
    g.registry.add<testing_support::KitSolidSteel>(2);
    g.sea.freedom = true;
  }
  void build(const std::function<const Block&(int x, int y)>& inside) {
    for (int x = 0; x < kSize; ++x)
      for (int y = 0; y < kSize; ++y) {
        // Across a row this gives border at x = 0, steel at 1, the caller's choice from 2 to 37,
        // steel at 38 and border at 39. The inside function is not asked about the two rings.
        const bool edge = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
        const bool hull = !edge && (x == 1 || y == 1 || x == kSize - 2 || y == kSize - 2);
        const Block& proto = edge ? g.registry.border() : hull ? g.registry.steel() : inside(x, y);
        g.engine.createBlock({x, y}, proto, false)->setTemperature(25);
      }
    // This has to follow the last createBlock, or blocks made later would count as new. The set-up
    // edits that come after it change cells in place and keep the objects.
    rememberOriginals(g.engine, original, keep);
  }
  void cell(int x, int y, const std::function<void(Block&)>& edit) { edit(*g.engine.getBlock(x, y)); }

  // One tick: the main pass, then the thread pass; the state hashed afterwards.
  void tick() {
    // The main pass's return value goes into the hash as well. The digest is not reset between
    // ticks, so a deviation in an early tick still shows at the end of the run, even if the grid
    // has recovered by then.
    digest.add(g.engine.updata(kAll));
    g.engine.threadUpdata(kAll);
    hashCells(g.engine, g.cells, original, digest);
  }

  // Members are destroyed in reverse order, so the blocks held in keep are released while the grid
  // still exists.
  KitGrid g;
  std::map<const Block*, int> original;
  std::vector<BlockPtr> keep;
  Digest digest;
};

struct ReplayCase {
  const char* name;
  uint32_t seed;
  int ticks;
  uint64_t recorded;
  std::function<void(Ship&)> setUp;
  // May be left empty; the test checks it before the call, because calling an empty std::function
  // throws.
  std::function<void(Ship&, int tick)> everyTick;
};

void warmRoom(Ship& s, float t) {
  for (int x = 15; x < 25; ++x)
    for (int y = 20; y < 30; ++y) s.cell(x, y, [t](Block& b) { b.setTemperature(t); });
}

TEST(GridReplay, PassesReproduceTheRecordedRuns) {
  const ReplayCase cases[] = {
      {"all air in a steel hull with a warm room",
       1,
       60,
       0xb284cdce12ade374,
       [](Ship& s) {
         s.build([&](int, int) -> const Block& { return s.g.registry.air(); });
         warmRoom(s, 400);
       },
       {}},
      {"air at uneven pressure",
       2,
       40,
       0x64392f32e5173602,
       [](Ship& s) {
         s.build([&](int, int) -> const Block& { return s.g.registry.air(); });
         for (int x = 5; x < 12; ++x)
           for (int y = 5; y < 30; ++y)
             s.cell(x, y, [x, y](Block& b) { b.press = 100.0f + 7.0f * x + 3.0f * y; });
       },
       {}},
      {"half flooded, water and oil",
       3,
       60,
       0xf2b58e4ff6acfe0b,
       [](Ship& s) {
         s.build([&](int, int y) -> const Block& {
           return y < 12 ? s.g.registry.water() : y < 16 ? s.g.registry.oil() : s.g.registry.air();
         });
         warmRoom(s, 60);
       },
       {}},
      {"boiling water over a hot keel", 4, 80, 0x0b77b2c8fe366e12,
       [](Ship& s) {
         s.build(
             [&](int, int y) -> const Block& { return y < 14 ? s.g.registry.water() : s.g.registry.air(); });
         for (int x = 2; x < kSize - 2; ++x)
           for (int y = 2; y < 14; ++y) s.cell(x, y, [](Block& b) { b.setTemperature(95); });
       },
       [](Ship& s, int) {
         // The keel is set back to 1500 before each tick; otherwise it would cool as it gives its
         // heat to the water.
         for (int x = 2; x < kSize - 2; ++x) s.cell(x, 1, [](Block& b) { b.setTemperature(1500); });
       }},
      {"tilted and upside down, steam beside a pump",
       5,
       60,
       0x36581c95ca319ff4,
       [](Ship& s) {
         s.g.sea.pitchValue = 0.3f;
         s.g.sea.inversionValue = -1.0f;
         s.build([&](int x, int y) -> const Block& {
           // The first match wins, so the pump column also runs through the water rows, for
           // instance at {20, 28}. With the ship upside down the water rows above 25 are at the
           // bottom, where the liquid would fall anyway.
           if (x == 20 && y > 5 && y < 30) return s.g.registry.pump();
           if (y > 25) return s.g.registry.water();
           if (y < 10 && x > 10) return s.g.registry.steam();
           return s.g.registry.air();
         });
         warmRoom(s, 150);
       },
       {}},
      {"neutrons through air and steel, heat map on", 6, 60, 0xddb9995217eb4162,
       [](Ship& s) {
         s.g.sea.heatMap = 1;
         s.build([&](int x, int y) -> const Block& {
           if (x > 24 && x < 28) return s.g.registry.steel();
           if ((x + y) % 7 == 0 && x < 20) return s.g.registry.neutron();
           return s.g.registry.air();
         });
         for (int x = 2; x < 20; ++x)
           for (int y = 2; y < kSize - 2; ++y)
             s.cell(x, y, [x, y](Block& b) {
               // The direction follows from the position, so it uses up no draw: the neutron at
               // {3, 4} gets (9 + 4) % 4 = 1. The cast skips the air cells in between.
               if (auto* p = dynamic_cast<game::ParticleBlock*>(&b)) p->setMoveDir((x * 3 + y) % 4);
             });
         warmRoom(s, 300);
       },
       [](Ship& s, int tick) {
         // Ticks count from 0, so the first 30 run with mode 1 and the other 30 with mode 2, both
         // reaching the hash through the cells' looks.
         if (tick == 30) s.g.sea.heatMap = 2;
       }},
  };
  for (const ReplayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts its own sequence from its seed, so cases do not influence one another. The
    // ship only gets a pointer to it, so the source is declared first and outlives the ship.
    game::SeededRandom draws(c.seed);
    Ship ship(&draws);
    c.setUp(ship);
    for (int t = 0; t < c.ticks; ++t) {
      if (c.everyTick) c.everyTick(ship, t);
      ship.tick();
    }
    // A mismatch prints the new value in hex, the form in which the recorded ones are written.
    EXPECT_EQ(ship.digest.value(), c.recorded) << std::hex << ship.digest.value();
  }
}

// The game's own types: a hold boiling over a glowing keel beside a wood and coal bunker and
// a diesel tank set alight, the burned-out fuel cells refilled now and then.
TEST(GridReplay, RealMaterialsBoilingAndBurningReproduceTheRecordedRun) {
  constexpr int kTicks = 240;
  game::SeededRandom draws(7);
  testing_support::MaterialGrid g(IPoint{kSize, kSize}, &draws);
  g.sea.air = 1e9f;
  // Used for the first layout and again for refilling, so burned-out cells get back the fuel that
  // stood there.
  auto fuelAt = [](int x, int y) -> const char* {
    if (y >= 2 && y < 8 && x >= 24 && x < 36) return "diesel";
    if (y >= 16 && y < 22 && x >= 24 && x < 30) return "wood";
    if (y >= 16 && y < 22 && x >= 30 && x < 36) return "coal";
    return nullptr;
  };
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) {
      const bool edge = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
      const bool hull = !edge && (x == 1 || y == 1 || x == kSize - 2 || y == kSize - 2);
      const char* name = edge ? "border" : hull ? "steel" : "air";
      if (!edge && !hull) {
        if (y < 12 && x < 20) name = "water";
        if (const char* fuel = fuelAt(x, y)) name = fuel;
      }
      g.put({x, y}, name, y < 12 && x < 20 && !hull && !edge ? 90.0f : 25.0f);
    }
  for (int x = 24; x < 36; ++x) g.at({x, 16})->setTemperature(600);  // the bunker's fire
  std::map<const Block*, int> original;
  std::vector<BlockPtr> keep;
  rememberOriginals(g.engine, original, keep);
  Digest digest;
  long fires = 0, boiling = 0;
  for (int t = 0; t < kTicks; ++t) {
    // True at ticks 59, 119, 179 and 239. Only cells that have become air are refilled, and the
    // new blocks hash as -1 because they are not among the originals.
    if (t % 60 == 59)
      for (int x = 24; x < 36; ++x)
        for (int y = 2; y < 22; ++y)
          if (const char* fuel = fuelAt(x, y); fuel && g.at({x, y})->isAir()) g.put({x, y}, fuel);
    for (int x = 2; x < 20; ++x) g.at({x, 1})->setTemperature(1500);
    for (int x = 24; x < 36; ++x) g.at({x, 1})->setTemperature(400);
    digest.add(g.engine.updata(kAll));
    g.engine.threadUpdata(kAll);
    hashCells(g.engine, g.cells, original, digest);
    // A matching hash proves little if nothing happened, so fire and boiling cells are counted
    // over the whole run and must both turn up.
    for (int x = 0; x < kSize; ++x)
      for (int y = 0; y < kSize; ++y) {
        fires += g.at({x, y})->isFire();
        boiling += g.at({x, y})->getPState() == game::PState::mushy;
      }
  }
  EXPECT_GT(fires, 0) << "the run must burn";
  EXPECT_GT(boiling, 0) << "the run must boil";
  EXPECT_EQ(digest.value(), 0x9e0c3cf0eb90279cull) << std::hex << digest.value();
}

}  // namespace
