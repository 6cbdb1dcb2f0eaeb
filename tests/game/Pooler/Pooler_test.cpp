/*
 * Starts a sea scene from a stored hull and checks the set-up, the tick timer, the ring of sea
 * cells round the hull, tonnage, drag and the ways back to the builder. A test makes a SeaScene
 * from a design and an assembly, calls startUp for the first frame, then drives frameStep or whole
 * runtime frames. Results are read from the grid, the controller and the shared state behind
 * Pooler::run(). Values that the first frame depends on, such as the water level or the career
 * entry fields, are written before it.
 */
#include "game/Pooler/Pooler.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "game/Builder/Builder.h"
#include "game/Dparts/DpartsEngine.h"
#include "game/GameSetup.h"
#include "game/Pooler/3D/Buoyancy.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Pooler/SeaSceneFixture.h"
#include "tests/support/BlockTestKit.h"
#include "tests/support/LogCapture.h"

namespace {

using game::IPoint;
using game::Pooler;
using pooler_test::SeaScene;

// A 10 x 6 steel box around 8 x 4 air, drawn at (10, 10): it lands on x 96..105, y 98..103.
std::string box() { return pooler_test::boxDesign(10, 10, 10, 6); }

// Counts its per-frame calls.
struct FrameCounter : testing_support::KitBlock<FrameCounter> {
  // Shared by the prototype and the block in the grid, so a test can read the count without
  // finding its block; addFrameCounter sets it back to 0.
  static inline int calls = 0;
  static game::BlockType& row() {
    // A function static, built on the first call and alive until the program ends, so the row
    // outlasts the blocks set up from it.
    static game::BlockType t{.blockName = "frameCounter", .attributeCardName = "machine"};
    return t;
  }
  FrameCounter(int id, game::BlocksEngine* p, game::CellObjectId o) : KitBlock(id, p, o) { initBlock(row()); }
  bool frameUpdate() override {
    ++calls;
    return true;
  }
};

void addFrameCounter(SeaScene& s, IPoint at) {
  // Static, so it is built once, with no engine and an empty cell id, and outlasts the scenes that
  // use it.
  static const FrameCounter prototype(199, nullptr, {});
  s.grid().createBlock(at, prototype, false);
  // Puts the block on the list that the frame pass walks. It enters the grid after start-up, so
  // the test adds it here.
  s.pooler->frameArr.push_back(s.grid().getBlockRef(at));
  FrameCounter::calls = 0;
}

float storedAirInside(SeaScene& s) {
  float sum = 0;
  // Cells tagged Inside count and no others, so air standing in the ring outside the hull stays
  // out of the sum. A cell without a block adds nothing.
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 200; ++y)
      if (Pooler::run().outsideArea.at(x, y) == game::Inside)
        if (auto* b = s.grid().getBlock(x, y)) sum += b->getStoreAir();
  return sum;
}

TEST(Pooler, StartTurnsTheStoredHullIntoARunningShip) {
  SeaScene s(box(), pooler_test::onePartAssembly());
  s.startUp();
  ASSERT_TRUE(s.pooler->isSetUp());
  // The box spans x 10..19 and y 10..15; its mean of 14.5 and 12.5 is cut to (14, 12). The vector
  // is subtracted from a stored cell: 10 + 86 = 96 and 10 + 88 = 98.
  EXPECT_EQ(Pooler::run().blocksMoveVector, IPoint(-86, -88));  // mean (14, 12) onto (100, 100)
  EXPECT_EQ(s.grid().getBlock(96, 98)->getId(), 2);
  EXPECT_EQ(s.pooler->shipRect1.min_p, IPoint(96, 98));
  // This rectangle is 8 longer than the box both ways, 10 + 8 and 6 + 8, which leaves room round
  // the hull for the ring.
  EXPECT_EQ(s.pooler->shipRect2.with, 18);
  EXPECT_EQ(s.pooler->shipRect2.height, 14);
  EXPECT_EQ(Pooler::run().orgTonnage, 32);  // the air inside; the steel is all hull skin
  // Rows are 0.16 apart and row 100 stands at height 0, so the top row 103 gives 3 x 0.16 and the
  // bottom row 98 gives -2 x 0.16.
  EXPECT_FLOAT_EQ(game::WaterBackGround::run().a2DTop, 0.48f);
  EXPECT_FLOAT_EQ(game::WaterBackGround::run().a2DBottom, -0.32f);
  EXPECT_TRUE(Pooler::run().IS_MainSubmarine_initialized_Finish);
  EXPECT_TRUE(Pooler::run().isRunThread);
  EXPECT_TRUE(s.pooler->isWorkerRunning());
  EXPECT_EQ(s.pooler->ticksRun(), 1);  // the timer starts at 0
  EXPECT_EQ(s.pooler->dpartsEngine->storedCount(), 1);
  EXPECT_TRUE(s.pooler->dpartsEngine->getSlot(0)->get2DMapCoor());
  EXPECT_EQ(s.grid().sea().getOutsideAreaTag({95, 100}), game::WaterRing);  // the grid asks the scene
}

TEST(Pooler, ATickRunsEveryFiftyMillisecondsAndASlowFrameRunsOnlyOne) {
  SeaScene s(box(), pooler_test::onePartAssembly());
  s.startUp();
  struct Step {
    float frame;
    bool tick;
    float timerAfter;
  };
  // The timer stands at 0.05 after start-up. 0.12 takes it to -0.07: one tick, then a reset to
  // 0.05 that drops the overshoot. 0.03 leaves 0.02, the next 0.03 goes below 0 and ticks. A frame
  // of exactly 0.05 reaches 0 and ticks too; 0.04 leaves 0.01.
  const Step steps[] = {{0.12f, true, 0.05f},
                        {0.03f, false, 0.02f},
                        {0.03f, true, 0.05f},
                        {0.05f, true, 0.05f},
                        {0.04f, false, 0.01f}};
  for (const Step& st : steps) {
    const int before = s.pooler->ticksRun();
    s.pooler->frameStep(st.frame);
    EXPECT_EQ(s.pooler->ticksRun() - before, st.tick ? 1 : 0) << st.frame;
    EXPECT_NEAR(s.pooler->timer, st.timerAfter, 1e-6f);
  }
}

TEST(Pooler, WhilePausedNoTickRunsButBlocksStillGetTheirFrameCall) {
  SeaScene s(box(), pooler_test::onePartAssembly());
  s.startUp();
  addFrameCounter(s, {100, 100});
  game::World::stopUpdata = true;
  // Frames of 0.1 s are long enough to tick each time, so an unchanged count comes from the pause
  // and not from the timer.
  const int ticks = s.pooler->ticksRun();
  for (int i = 0; i < 4; ++i) s.pooler->frameStep(0.1f);
  EXPECT_EQ(s.pooler->ticksRun(), ticks);
  EXPECT_EQ(FrameCounter::calls, 4);
  game::World::stopUpdata = false;
  s.pooler->frameStep(0.1f);
  EXPECT_EQ(s.pooler->ticksRun(), ticks + 1);
}

TEST(Pooler, FrameSteppingRunsAFrameOnlyWhenLGoesDown) {
  SeaScene s(box(), pooler_test::onePartAssembly());
  s.startUp();
  addFrameCounter(s, {100, 100});
  s.pooler->frameDebug = true;
  const int ticks = s.pooler->ticksRun();
  // In frame stepping the block frame calls stop as well, unlike in a pause, where they go on.
  s.runtime.runFrames(3, 0.1f);
  EXPECT_EQ(s.pooler->ticksRun(), ticks);
  EXPECT_EQ(FrameCounter::calls, 0);
  // The key goes down within this one frame, which lets through one tick and one frame call.
  s.runtime.runFrames(1, 0.1f, [](int, engine::Input& in) { in.setKey("l", true); });
  EXPECT_EQ(s.pooler->ticksRun(), ticks + 1);
  EXPECT_EQ(FrameCounter::calls, 1);
}

struct SeaLineCase {
  const char* name;
  float seaLine;
  // Ring rows at or below the sea line, out of 8.
  int wetRows;
  // Air stored in the inside cells after the first tick: 5000 for each dry ring row, so 3 dry rows
  // give 15000.
  float refill;
};

TEST(Pooler, TheRingFloodsBelowTheSeaLineAndDryRingRowsRefillTheAir) {
  // The ring spans rows 97..104; row r stands at (r - 100) x 0.16.
  for (const SeaLineCase& c : {SeaLineCase{"top 3 ring rows dry", 0.2f, 5, 15000.0f},
                               SeaLineCase{"at the centre row", 0.0f, 4, 20000.0f},
                               SeaLineCase{"fully under water", 50.0f, 8, 0.0f}}) {
    SCOPED_TRACE(c.name);
    SeaScene s(box(), pooler_test::onePartAssembly());
    // Written before startUp, because the first frame already runs a tick that floods the ring and
    // refills the air.
    game::WaterBackGround::run().waterLevelY = c.seaLine;
    s.startUp();
    // At 0.2 the rows 97..101 are wet, since row 101 stands at 0.16 and row 102 at 0.32. At 0.0
    // row 100 lies exactly on the line and counts as wet, which gives 4.
    EXPECT_EQ(Pooler::run().underwaterCount, c.wetRows);
    EXPECT_FLOAT_EQ(storedAirInside(s), c.refill);
    EXPECT_TRUE(s.grid().getBlock(96, 97)->isWater());
    // Row 104 is the top of the ring, at 4 x 0.16 = 0.64, so it floods last.
    EXPECT_EQ(s.grid().getBlock(96, 104)->isWater(), c.seaLine >= 0.64f);
  }
}

TEST(Pooler, ARingCellLeftDryBecomesAirAtPressureZeroThenOneHundred) {
  SeaScene s(box(), pooler_test::onePartAssembly());
  game::WaterBackGround::run().waterLevelY = 50;
  s.startUp();
  const IPoint ring{95, 100};
  const game::IRect rect = s.pooler->shipRect2;
  // steadyborderWater is called directly from here on, so no tick comes between the steps and the
  // depth stays at 20.
  game::MainSubmarine::run().deep = 20;
  s.pooler->steadyborderWater(rect);
  ASSERT_TRUE(s.grid().getBlock(ring)->isWater());
  EXPECT_FLOAT_EQ(s.grid().getBlock(ring)->getPress(), 120.0f);  // depth + 100
  // Far below the lowest ring row, so the whole ring falls dry and the wet count ends at 0.
  game::WaterBackGround::run().waterLevelY = -50;
  s.pooler->steadyborderWater(rect);
  ASSERT_TRUE(s.grid().getBlock(ring)->isAir());
  EXPECT_FLOAT_EQ(s.grid().getBlock(ring)->getPress(), 0.0f);
  // The first pass swaps water for air at pressure 0; this second pass finds air already there and
  // sets it to 100.
  s.pooler->steadyborderWater(rect);
  EXPECT_FLOAT_EQ(s.grid().getBlock(ring)->getPress(), 100.0f);
  EXPECT_EQ(Pooler::run().underwaterCount, 0);
}

TEST(Pooler, LostDryCellsGiveANegativeTonnage) {
  SeaScene s(box(), pooler_test::onePartAssembly());
  s.startUp();
  // Takes one of the 32 air cells inside the hull, so the next tick counts 31.
  s.grid().createBlock({100, 100}, *s.grid().getBlocksManager().getBlockById(5), false);
  s.pooler->frameStep(0.05f);
  EXPECT_EQ(Pooler::run().tonnage, 31);
  // The submarine gets the change against the tonnage at the start, not the count itself: 31 - 32
  // = -1 cell, which comes out as -30.
  EXPECT_FLOAT_EQ(game::MainSubmarine::run().tonnage, -30.0f);
}

TEST(Pooler, TheLaunchGuardPutsAThrownSubmarineBackOnlyInTheFirstSeconds) {
  SeaScene s(box(), pooler_test::onePartAssembly());
  s.startUp();
  s.sub->transform()->setPosition({0, 20000, 0});
  testing_support::LogCapture log;
  s.pooler->frameStep(0.05f);
  EXPECT_TRUE(log.contains("MainSubmarine.deep > 10000"));
  EXPECT_EQ(s.sub->transform()->position(), game::ISecretLoad::spwans[0]);
  // Moves the start back in time instead of running 7 s of frames; the same throw is then left
  // alone.
  s.pooler->startSecond = engine::Time::time() - 7;  // 7 s into the run
  s.sub->transform()->setPosition({0, 20000, 0});
  s.pooler->frameStep(0.05f);
  EXPECT_FLOAT_EQ(s.sub->transform()->position().y, 20000.0f);
}

TEST(Pooler, TheDragProfileSumsTheSolidWidthsOfTheLowestRows) {
  SeaScene s(box(), pooler_test::onePartAssembly());
  s.startUp();
  // The rectangle starts below the hull, so its lowest rows are empty until the test draws in
  // them.
  const game::IRect r = s.pooler->shipRect2;
  const game::Block& steel = *s.grid().getBlocksManager().getBlockById(2);
  s.grid().createBlock({r.x + 2, r.y}, steel, false);  // the lowest row: solid in two columns 4 apart
  s.grid().createBlock({r.x + 6, r.y}, steel, false);
  s.grid().createBlock({r.x + 3, r.y + 1}, steel, false);  // one solid cell: width 0
  Pooler::run().underwaterCount = -1;                      // the lowest 2 rows
  s.pooler->updateDrag();
  // A row's width is its last solid column minus its first, gaps included: 6 - 2 = 4. The sum is
  // divided by the hull's own 105 - 96 = 9.
  EXPECT_FLOAT_EQ(Pooler::run().baseDrag, 4.0f / 9.0f);  // the hull's rows are 9 wide
  // The number of rows is the count plus 3, so -1 gave 2 and 3 gives 6. The widths 4, 0, 0, 0, 9
  // and 9 add up to 22, and 22 / 9 is 4/9 + 2.
  Pooler::run().underwaterCount = 3;  // 6 rows: the two drawn, two without solids, two hull rows
  s.pooler->updateDrag();
  EXPECT_FLOAT_EQ(Pooler::run().baseDrag, 4.0f / 9.0f + 2.0f);
}

struct FailCase {
  const char* name;
  // Empty means that no hull file is stored at all.
  std::optional<std::string> ship;
};

// The set-up's first frame ends in the builder scene, whose toast says why.
void expectBackInTheBuilder(engine::Runtime& runtime) {
  // An ASSERT in a helper leaves only the helper; it guards the reads below it, and the calling
  // test goes on.
  ASSERT_NE(runtime.activeScene(), nullptr);
  EXPECT_EQ(runtime.activeScene()->name(), game::Builder::curScenceName);
  EXPECT_FALSE(Pooler::instance.get());
  EXPECT_FALSE(Pooler::run().isRunThread);
  game::Vornak::IToast* toast = game::Vornak::IToast::instance.get();
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(toast->isShown());
  EXPECT_EQ(toast->toastText->text(), game::ILang::get(Pooler::kShipLoadFailKey));
}

TEST(Pooler, AHullThatCannotBeSailedGoesBackToTheBuilderWithAToast) {
  // The hull can fail at four stages: no file, text that does not parse, a design whose cells are
  // not hull, and cells whose block type is unknown. The outcome is the same for each.
  for (const FailCase& c :
       {FailCase{"no hull file", std::nullopt}, FailCase{"not a design", "{\"sw\":0,"},
        FailCase{"no hull cells", pooler_test::designText({}, {{5, 5}, {6, 5}})},
        FailCase{"unknown block types only", R"({"blocks":{"0":{"id":4321,"x":5,"y":5}},"count":1})"}}) {
    SCOPED_TRACE(c.name);
    SeaScene s(c.ship);
    s.startUp();  // the scene and its controller are gone after this frame
    expectBackInTheBuilder(s.runtime);
    // Further frames must not bring the sea scene back.
    s.runtime.runFrames(2, 0.1f);
    EXPECT_EQ(s.runtime.activeScene()->name(), game::Builder::curScenceName);
  }
}

struct AssemblyCase {
  const char* name;
  std::optional<std::string> assembly;
  int parts;  // 16: the built-in default's 14 records, two of them with a mirror partner
  float sizeRatio;
};

TEST(Pooler, TheAssemblyFallsBackToTheDefaultAndReadsItsScale) {
  const std::string record =
      R"({"id":51,"uid":0,"mat":"normal","pos":"0^0^0","rot":"0^0^0","sca":"1^1^1","m":0,)"
      R"("col1":"4D545E","col2":"7A8085","linked":"start","meshPoint":"null"})";
  // A missing or unreadable file and a count of 0 lead to the default's 16 parts, but with a count
  // of 0 the file's own scale of 2 is kept. In the mesh case the count is 2 and one part is
  // stored, since the record with id -2 is left out.
  for (const AssemblyCase& c : {
           AssemblyCase{"no assembly file", std::nullopt, 16, 1.0f},
           AssemblyCase{"count 0 keeps its own scale",
                        R"({"dparts":{},"count":0,"plane":0.5,"scaleRatio":2})", 16, 2.0f},
           AssemblyCase{"a scale of 0 or less reads as 1", pooler_test::onePartAssembly(",\"scaleRatio\":-3"),
                        1, 1.0f},
           AssemblyCase{"imported meshes are skipped",
                        R"({"dparts":{"0":{"id":-2,"meshPoint":"abc"},"1":)" + record + R"(},"count":2})", 1,
                        1.0f},
           AssemblyCase{"unreadable", "{\"dparts\":", 16, 1.0f},
       }) {
    SCOPED_TRACE(c.name);
    SeaScene s(box(), c.assembly);
    s.startUp();
    ASSERT_TRUE(s.pooler->isSetUp());
    EXPECT_EQ(s.pooler->dpartsEngine->storedCount(), c.parts);
    EXPECT_FLOAT_EQ(s.pooler->sizeRatio, c.sizeRatio);
    EXPECT_FLOAT_EQ(game::World::dpartParentObject->transform()->localScale().x, c.sizeRatio);
    for (int i = 0; i < c.parts; ++i) EXPECT_TRUE(s.pooler->dpartsEngine->getSlot(i)->get2DMapCoor()) << i;
  }
}

TEST(Pooler, ACareerEntryStartsAtTheStoredPoseAndALaunchAtTheSpawn) {
  for (bool career : {true, false}) {
    SCOPED_TRACE(career ? "career" : "launch");
    // No hull goes in through the fixture; the test stores the career pair and the launch hull
    // itself, so that the flag alone decides the pose.
    SeaScene s(std::nullopt);
    game::ISecretLoad::saveWithCreateMd5("ship_a", box());
    game::ISecretLoad::saveWithCreateMd5("ass_a", pooler_test::onePartAssembly());
    game::IUtils::write2txt(game::GamePath::shipsFolder + "Last Ship.ship", box());
    // These statics carry the entry into the scene and must be set before the first frame.
    Pooler::IS_Form_StationCenter = career;
    Pooler::FromShip_ShipName = "ship_a";
    Pooler::FromShip_AssName = "ass_a";
    Pooler::FromShip_Position = {5, -3, 2};
    Pooler::FromShip_EulerAngle = {0, 90, 0};
    // The launch uses the first spawn; the second differs, so a wrong pick would show.
    game::ISecretLoad::spwans = {glm::vec3(1, 0, 1), glm::vec3(0, 0, 0)};
    s.runtime.runFrames(2, 0.02f);  // start, then the first-frame placing
    ASSERT_TRUE(s.pooler->isSetUp());
    const glm::vec3 at = s.sub->transform()->position();
    EXPECT_NEAR(at.x, career ? 5.0f : 1.0f, 1e-4f);
    EXPECT_NEAR(at.z, career ? 2.0f : 1.0f, 1e-4f);
  }
}

TEST(Pooler, TheSceneDocumentBuildsTheSeaSceneAndAMissingHullGoesBackToTheBuilder) {
  // Declared before the runtime, so it is destroyed after it and stays in place while the scene
  // runs.
  pooler_test::SceneDocumentData data;
  engine::Runtime rt;
  engine::PhysicsWorld::install(rt);
  SeaScene::registerOnce(rt);
  testing_support::LogCapture log;
  ASSERT_TRUE(engine::SceneManager::get().loadScene("pooler"));
  // Loading may log other lines, but none may name the scene document.
  for (const auto& line : log.lines())
    EXPECT_EQ(line.text.find("Scenes/Pooler.json"), std::string::npos) << line.text;
  ASSERT_TRUE(Pooler::instance.get());
  EXPECT_EQ(game::World::GameMode, game::World::GameMode_Freedom);
  EXPECT_TRUE(Pooler::run().modeText.get());
  // No hull was stored, so the start fails and the builder scene takes over.
  rt.runFrames(2, 0.02f);
  expectBackInTheBuilder(rt);
  rt.quit();
}

}  // namespace
