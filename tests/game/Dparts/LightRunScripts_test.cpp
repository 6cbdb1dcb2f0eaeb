// The light parts follow the submarine's light level at sea and show a plain light in the
// editors; the global "_Open" value follows the level too.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/lighting/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/Dparts/RunScripts/LightRS.h"
#include "game/GameSetting.h"
#include "game/Pooler/SeaRun.h"
#include "game/World.h"

namespace {

// One point light and one spot light in a live scene. Each run-script sits on its own object and
// is handed the engine light it drives. The spot's light hangs on a child object, so a turn of the
// lamp can be read from that child's local rotation, apart from the root's.
struct Lamps {
  explicit Lamps(int mode) {
    game::World::GameMode = mode;
    point = engine::GameObject::create("point")->addComponent<game::PointLightRS>();
    point->pointLight = point->gameObject()->addComponent<engine::Light>(engine::LightType::Point);
    spot = engine::GameObject::create("spot")->addComponent<game::SpotLightRS>();
    engine::GameObject* lamp = engine::GameObject::create("lamp");
    lamp->transform()->setParent(spot->transform());
    spot->spotLight = lamp->addComponent<engine::Light>(engine::LightType::Spot);
    spot->lightBeam = engine::GameObject::create("beam")->addComponent<engine::MeshRenderer>();
  }
  ~Lamps() {
    // The mode and the beam setting are statics that outlive this struct, so they are put back
    // once the scene has quit; otherwise one case would leak into the next.
    rt.quit();
    game::World::GameMode = 0;
    game::GameSetting::renderLightbeam = true;
  }
  void frames(int n = 1) { rt.runFrames(n, 0.02f); }
  // Declared before the runtime and so destroyed after it: the sea run still exists while the
  // runtime goes down.
  game::SeaRun run;
  engine::Runtime rt;
  game::PointLightRS* point;
  game::SpotLightRS* spot;
};

TEST(LightRS, AtSeaTheLightsFollowTheLevelAndTheBeamAlsoTheSetting) {
  struct Case {
    int level;
    bool beamSetting;
    bool pointOn, beamShown;
    float intensity, range, open;
  };
  // The spot gets 0.2 intensity and 10 range per level, so level 3 gives 0.6 and 30. Level 1 still
  // gives it 0.2 and 10, though the point light, the beam and "_Open" are off there.
  const Case cases[] = {
      {1, true, false, false, 0.2f, 10, 0},
      {3, true, true, true, 0.6f, 30, 1},
      {3, false, true, false, 0.6f, 30, 1},
      {0, true, false, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " setting " << c.beamSetting);
    Lamps l(game::World::GameMode_Freedom);
    game::GameSetting::renderLightbeam = c.beamSetting;
    l.run.mainSubmarine.lightLevel = c.level;
    l.run.mainSubmarine.lightColor = {1, 0.5f, 0.25f, 1};
    // Starts at a value no case expects, so a result of 0 or 1 proves that the scripts wrote it.
    engine::Shader::setGlobalFloat("_Open", 0.5f);
    l.frames(2);
    EXPECT_EQ(l.point->pointLight->enabled(), c.pointOn);
    EXPECT_EQ(l.point->pointLight->color(), glm::vec3(1, 0.5f, 0.25f));
    EXPECT_NEAR(l.spot->spotLight->intensity(), c.intensity, 1e-5f);
    EXPECT_NEAR(l.spot->spotLight->range(), c.range, 1e-5f);
    EXPECT_EQ(l.spot->lightBeam->enabled(), c.beamShown);
    EXPECT_EQ(engine::Shader::getGlobalFloat("_Open"), c.open);
  }
}

TEST(LightRS, TheAssemblerShowsAWhiteLightTheBuilderNoneAndBothSetOpen) {
  struct Case {
    int mode;
    bool lightOn;
  };
  for (const Case& c :
       {Case{game::World::GameMode_Assembler, true}, Case{game::World::GameMode_Builder, false}}) {
    SCOPED_TRACE(c.mode);
    Lamps l(c.mode);
    // Red beforehand, so the white expected in the assembler has to be set by the script.
    l.point->pointLight->setColor({1, 0, 0});
    // Level 0 at sea would give "_Open" 0; the 1 expected below shows that the mode decides here.
    l.run.mainSubmarine.lightLevel = 0;
    engine::Shader::setGlobalFloat("_Open", 0);
    l.frames(2);
    EXPECT_EQ(l.point->pointLight->enabled(), c.lightOn);
    EXPECT_EQ(l.spot->spotLight->enabled(), c.lightOn);
    if (c.lightOn) {
      EXPECT_EQ(l.point->pointLight->color(), glm::vec3(1.0f));
      EXPECT_EQ(l.spot->spotLight->intensity(), 1);
      EXPECT_EQ(l.spot->spotLight->range(), 1);
    }
    EXPECT_FALSE(l.spot->lightBeam->enabled());
    EXPECT_EQ(engine::Shader::getGlobalFloat("_Open"), 1) << "the level is not read outside play";
  }
}

TEST(LightRS, AMirroredSpotLightTurnsOverItsLamp) {
  for (float z : {1.0f, -1.0f}) {
    Lamps l(game::World::GameMode_Freedom);
    l.spot->transform()->setLocalScale({1, 1, z});
    l.frames();
    // A half turn about X takes (0, 1, 0) to (0, -1, 0), so the expected up.y equals the z scale
    // itself: 1 unmirrored, -1 mirrored.
    const glm::vec3 up = l.spot->spotLight->transform()->localRotation() * glm::vec3(0, 1, 0);
    EXPECT_NEAR(up.y, z, 1e-5f) << "turned (180, 0, 0) only when mirrored";
  }
}

}  // namespace
