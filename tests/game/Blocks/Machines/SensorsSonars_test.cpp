// Sonars and detectors: the terrain sonar's clearance and pictures, the advanced sonar's mode
// cycle by taps and HUD presses, the advanced terrain sonar whole and broken, and the
// mineral detector's enrichment pictures.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "game/Blocks/Machines/Sensors/AdvSonars.h"
#include "game/Blocks/Machines/Sensors/MineralDetector.h"
#include "game/Blocks/Machines/Sensors/TerrainSonar.h"
#include "tests/support/SensorKit.h"

namespace {

using game::BindId;
using game::Dir;
using game::IPoint;
using testing_support::FakeOreArea;
using testing_support::SensorGrid;
using testing_support::SignalProbe;

constexpr IPoint kAt{5, 5};

// The table checks the sonar's arithmetic and its picture together. The clearance comes out as
// minus ten times floorY, less deep, and a tick must push it to all four neighbours.
TEST(SensorsSonars, TerrainSonarPushesTheClearanceAndShowsItsPicture) {
  struct Case {
    float floorY, deep;
    float clearance;
    int picture;
  };
  // First row: a floor at -50 gives 500, less a depth of 150 leaves 350. The third row gives 100 -
  // 300 = -200, so a negative clearance is pushed unclamped while the picture stays at 0. The
  // expected pictures agree with whole steps of 700: 600 gives 0, 1400 gives 2 and 4900 gives 7.
  const Case cases[] = {{-50, 150, 350, 0},   {-600, 1000, 5000, 7}, {-10, 300, -200, 0},
                        {-200, 600, 1400, 2}, {-60, 0, 600, 0},      {-490, 0, 4900, 7}};
  for (const Case c : cases) {
    SensorGrid g;
    g.put(kAt, "terrainSonar");
    std::vector<SignalProbe*> probes;
    for (int d = 0; d < 4; ++d) probes.push_back(g.probe(kAt.getDirPoint(d)));
    g.sea.floorY = c.floorY;
    g.sea.deep = c.deep;
    g.startPlay();
    g.tick(kAt);
    for (auto* p : probes) EXPECT_FLOAT_EQ(p->last(), c.clearance) << c.clearance;
    EXPECT_EQ(g.spriteAt(kAt), c.picture) << c.clearance;
    EXPECT_TRUE(g.sea.terrainRay) << "the scene keeps measuring";
    EXPECT_FLOAT_EQ(g.at(kAt)->getRomaoteMe(), c.clearance);
  }
  // NaN has no ordering and cannot be converted to an integer meaningfully, so the picture has to
  // fall back to 0 explicitly.
  EXPECT_EQ(game::TerrainSonar::pictureFor(std::nanf("")), 0);
  SensorGrid g;
  g.put(kAt, "terrainSonar");
  g.startPlay();
  g.tick(kAt);
  // No tick follows the removal, so terrainRay must be cleared by the removal itself.
  g.engine.removeBlock(kAt);
  EXPECT_FALSE(g.sea.terrainRay) << "a sonar leaving its cell stops the measuring";
}

// An advanced sonar at (10, 10) with power.
struct SonarRig {
  static constexpr IPoint kOrigin{10, 10};
  static constexpr IPoint kCorner{12, 12};
  SensorGrid g;
  explicit SonarRig(int bind = BindId::None) {
    g.place(kOrigin, "advSonar");
    // The binding is set on the corner cell, not on the origin, so the tests using it also rely on
    // it reaching the whole 3 x 3 machine. It has to be in place before startPlay.
    if (bind != BindId::None) g.as<game::SolidBlock>(kCorner)->setBindId(bind);
    g.sea.electric = 1e6f;
    g.startPlay();
  }
  game::AdvSonar& origin() { return *g.as<game::AdvSonar>(kOrigin); }
  void tickAll() { g.tickRect(kOrigin, {3, 3}); }
  // The frame every cell shows (-1 when they differ).
  int frame() {
    // -2 marks that no cell has been read yet, which keeps it apart from -1, the answer for cells
    // that disagree.
    int f = -2;
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y) {
        const IPoint off{x, y};
        const int sprite = g.spriteAt(kOrigin + off);
        // Each frame takes nine consecutive sprites, one per cell. A cell whose index is 4 shows
        // 13 in frame 1, and (13 - 4) / 9 gives 1 back.
        const int cellFrame = (sprite - game::MachineGeometry::spriteIndex(off, {3, 3})) / 9;
        if (f == -2) f = cellFrame;
        if (f != cellFrame) return -1;
      }
    return f;
  }
};

// A tap on a far cell has to change the origin, which holds the mode. The origin changes at once,
// while the scene's iconMode and the pictures are compared after a tick of all nine cells.
TEST(SensorsSonars, TapsStepTheAdvancedSonarThroughItsModes) {
  SonarRig r;
  r.tickAll();
  EXPECT_EQ(r.g.sea.iconMode, 0);
  EXPECT_FLOAT_EQ(r.g.sea.electricAsked, 0) << "no electricity while off";
  struct Step {
    int mode;
    bool work;
    int frame;
  };
  // Three modes are on and the fourth tap wraps to 0, which also clears isWork. The frame tells on
  // from off, not one mode from another, so modes 1 to 3 share frame 1.
  for (const Step st : {Step{1, true, 1}, Step{2, true, 1}, Step{3, true, 1}, Step{0, false, 0}}) {
    r.g.at(SonarRig::kCorner)->onWorldModeClick();
    EXPECT_EQ(r.origin().iconShowMode, st.mode);
    EXPECT_EQ(r.origin().isWork, st.work);
    r.tickAll();
    EXPECT_EQ(r.g.sea.iconMode, st.mode) << st.mode;
    EXPECT_EQ(r.frame(), st.frame) << st.mode;
  }
}

// The result is the same whether one cell steps the mode or all nine do: with four modes, nine
// steps are two full rounds plus one. A release that also stepped the mode would be noticed, as
// the first press would then end on 2.
TEST(SensorsSonars, OneHudPressAdvancesTheModeByOne) {
  SonarRig r(BindId::Custom1);
  ASSERT_EQ(r.g.bound.size(), 9u);
  for (int expected : {1, 2, 3, 0, 1}) {
    r.g.pressButton(BindId::Custom1, true);
    r.g.pressButton(BindId::Custom1, false);
    EXPECT_EQ(r.origin().iconShowMode, expected);
  }
}

TEST(SensorsSonars, AdvancedSonarWithoutPowerHidesTheIconsAndLosingItsOriginResetsThem) {
  SonarRig r;
  r.g.at(SonarRig::kOrigin)->onWorldModeClick();
  r.g.at(SonarRig::kOrigin)->onWorldModeClick();
  r.tickAll();
  EXPECT_EQ(r.g.sea.iconMode, 2);
  r.g.sea.electric = 5;  // under 90 % of the demand
  r.tickAll();
  EXPECT_EQ(r.g.sea.iconMode, 0);
  EXPECT_EQ(r.frame(), 0);
  EXPECT_EQ(r.origin().iconShowMode, 2) << "the mode waits for power";
  r.g.sea.electric = 1e6f;
  r.tickAll();
  EXPECT_EQ(r.g.sea.iconMode, 2);
  // Removing the origin must reset the scene's icons without waiting for a tick, since the cell
  // that drove them is gone.
  r.g.engine.removeBlock(SonarRig::kOrigin);
  EXPECT_EQ(r.g.sea.iconMode, 0);
}

// Being switched on and having a mode are separate states. The start binding sets isWork and makes
// the sonar ask for electricity, but with no tap or press the icons and the frame stay at 0.
TEST(SensorsSonars, AdvancedSonarOnAtStartAsksForPowerAndShowsNothing) {
  SonarRig r(BindId::OnAtStart);
  EXPECT_TRUE(r.origin().isWork);
  r.tickAll();
  EXPECT_FLOAT_EQ(r.g.sea.electricAsked, game::AdvSonar::kComsume);
  EXPECT_EQ(r.g.sea.iconMode, 0);
  EXPECT_EQ(r.frame(), 0);
}

// An advanced terrain sonar at (10, 20), 5 x 1.
struct TerrainRig {
  static constexpr IPoint kOrigin{10, 20};
  SensorGrid g;
  explicit TerrainRig(int bind) {
    g.place(kOrigin, "advTerrainSonar");
    g.as<game::SolidBlock>(kOrigin)->setBindId(bind);
    g.sea.electric = 1e6f;
    g.startPlay();
  }
  game::AdvTerrainSonar& origin() { return *g.as<game::AdvTerrainSonar>(kOrigin); }
  // Each frame takes five consecutive sprites: cell 3 showing sprite 8 gives (8 - 3) / 5 = 1.
  int frameOf(int x) { return (g.spriteAt(kOrigin + IPoint{x, 0}) - x) / 5; }
  void tickAll() { g.tickRect(kOrigin, {5, 1}); }
};

TEST(SensorsSonars, AdvancedTerrainSonarOnAtStartOpensAndKeepsRunningWhenBroken) {
  TerrainRig r(BindId::OnAtStart);
  r.tickAll();
  EXPECT_TRUE(r.g.sea.terrainDisplay) << "open on its first powered update";
  EXPECT_TRUE(r.origin().openAdvTerrainSonar);
  for (int x = 0; x < 5; ++x) EXPECT_EQ(r.frameOf(x), 1) << x;

  // This breaks a middle cell, leaving the origin and three others standing. The origin goes on
  // working on its own, while cell 3 drops back to frame 0.
  r.g.engine.removeBlock(TerrainRig::kOrigin + IPoint{2, 0});
  r.tickAll();
  EXPECT_TRUE(r.g.sea.terrainDisplay) << "the origin keeps the display running";
  EXPECT_EQ(r.frameOf(0), 1);
  EXPECT_EQ(r.frameOf(3), 0) << "a cell of a broken sonar shows frame 0";
  r.g.at(TerrainRig::kOrigin + IPoint{4, 0})->onWorldModeClick();
  r.tickAll();
  EXPECT_TRUE(r.g.sea.terrainDisplay) << "and ignores taps";

  r.g.engine.removeBlock(TerrainRig::kOrigin);
  EXPECT_FALSE(r.g.sea.terrainDisplay) << "losing the origin closes the display";
}

// Toggles are counted by parity. Five bound cells toggle on the press and leave the display on; if
// the release toggled too, ten toggles would leave it off.
TEST(SensorsSonars, AdvancedTerrainSonarPressTogglesOnceWholeOrBroken) {
  TerrainRig r(BindId::Custom2);
  ASSERT_EQ(r.g.bound.size(), 5u);
  r.g.pressButton(BindId::Custom2, true);
  r.g.pressButton(BindId::Custom2, false);
  r.tickAll();
  EXPECT_TRUE(r.g.sea.terrainDisplay) << "five cells, five toggles: on";
  r.g.engine.removeBlock(TerrainRig::kOrigin + IPoint{1, 0});
  // Four cells are left. If all of them toggled, the even number would leave the display on, so
  // its closing shows that one toggle took effect.
  r.g.pressButton(BindId::Custom2, true);
  r.tickAll();
  EXPECT_FALSE(r.g.sea.terrainDisplay) << "only the origin still answers";
  // One opening and one closing. The five toggles of the first press must reach the scene as a
  // single switch, after they have settled.
  EXPECT_EQ(r.g.sea.terrainDisplaySwitches, 2);
  r.g.sea.electric = 0;
  // This press would open the display again, so it is the missing electricity that keeps it
  // closed.
  r.g.pressButton(BindId::Custom2, true);
  r.tickAll();
  EXPECT_FALSE(r.g.sea.terrainDisplay) << "no power, no display";
}

TEST(SensorsSonars, MineralDetectorReportsTheEnrichmentOfTheAreaItIsIn) {
  struct Case {
    float enrichment;
    float pushed;
    int picture;
  };
  // The pushed value is the enrichment times 100 and is not clamped, so 1.2 gives 120 and -0.5
  // gives -50. The picture is held between 0 and 6: both 99 and 120 show 6, and -50 shows 0.
  const Case cases[] = {{0.45f, 45, 3},  {1.2f, 120, 6}, {0, 0, 0},
                        {-0.5f, -50, 0}, {0.99f, 99, 6}, {0.15f, 15, 1}};
  for (const Case c : cases) {
    SensorGrid g;
    g.put(kAt, "mineralDetector");
    SignalProbe* up = g.probe({5, 6});
    SignalProbe* left = g.probe({4, 5});
    g.sea.areas.small = std::make_shared<FakeOreArea>(c.enrichment);
    g.startPlay();
    g.tick(kAt);
    EXPECT_FLOAT_EQ(up->last(), c.pushed) << c.enrichment;
    EXPECT_FLOAT_EQ(left->last(), c.pushed) << c.enrichment;
    EXPECT_EQ(g.spriteAt(kAt), c.picture) << c.enrichment;
  }
}

// The steps build on one another with a single detector, because what it reports depends on the
// area it was in before.
TEST(SensorsSonars, MineralDetectorPrefersTheSmallAreaAndKeepsTheLastOne) {
  SensorGrid g;
  auto* d = g.put<game::MineralDetector>(kAt, "mineralDetector");
  SignalProbe* up = g.probe({5, 6});
  g.startPlay();
  g.tick(kAt);
  EXPECT_TRUE(up->signals.empty()) << "never in an area: nothing";

  auto large = std::make_shared<FakeOreArea>(0.3f);
  auto small = std::make_shared<FakeOreArea>(0.6f);
  g.sea.areas.large = large;
  g.tick(kAt);
  EXPECT_FLOAT_EQ(up->last(), 30);
  // Both areas are present now, and the small one must win: 60 instead of 30.
  g.sea.areas.small = small;
  g.tick(kAt);
  EXPECT_FLOAT_EQ(up->last(), 60);

  g.sea.areas.small.reset();
  g.sea.areas.large.reset();
  // The scene has let go of both areas, but the test still owns this one, so the detector can read
  // the new value from it.
  small->value = 0.7f;  // its ores changed after the ship left
  g.tick(kAt);
  EXPECT_FLOAT_EQ(up->last(), 70) << "the last area goes on being reported";
  small.reset();  // gone from the career
  g.tick(kAt);
  EXPECT_FLOAT_EQ(up->last(), 70);
  EXPECT_FLOAT_EQ(d->getRomaoteMe(), 70);

  g.sea.withAreas = false;  // away from a career voyage
  g.tick(kAt);
  EXPECT_FLOAT_EQ(up->last(), 70);
}

}  // namespace
