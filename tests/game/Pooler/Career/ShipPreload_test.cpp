// Parked ships: which stored entries are placed, the build distance, the build one part per
// frame with its float, the pose a save keeps, and the float's force.
#include "game/Pooler/Career/ShipPreload.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/physics/Rigidbody.h"
#include "game/Pooler/Career/LowBuoyancy.h"
#include "game/Utils/IUtils.h"
#include "tests/game/Pooler/Career/CareerKit.h"

namespace {

using career_test::CareerSea;
using game::ISecretLoad;
using game::LowBuoyancy;
using game::ShipEntry;
using game::ShipPreload;

ShipEntry entry(const std::string& name, glm::vec3 pos, bool isDel = false) {
  return {.realName = name,
          .shipName = name + "_ship",
          .assName = name + "_ass",
          .pos = pos,
          .rot = {0, 30, 0},
          .tonnage = 50,
          .mass = 2,
          .massCenter = {0.5f, 0, 0},
          .isDel = isDel};
}

ShipPreload* parked(const ShipEntry& e) {
  ShipPreload* p = engine::GameObject::create("parked")->addComponent<ShipPreload>();
  p->OnLoaded(e);
  return p;
}

std::string defaultAssembly() { return *game::Pooler::defaultAssemblyText(); }

int partsCount(const std::string& assembly) {
  return game::IUtils::getJsonValue2Int(nlohmann::ordered_json::parse(assembly), "count", 0);
}

// The next frame measures the distance.
void checkNextFrame(std::initializer_list<ShipPreload*> ships) {
  for (ShipPreload* s : ships) s->interval_time = ShipPreload::kCheckFrames + 1;
}

TEST(ShipPreload, TheStoredListPlacesAllButTheDeletedAndTheDrivenShip) {
  CareerSea s;
  ISecretLoad::saveWorldShipsInfo(
      std::nullopt, {entry("A", {10, 0, 0}), entry("B", {20, 0, 0}, true), entry("C", {30, 0, 0})});
  EXPECT_FALSE(ShipPreload::loadWorldShipInfo());  // not a career
  EXPECT_EQ(s.sea.count<ShipPreload>(), 0);

  game::GameSetting::isCareer = true;
  ASSERT_TRUE(ShipPreload::loadWorldShipInfo());
  s.frames(1);
  ASSERT_EQ(ShipPreload::entries().size(), 2u);
  EXPECT_EQ(ShipPreload::entries()[1].realName, "C");
  const ShipPreload* c = ShipPreload::run().shipPreloads[1].get();
  EXPECT_EQ(c->gameObject()->name(), "preload ship(C)");
  EXPECT_NEAR(c->transform()->position().x, 30, 1e-4);
  EXPECT_NEAR(c->transform()->eulerAngles().y, 30, 1e-3);

  game::Pooler::IS_Form_StationCenter = true;  // boarded C: C is the main submarine
  game::Pooler::FromShip_AssName = "C_ass";
  ShipPreload::loadWorldShipInfo();
  s.frames(1);
  EXPECT_EQ(ShipPreload::entries().size(), 3u);  // A, C from before, A again
  EXPECT_EQ(ShipPreload::entries()[2].realName, "A");
}

TEST(ShipPreload, BuildsBelowTheDistanceNotAtIt) {
  CareerSea s;
  ISecretLoad::saveWithCreateMd5("near_ass", defaultAssembly());
  ISecretLoad::saveWithCreateMd5("edge_ass", defaultAssembly());
  ShipPreload* near = parked(entry("near", {399.9f, 0, 0}));
  ShipPreload* edge = parked(entry("edge", {0, 0, -400}));
  s.frames(1);
  EXPECT_GE(near->interval_time, 1);
  EXPECT_LE(near->interval_time, 81);
  checkNextFrame({near, edge});
  s.frames(1);
  EXPECT_TRUE(near->isInstance);
  EXPECT_FALSE(edge->isInstance);
  EXPECT_EQ(edge->interval_time, 1);  // measured, and counting towards the next check
}

// The build moves the ship to the origin and makes one part per frame; until it has finished the
// ship is saved where it lay. Then it floats at its place, tagged and on the tap layer.
TEST(ShipPreload, BuildsOnePartPerFrameAndIsSavedWhereItLayMeanwhile) {
  CareerSea s;
  const std::string assembly = defaultAssembly();
  const int count = partsCount(assembly);
  ASSERT_GT(count, 2);
  ISecretLoad::saveWithCreateMd5("b_ass", assembly);
  ShipPreload* b = parked(entry("b", {40, 0, 10}));
  s.frames(1);
  b->instanceGameObject();
  s.frames(2);
  EXPECT_FALSE(b->isBuilt());
  EXPECT_NEAR(glm::length(b->transform()->position()), 0, 1e-4);
  EXPECT_EQ(b->entry().pos, glm::vec3(40, 0, 10));
  EXPECT_EQ(b->entry().rot, glm::vec3(0, 30, 0));
  const int early = b->gameObject()->childCount();
  EXPECT_GE(early, 1);
  EXPECT_LT(early, count);

  s.frames(count);
  ASSERT_TRUE(b->isBuilt());
  EXPECT_GE(b->gameObject()->childCount(), count);
  EXPECT_NEAR(b->transform()->position().x, 40, 1e-3);
  const engine::Rigidbody* body = b->gameObject()->getComponent<engine::Rigidbody>();
  ASSERT_TRUE(body);
  EXPECT_FALSE(body->useGravity());
  EXPECT_FLOAT_EQ(body->mass(), 200);
  EXPECT_FLOAT_EQ(body->drag(), 1);  // the float's own
  const LowBuoyancy* floater = b->gameObject()->getComponent<LowBuoyancy>();
  ASSERT_TRUE(floater);
  EXPECT_EQ(floater->l_floatCenter, glm::vec3(0.5f, 0, 0));
  EXPECT_EQ(floater->tonnage, 50);
  for (engine::GameObject* o : std::vector<engine::GameObject*>{b->gameObject(), b->gameObject()->child(0)}) {
    EXPECT_EQ(o->tag(), ShipPreload::kTag);
    EXPECT_EQ(o->layer(), ShipPreload::kTapLayer);
  }
  b->transform()->setPosition({41, 0.5f, 10});
  EXPECT_EQ(b->entry().pos, glm::vec3(41, 0.5f, 10));  // now it is saved where it floats
}

TEST(ShipPreload, AnAssemblyOfNoPartsBuildsTheDefaultOne) {
  CareerSea s;
  ISecretLoad::saveWithCreateMd5("e_ass",
                                 R"({"dparts":{},"count":0,"plane":0.0,"mass":0.0,"scaleRatio":1.0})");
  ShipPreload* e = parked(entry("e", {5, 0, 0}));
  s.frames(1);
  e->instanceGameObject();
  s.frames(partsCount(defaultAssembly()) + 2);
  EXPECT_TRUE(e->isBuilt());
  EXPECT_GE(e->gameObject()->childCount(), partsCount(defaultAssembly()));
}

TEST(ShipPreload, AShipWithoutAReadableAssemblyStaysWhereItLiesWithoutParts) {
  CareerSea s;
  ISecretLoad::saveWithCreateMd5("cut_ass", R"({"dparts":{"0":)");
  for (const char* name : {"gone", "cut"}) {
    ShipPreload* p = parked(entry(name, {7, 0, 3}));
    s.frames(1);
    p->instanceGameObject();
    s.frames(3);
    EXPECT_TRUE(p->isInstance) << name;
    EXPECT_FALSE(p->isBuilt()) << name;
    EXPECT_EQ(p->gameObject()->childCount(), 0) << name;
    EXPECT_NEAR(p->transform()->position().x, 7, 1e-4) << name;
    EXPECT_EQ(p->entry().pos, glm::vec3(7, 0, 3)) << name;
  }
}

TEST(ShipPreload, TheShipBeingDrivenGoesInsteadOfBuilding) {
  CareerSea s;
  ShipPreload* d = parked(entry("d", {5, 0, 0}));
  s.frames(1);
  game::Pooler::IS_Form_StationCenter = true;
  game::Pooler::FromShip_AssName = "d_ass";
  d->instanceGameObject();
  s.frames(1);
  EXPECT_EQ(s.sea.count<ShipPreload>(), 0);
  EXPECT_TRUE(ShipPreload::entries().empty());
}

// g -10, mass 2 (weight -20), tonnage 5 unless given.
TEST(LowBuoyancy, TheFloatForceHoldsTheFloatPointAtTheWaterLevel) {
  struct Case {
    float pY, tonnage, force;
  };
  const Case cases[] = {
      {0, 5, 5},            // at the water level: the tonnage upward
      {0.5f, 5, -20},       // half a unit above: its weight alone
      {0.3f, 5, -12},       // above, still lifted
      {-0.1f, 5, 9},        // just below
      {-0.241f, 5, 12.2f},  // the lift's cap meets the deep one here
      {-1, 5, 12.2f},       // deeper: capped
      {0.2f, -3, -11},      // a negative tonnage pulls down even above the water
  };
  for (const Case& c : cases)
    EXPECT_NEAR(LowBuoyancy::floatForce(c.pY, 0, c.tonnage, -10, 2), c.force, 1e-4)
        << c.pY << " " << c.tonnage;
}

}  // namespace
