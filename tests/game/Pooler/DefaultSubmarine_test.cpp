// The built-in submarine, sailed when a launch leaves no assembly: its bow dome leads under
// forward power, with the screw and the rudders at the stern.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/Dparts/Dpart.h"
#include "game/Dparts/DpartParent.h"
#include "game/Dparts/RunScripts/PropellerRS.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Pooler.h"
#include "game/World.h"
#include "tests/support/SeaLaunchKit.h"

namespace {

using game::MainSubmarine;

// World positions of the loaded parts of that catalogue name.
std::vector<glm::vec3> partsNamed(const std::string& name) {
  std::vector<glm::vec3> at;
  if (engine::GameObject* root = game::World::dpartParentObject.get())
    for (game::DpartParent* owner : root->getComponentsInChildren<game::DpartParent>(true))
      if (const game::Dpart* part = owner->getDpart(); part && part->getName() == name)
        at.push_back(owner->transform()->position());
  return at;
}

glm::vec3 flat(glm::vec3 v) { return glm::normalize(glm::vec3(v.x, 0.0f, v.z)); }

TEST(DefaultSubmarine, SailsBowFirstUnderForwardPowerWithTheRuddersAtTheStern) {
  testing_support::SeaLaunch sea;
  ASSERT_TRUE(sea.launch(testing_support::poweredHullDesign()));
  engine::Runtime& rt = *sea.runtime;
  rt.runFrames(2, 0.02f);
  game::Pooler* pooler = game::Pooler::instance.get();
  MainSubmarine* sub = MainSubmarine::instance.get();
  ASSERT_TRUE(pooler && pooler->isSetUp());
  ASSERT_TRUE(sub);
  ASSERT_EQ(game::PropellerRS::run().propeller_active_count, 1);
  engine::Transform* body = sub->transform();

  const std::vector<glm::vec3> bow = partsNamed("sphere_sub_front_1"), screw = partsNamed("propeller_2");
  ASSERT_EQ(bow.size(), 1u);
  ASSERT_EQ(screw.size(), 1u);
  // The bow dome lies on the body's nose side (its -right axis), the screw and rudders astern.
  const glm::vec3 nose = flat(-body->right());
  EXPECT_GT(glm::dot(flat(bow[0] - screw[0]), nose), 0.99f);
  const glm::vec3 centre = body->position();
  for (const char* rudder : {"sub_rudder_1", "sub_rudder_2"}) {
    const std::vector<glm::vec3> at = partsNamed(rudder);
    ASSERT_FALSE(at.empty()) << rudder;
    for (const glm::vec3& p : at) EXPECT_LT(glm::dot(p - centre, nose), 0.0f) << rudder << " sits astern";
  }

  rt.runFrames(250, 0.02f);
  const glm::vec3 rest = body->position();
  testing_support::pushPowerBar(*pooler->blocksEngine, 1.0f);
  rt.runFrames(200, 0.02f);
  EXPECT_GT(MainSubmarine::run().forwardForce, 0.0f);
  EXPECT_EQ(MainSubmarine::run().forward, 1);
  const glm::vec3 moved = body->position() - rest;
  ASSERT_GT(glm::length(glm::vec2(moved.x, moved.z)), 0.5f);
  // Nose first: the way it went is the way the bow points now.
  const glm::vec3 bowNow = partsNamed("sphere_sub_front_1")[0], screwNow = partsNamed("propeller_2")[0];
  EXPECT_GT(glm::dot(flat(moved), flat(bowNow - screwNow)), 0.9f);
}

}  // namespace
