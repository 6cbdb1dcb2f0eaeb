// The assembler's markers in the scene through a hidden window: the thrust arrow, the rudder
// centre and the weight-centre sphere with their switch, the light along the view, and the
// link arcs of a selected part.
#include <gtest/gtest.h>

#include "engine/effects/LineRenderer.h"
#include "game/Assembler/ArcDrawer.h"
#include "game/Assembler/AssemblerWeightCenterSphere.h"
#include "game/Assembler/IRT.h"
#include "game/Dparts/RunScripts/AssemblerForceArrow.h"
#include "game/Dparts/RunScripts/AssemblerRudderCenter.h"
#include "game/Dparts/RunScripts/PropellerRS.h"
#include "tests/game/Assembler/AssemblerSceneKit.h"

namespace {

using assembler_test::partRecord;
using assembler_test::partsFileText;
using game::AssemblerForceArrow;

// Catalogue ids given to partRecord; parts with the first id have to appear in the static list
// AssemblerForceArrow::propellers.
constexpr int kPropeller = 37, kRudder = 55;

// Fixture that builds an assembly from records, loads it and reads the markers by the names of
// their scene objects.
class AssemblerGizmos : public assembler_test::AssemblerDesk {
 protected:
  // Two frames pass after loading so that the markers have taken their places before a test reads
  // them. Slot i holds the record given at place i.
  void openParts(const std::vector<game::Json>& records) {
    open("Assembler", {{"ships3D/parts.ass", partsFileText(records)}});
    assembler().onLoadAssemblerMap("parts");
    frames(2);
  }
  glm::vec3 at(const char* object) const { return find(object)->transform()->position(); }
  game::Dpart* part(int i) const { return assembler().dpartsEngine->getSlot(i); }
};

TEST_F(AssemblerGizmos, WithoutPropellersOrRuddersTheMarkersAreParked) {
  openParts({partRecord(0, "0^0^0")});
  // kParked is the one place shared by the markers when they have nothing to show, so being hidden
  // is checked by position.
  EXPECT_EQ(at("Force Arrow"), AssemblerForceArrow::kParked);
  EXPECT_EQ(at("Rudder Center"), AssemblerForceArrow::kParked);
  EXPECT_NE(at("Weight Center Sphere"), AssemblerForceArrow::kParked) << "the sphere stands by the parts";
}

TEST_F(AssemblerGizmos, TheArrowStandsBetweenTwoPropellersAndTheSphereOnItsLineUntilTheSwitchParksAll) {
  // The propellers at x = -2 and x = 2 have their middle at the origin, and the rudders at (1, -1,
  // 2) and (3, -1, 2) have theirs at (2, -1, 2). The plain part at (0, 1, 3) pulls the centre of
  // the bounds off the arrow's line.
  openParts({partRecord(0, "-2^0^0", kPropeller), partRecord(1, "2^0^0", kPropeller), partRecord(2, "0^1^3"),
             partRecord(3, "1^-1^2", kRudder), partRecord(4, "3^-1^2", kRudder)});
  // Five parts are loaded, but only the two propellers may enter the list.
  ASSERT_EQ(AssemblerForceArrow::propellers->size(), 2u);
  const glm::vec3 arrow = at("Force Arrow");
  EXPECT_NEAR(arrow.x, 0.0f, 1e-4f);
  EXPECT_NEAR(arrow.y, 0.0f, 1e-4f);
  EXPECT_NEAR(arrow.z, 0.0f, 1e-4f);
  const glm::vec3 up = find("Force Arrow")->transform()->up();
  const glm::vec3 push = AssemblerForceArrow::propellers->front()->getForceVector();
  EXPECT_NEAR(glm::dot(up, push), 1.0f, 1e-4f) << "the arrow points the propellers' way";
  const glm::vec3 rudders = at("Rudder Center");
  EXPECT_NEAR(glm::distance(rudders, glm::vec3(2, -1, 2)), 0.0f, 0.05f);

  // The sphere: on the arrow's line, where the parts' centre meets it at a right angle.
  const glm::vec3 sphere = at("Weight Center Sphere");
  const glm::vec3 c = game::IUtils::GetBounds(find("3D DParts Map")).center;
  // Two conditions fix the sphere. A zero cross product puts it on the arrow's line, and a zero
  // dot product makes it the foot of the perpendicular from c. For an arrow at the origin along z
  // and c = (0, 0.5, 1) that is (0, 0, 1).
  EXPECT_NEAR(glm::length(glm::cross(sphere - arrow, up)), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::dot(c - sphere, up), 0.0f, 1e-3f);

  click("Canvas/bander/showWeightCenter");
  // The markers follow the switch on the next frame, not within the click.
  frames(1);
  for (const char* marker : {"Force Arrow", "Rudder Center", "Weight Center Sphere"})
    EXPECT_EQ(at(marker), AssemblerForceArrow::kParked) << marker;
  click("Canvas/bander/showWeightCenter");
  frames(1);
  EXPECT_NEAR(at("Force Arrow").x, 0.0f, 1e-4f);
}

TEST_F(AssemblerGizmos, TheLightShinesAlongTheView) {
  open("Assembler");
  engine::Transform* camera = find("Main Camera")->transform();
  // The camera is turned directly, away from its starting angle, so a light that kept its own
  // direction would fail.
  camera->setEulerAngles({30, 120, 0});
  frames(1);
  const glm::vec3 light = find("Directional Light")->transform()->forward();
  EXPECT_NEAR(glm::dot(light, camera->forward()), 1.0f, 1e-4f);
}

TEST_F(AssemblerGizmos, ASelectedPartDrawsAnArcToEachLinkedPartAndANewPlaneWhenSelectedAgain) {
  openParts({partRecord(0, "0^0^0"), partRecord(1, "3^0^0"), partRecord(2, "0^0^3"), partRecord(3, "0^3^0")});
  // The links are written straight into the selected part and point one way only. Part 3 gets
  // none, which the end of the test uses.
  part(0)->linkedUid = {part(1)->uid, part(2)->uid};
  engine::GameObject* drawer = find("Arc Drawer");
  EXPECT_EQ(drawer->childCount(), 0);
  game::IRT::Selection->setActiveObject(part(0)->getDpartObject());
  frames(1);
  ASSERT_EQ(drawer->childCount(), 2);
  std::vector<std::vector<glm::vec3>> first;
  for (int i = 0; i < 2; ++i) {
    const auto* line = drawer->child(i)->getComponent<engine::LineRenderer>();
    EXPECT_EQ(drawer->child(i)->name(), "Arc_Line");
    EXPECT_EQ(line->positions.front(), glm::vec3(0, 0, 0)) << "red at the selected part";
    first.push_back(line->positions);
  }
  // The arcs follow the order of linkedUid, so child 0 leads to part 1 and child 1 to part 2.
  EXPECT_EQ(first[0].back(), glm::vec3(3, 0, 0));
  EXPECT_EQ(first[1].back(), glm::vec3(0, 0, 3));

  // A frame has to pass with nothing selected; otherwise choosing the same part again would not
  // look like a change.
  game::IRT::Selection->clear();
  frames(1);
  game::IRT::Selection->setActiveObject(part(0)->getDpartObject());
  frames(1);
  ASSERT_EQ(drawer->childCount(), 2);
  // Both ends of an arc are fixed by the parts, so only a point between them, here number 25, can
  // show that the arc lies in another plane.
  EXPECT_GT(
      glm::distance(drawer->child(0)->getComponent<engine::LineRenderer>()->positions[25], first[0][25]),
      1e-3f);
  // A part without links clears them.
  game::IRT::Selection->setActiveObject(part(3)->getDpartObject());
  frames(2);
  EXPECT_EQ(drawer->childCount(), 0);
}

}  // namespace
