// The sea's look: the underwater colours, lights and view distance by depth, the icon filter
// and texts, the radar marks' rim; and through the sea scene document, the boats' icons and
// marks, the sunk boat's grey icon and lost mark, and the lights the look drives.
#include <gtest/gtest.h>

#include <functional>

#include "engine/lighting/Light.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/Dparts/RunScripts/PropellerRS.h"
#include "game/GameSetting.h"
#include "game/Pooler/3D/AISubMono.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/3D/Underwater.h"
#include "game/Pooler/Gui/Icon3D.h"
#include "game/Pooler/Gui/Radar.h"
#include "game/Pooler/Gui/RadarPoint.h"
#include "game/Pooler/PoolerServices.h"
#include "game/WorldValues.h"
#include "tests/support/SeaLaunchKit.h"

namespace {

using game::Icon3D;
using game::RadarPoint;
using game::Underwater;

// Compares component by component within 1e-5, since the expected colours come from float
// arithmetic, and names the component that differs.
void expectColor(glm::vec4 got, glm::vec4 want) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << "component " << i;
}

TEST(UnderwaterLook, TenMetresDownLowersEachColourByTenSlopesAndDimsTheWaterLight) {
  // The arguments are under water or not, the view's height, the area's light factor and whether
  // the advanced sonar is on. Ten slopes off the base leave red at 0.145 - 0.0967 = 0.0483.
  const Underwater::Look l = Underwater::look(true, -10, 1, false);
  EXPECT_FALSE(l.sky);
  expectColor(l.background, {0.145f - 0.0967f, 0.2549f - 0.17f, 0.3137f - 0.2091f, 1});
  EXPECT_NEAR(l.waterLightIntensity, 0.33f, 1e-5f);
  EXPECT_EQ(l.sunIntensity, 0);  // the sun's share goes negative under water: dark, not negative
}

TEST(UnderwaterLook, LightZeroAreaNearTheSurfaceIsBlackWithBothLightsOut) {
  // One metre down with light factor 1 the background would still have colour, so the black here
  // comes from the factor of 0 alone.
  const Underwater::Look l = Underwater::look(true, -1, 0, false);
  expectColor(l.background, {0, 0, 0, 1});
  EXPECT_EQ(l.waterLightIntensity, 0);
  EXPECT_EQ(l.sunIntensity, 0);
}

TEST(UnderwaterLook, TheSeasUndersideIsAsLightAsTheViewFiveHigherAndBlackFromMinusTwenty) {
  struct Case {
    float a;
    glm::vec4 want;
  };
  // Each row adds five to the height before taking the slope: -10 reads as -5, and -1 reads as +4,
  // which is brighter than the base colour.
  const glm::vec4 base = Underwater::kBaseColor, slope = Underwater::kDepthSlope;
  // At -19.9 the formula still leaves a trace of colour, red about 0.145 - 14.9 * 0.00967 =
  // 0.0009. That is far above the 1e-5 tolerance, so the row tells the formula from the flat black
  // that starts at -20.
  for (const Case c : {Case{-10, base + slope * -5.0f},
                       {-1, base + slope * 4.0f},
                       {-19.9f, base + slope * -14.9f},
                       {-20, {0, 0, 0, 1}},
                       {-40, {0, 0, 0, 1}}}) {
    SCOPED_TRACE(c.a);
    const Underwater::Look l = Underwater::look(true, c.a, 1, false);
    // Must hold before the dereference below. A look that leaves the underside alone carries no
    // value here, as the last check of this test shows.
    ASSERT_TRUE(l.downWater);
    // Alpha is set to 1 by hand, because the vec4 sums above run over the alpha component as well.
    expectColor(*l.downWater, {c.want.r, c.want.g, c.want.b, 1});
  }
  EXPECT_FALSE(Underwater::look(false, 2, 1, false).downWater) << "above water it is left as it was";
}

TEST(UnderwaterLook, DeepWaterIsBlackAndTheViewDistanceFollowsDepth) {
  struct Case {
    float a;
    bool advSonar;
    float far;
  };
  // The rows fit 50 units of view per metre of depth, held between 100 and a ceiling: 4 m gives
  // 200 and 6 m gives 300. The ceiling is 300 without the advanced sonar and 800 with it, so 16 m
  // gives 300 or 16 * 50 = 800.
  for (const Case c : {Case{-1, false, 100},
                       {-2, false, 100},
                       {-4, false, 200},
                       {-6, false, 300},
                       {-16, false, 300},
                       {-6, true, 300},
                       {-16, true, 800},
                       {-40, true, 800}})
    EXPECT_FLOAT_EQ(Underwater::look(true, c.a, 1, c.advSonar).farClip, c.far) << c.a << " " << c.advSonar;
  // At -15 the background is black even with light factor 1. The underside turns black five lower,
  // at -20, which matches its five metre offset.
  const Underwater::Look deep = Underwater::look(true, -15, 1, false);
  expectColor(deep.background, {0, 0, 0, 1});
  EXPECT_EQ(deep.waterLightIntensity, 0);
}

TEST(UnderwaterLook, AboveWaterShowsTheSkyFarOutWithBothLightsAtTheLightFactor) {
  // Light factor 0 puts both lights out but leaves the sky on and the view at 2000. The advanced
  // sonar flag is set here and does not pull the distance down to its under-water ceiling.
  const Underwater::Look l = Underwater::look(false, 3, 0, true);
  EXPECT_TRUE(l.sky);
  EXPECT_EQ(l.farClip, 2000);
  EXPECT_EQ(l.sunIntensity, 0);
  EXPECT_EQ(l.waterLightIntensity, 0);
  EXPECT_EQ(Underwater::look(false, 3, 1, false).sunIntensity, 1);
}

TEST(UnderwaterLook, JustAboveTheWaveCountsAsUnderWater) {
  // The view still counts as under water up to 0.02 above the wave, that edge included; 0.03 above
  // is out.
  EXPECT_TRUE(Underwater::isUnderwater(1.01f, 1.0f));
  EXPECT_TRUE(Underwater::isUnderwater(1.02f, 1.0f));
  EXPECT_FALSE(Underwater::isUnderwater(1.03f, 1.0f));
}

TEST(Icon3DFilter, EachModeShowsItsTags) {
  struct Case {
    int tag;
    // Indexed by the show mode, so mode 0 is the first entry, false for the three tags tested, and
    // mode 1 the second, true for them.
    bool modes[5];  // modes 0 to 4
  };
  for (const Case c : {Case{1, {false, true, true, true, true}}, Case{2, {false, true, false, true, false}},
                       Case{3, {false, true, true, false, false}}})
    for (int mode = 0; mode < 5; ++mode)
      EXPECT_EQ(Icon3D::showsTag(mode, c.tag), c.modes[mode]) << "tag " << c.tag << " mode " << mode;
}

TEST(Icon3DText, MetresUpTo1200ThenKilometres) {
  // 1200 itself is still written in metres. Just above it the text changes to kilometres with one
  // decimal, so 1204 m is 1.204 km and reads 1.2km.
  EXPECT_EQ(Icon3D::distanceText(1200), "1200m");
  EXPECT_EQ(Icon3D::distanceText(1204), "1.2km");
  EXPECT_EQ(Icon3D::distanceText(35.4f), "35m");
  // The alpha starts above 1 at distance zero and has fallen below 0.11 by 20000, where it is
  // faint.
  EXPECT_NEAR(Icon3D::alphaForDistance(0), 1.1f, 1e-6f);
  EXPECT_LT(Icon3D::alphaForDistance(20000), 0.11f);
}

TEST(RadarPointRim, TheRimItselfHidesAMarkWithoutLightingItsArrow) {
  struct Case {
    glm::vec2 pp;
    bool visible;
    bool beyond[4];  // up, right, down, left
  };
  // The rim lies at 80 on both axes and its two sides differ: +80 is already hidden while -80 is
  // still visible. An arrow needs a value strictly past 80, so a mark at exactly 80 shows neither
  // itself nor an arrow. A mark past a corner, such as (-81, -81), lights two arrows.
  for (const Case c : {Case{{80, 0}, false, {false, false, false, false}},
                       Case{{79.9f, 0}, true, {false, false, false, false}},
                       Case{{-80, -80}, true, {false, false, false, false}},
                       Case{{80.5f, 0}, false, {false, true, false, false}},
                       Case{{0, 90}, false, {true, false, false, false}},
                       Case{{-81, -81}, false, {false, false, true, true}}}) {
    EXPECT_EQ(RadarPoint::isVisibleAt(c.pp), c.visible) << c.pp.x << "," << c.pp.y;
    for (int dir = 0; dir < 4; ++dir)
      EXPECT_EQ(RadarPoint::isBeyond(c.pp, dir), c.beyond[dir]) << c.pp.x << "," << c.pp.y << " dir " << dir;
  }
  // Directions run from 0 to 3; any far point asked about direction 4 gets false rather than a
  // wrong arrow.
  EXPECT_FALSE(RadarPoint::isBeyond({500, 500}, 4));
  // 100 world units (1000 game metres) east of a submarine at the origin, zoom 5.
  EXPECT_EQ(RadarPoint::markPosition({100, 0}, {0, 0}, 5), glm::vec2(20, 0));
  // The submarine's position is in game metres, ten to a world unit, while the mark's is in world
  // units. So 1000 metres is 100 units, and (100 - 100) / 5 = 0 puts the mark at the centre.
  EXPECT_EQ(RadarPoint::markPosition({100, 0}, {1000, 0}, 5), glm::vec2(0, 0));
}

// The sea scene document with the first wave's boat.
class SeaLook : public ::testing::Test {
 protected:
  // The design has to be built before the flag is set, or the reset it causes would switch the
  // boats off again. The closing frame lets the launched scene run once before a test looks at it.
  void SetUp() override {
    const std::string design = testing_support::poweredHullDesign();  // its grid kit resets the settings
    game::GameSetting::isCreateAi = true;
    ASSERT_TRUE(sea.launch(design));
    frames(1);
  }
  // Both values are static and outlive the fixture, so they go back to their defaults here;
  // otherwise the next test in the process would start with boats on or with another main view.
  void TearDown() override {
    game::GameSetting::isCreateAi = false;
    game::WorldValues::activeCamera = 0;
  }
  // Every frame advances by the fixed time step, so a count of frames always means the same
  // stretch of game time, whatever the machine's speed.
  void frames(int n) { sea.runtime->runFrames(n, engine::Time::fixedDeltaTime()); }
  // Tests the condition before each frame, so one that already holds costs no frames, and once
  // more after the last, so a change made by frame number limit still counts.
  bool until(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      frames(1);
    }
    return done();
  }
  // Null while no boat is in the list. The pointer is borrowed from the list's entry and does not
  // keep the boat alive.
  game::AISubMono* firstBoat() const {
    const auto& list = game::AISubMono::run().aiList;
    return list.empty() ? nullptr : list.front().get();
  }
  testing_support::SeaLaunch sea;
};

TEST_F(SeaLook, TheBoatsIconFollowsTheSonarModeAndTurnsGreyWhenItSinksLosingItsMark) {
  // The boat comes with the first wave and is not there at launch, so up to 900 frames are allowed
  // for it.
  ASSERT_TRUE(until([&] { return firstBoat() != nullptr; }, 900));
  game::AISubMono* boat = firstBoat();
  Icon3D* icon = boat->gameObject()->getComponent<Icon3D>();
  RadarPoint* mark = boat->gameObject()->getComponent<RadarPoint>();
  ASSERT_TRUE(icon && mark);
  ASSERT_TRUE(icon->iconGameObject && mark->pointObject);
  EXPECT_EQ(icon->iconGameObject->transform()->parent()->gameObject()->name(), "Canvas");
  // The icon hangs under the canvas and the mark under the radar's own parent, so neither is a
  // child of the boat and both need removing or changing on their own when it sinks.
  EXPECT_EQ(mark->pointObject->transform()->parent(), game::Radar::instance->pointParent->transform());

  // Point the 3D camera at the boat, as the main view: only the sonar's mode stands between.
  game::WorldValues::activeCamera = 2;
  // The test turns this camera itself, so that a boat outside the view cannot be the reason for a
  // hidden icon.
  engine::Transform* eye = game::SubCamera::instance->transform();
  // Reads the boat's position at each call. It is repeated before later frames so the view follows
  // the boat wherever it has got to by then.
  auto aim = [&] { eye->lookAt(boat->transform()->position()); };
  aim();
  frames(1);
  EXPECT_FALSE(icon->iconGameObject->activeSelf()) << "no advanced sonar: no icons";
  // Goes through the services, and the next check reads the mode from Icon3D's own state, which
  // proves that the two are connected.
  game::SeaRun::current().services->setIconShowMode(3);  // what the sonar block sets
  EXPECT_EQ(Icon3D::run().showMode, 3);
  aim();
  frames(1);
  aim();
  frames(1);
  EXPECT_TRUE(icon->iconGameObject->activeSelf()) << "a boat (tag 2) shows in mode 3";
  EXPECT_FALSE(icon->distanceTxt->text().empty());
  // Tag 2 is false for mode 2 in the filter, so one frame hides the icon again without any change
  // to the boat or the camera.
  game::SeaRun::current().services->setIconShowMode(2);
  frames(1);
  EXPECT_FALSE(icon->iconGameObject->activeSelf()) << "mode 2 shows weapons only";

  // Taken before the boat sinks, because the mark component that names this object will be gone
  // afterwards. A handle tests false once its object is destroyed, where a raw pointer would
  // dangle.
  engine::Handle<engine::GameObject> markObject = mark->pointObject;
  // Enough damage to sink the boat; two frames then pass before the result is read.
  boat->addDamage(1000);
  frames(2);
  // The icon component stays on the sunk boat, which is why the pointer fetched earlier can still
  // be read here while the mark component is gone.
  expectColor(icon->color, {0.5f, 0.5f, 0.5f, 1});
  EXPECT_FALSE(boat->gameObject()->getComponent<RadarPoint>());
  EXPECT_FALSE(markObject) << "the sunk boat's mark left the radar";
}

TEST_F(SeaLook, TheSubmarinesWaterScrewsCarryTheirWakeBubbles) {
  int screws = 0;
  for (const auto& scene : sea.runtime->scenes())
    for (engine::GameObject* root : scene->roots())
      for (game::PropellerRS* screw : root->getComponentsInChildren<game::PropellerRS>()) {
        // Airscrews are passed over, since the bubble is asked of water screws alone.
        if (screw->isAirscrew) continue;
        ++screws;
        EXPECT_TRUE(screw->backBubble) << "from the part template";
      }
  // Without this count the loop would also pass on a submarine that has no screws at all.
  EXPECT_GT(screws, 0) << "the built-in submarine sails on water screws";
}

TEST_F(SeaLook, TheLightZeroAreaPutsTheSunAndTheWaterLightOut) {
  // The two lights are found by their object names in the scene document, so renaming either
  // object there breaks this test.
  engine::Light* sun = sea.runtime->findObject("Directional light")->getComponent<engine::Light>();
  engine::Light* water = sea.runtime->findObject("Directional Light Water")->getComponent<engine::Light>();
  frames(2);
  // The sun has to be lit first, or the zeros below would prove nothing.
  EXPECT_GT(sun->intensity(), 0);
  // Plays the part of the light factor: at 0 it must reach both scene lights within one frame,
  // just as the look function gives 0 for both.
  Underwater::run().maxLight = 0;
  frames(1);
  EXPECT_EQ(sun->intensity(), 0);
  EXPECT_EQ(water->intensity(), 0);
}

}  // namespace
