/*
 * Exercises a single part from the outside: each test takes a part from a PartScene by catalogue
 * name or id, calls its public methods and reads the effect back, mostly from the meshes,
 * renderers and colliders under its DpartParent. The cube and propeller_1 stand for two kinds of
 * part, since one mirrors by negative scale and the other by a half turn. The propeller also has
 * three children with separate colour slots. The assembler test writes the static brush in
 * AttributeColor, which outlives the scene, so it sets the colours back at its end.
 */
#include "game/Dparts/Dpart.h"

#include <gtest/gtest.h>

#include "game/Dparts/DpartChild.h"
#include "game/Dparts/DpartParent.h"
#include "tests/game/Dparts/DpartTestSupport.h"

using namespace game;
using dpart_test::expectVec;
using dpart_test::PartScene;

namespace {

TEST(Dpart, ModelIsBuiltUnderTheParentAndBoundToThePart) {
  PartScene scene;
  Dpart* part = scene.make("propeller_1");
  ASSERT_NE(part->getDpartObject(), nullptr);
  EXPECT_EQ(part->getDpartObject()->parent(), scene.root);
  EXPECT_EQ(part->getDpartParent()->getDpart(), part);
  EXPECT_EQ(part->dpartChildCount, 3);
  EXPECT_EQ(part->getDpartParent()->getChild(1)->getDpart(), part);
  // Three children take indices 0 to 2, so 3 is one past the end and has to answer null.
  EXPECT_EQ(part->getDpartParent()->getChild(3), nullptr);
  EXPECT_EQ(part->getMaterialName(), "normal") << "onBuilderModeCreate gives the brush material";
}

TEST(Dpart, MirrorWithNegativeScaleReflectsInTheZPlane) {
  PartScene scene;
  Dpart* part = scene.make("cube");
  part->getDpartTrans()->setLocalPosition({1, 2, 3});
  part->getDpartTrans()->setLocalEulerAngles({10, 20, 30});
  part->setColor({1, 0, 0, 1}, 1);
  part->setMaterial(scene.material("emission"));
  Dpart* mirror = scene.container->createMirrorDPart(*part);
  expectVec(mirror->getDpartTrans()->localPosition(), {1, 2, -3});
  // Reflecting in the Z plane reverses the turns about X and Y and keeps the one about Z. Angles
  // read back in [0, 360), so -10 shows as 350 and -20 as 340.
  expectVec(mirror->getDpartTrans()->localEulerAngles(), {350, 340, 30});
  expectVec(mirror->getDpartTrans()->localScale(), {1, 1, -1});
  EXPECT_EQ(mirror->getColor(1), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(mirror->getMaterialName(), "emission");
}

TEST(Dpart, MirrorWithoutNegativeScaleTurnsThePartRound) {
  PartScene scene;
  Dpart* part = scene.make("propeller_1");
  part->getDpartTrans()->setLocalPosition({1, 2, 3});
  part->getDpartTrans()->setLocalEulerAngles({0, 20, 0});
  // The uneven scale shows that this kind of mirror copies the scale with its signs unchanged: x
  // stays 2 and z stays 1, where the cube's z became -1.
  part->getDpartTrans()->setLocalScale({2, 1, 1});
  Dpart* mirror = scene.container->createMirrorDPart(*part);
  expectVec(mirror->getDpartTrans()->localPosition(), {1, 2, -3});
  expectVec(mirror->getDpartTrans()->localScale(), {2, 1, 1});
  expectVec(mirror->getDpartTrans()->localEulerAngles(), {0, 160, 0});  // -20, then half a turn
}

TEST(Dpart, ColourSlotsRecolourOnlyTheirMeshes) {
  PartScene scene;
  Dpart* part = scene.make("propeller_1");
  // Fetches the mesh anew on each call, so a check after setColor sees whichever mesh the filter
  // holds by then.
  auto mesh = [&](int i) { return part->getDpartParent()->getChild(i)->meshFilter->mesh(); };
  auto blades = part->getDpartParent()->getChild(1)->gameObject()->getComponent<engine::MeshRenderer>();
  // Kept from before the recolouring, so the comparison below asks for the same mesh object and
  // not merely one that looks alike.
  auto before = blades->mesh();
  part->setColor({0, 1, 0, 1}, 1);
  EXPECT_EQ(part->getColor(1), glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(blades->mesh(), before) << "slot 2 mesh untouched by slot 1";
  // Has to stop the test on failure, because the next check indexes element 0.
  ASSERT_FALSE(mesh(0)->colors().empty());
  EXPECT_EQ(mesh(0)->colors()[0], engine::toColor32({0, 1, 0, 1}));
  EXPECT_EQ(mesh(0)->uv().size(), static_cast<size_t>(mesh(0)->vertexCount())) << "matching UVs are kept";
  part->setColor({0, 0, 1, 1}, 2);
  EXPECT_EQ(part->getColor(2), glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(blades->mesh()->colors()[0], engine::toColor32({0, 0, 1, 1}));
}

TEST(Dpart, MaterialSkipsLockedMeshesAndIgnoresNull) {
  PartScene scene;
  Dpart* part = scene.make("propeller_1");
  auto renderer = [&](int i) {
    return part->getDpartParent()->getChild(i)->gameObject()->getComponent<engine::MeshRenderer>();
  };
  part->setMaterial(scene.material("transparent"));
  EXPECT_EQ(renderer(0)->material(), scene.material("transparent"));
  EXPECT_NE(renderer(1)->material(), scene.material("transparent")) << "CanChangeMaterial false";
  // A null material changes nothing, so the name still reads as the one set above.
  part->setMaterial(nullptr);
  EXPECT_EQ(part->getMaterialName(), "transparent");
}

TEST(Dpart, VisibilityLayersOutlinesAndColliders) {
  PartScene scene;
  Dpart* part = scene.make("propeller_1");
  // Visibility works through layers: the child objects move to HIDDEN_DPART_LAYER and later back
  // to DPART_LAYER.
  part->setVisible(false);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(part->getDpartParent()->getChild(i)->gameObject()->layer(), HIDDEN_DPART_LAYER);
  part->setVisible(true);
  EXPECT_EQ(part->getDpartParent()->getChild(2)->gameObject()->layer(), DPART_LAYER);
  // Outlines only on coloured meshes within the vertex limit: the 1200-vertex shaft has none.
  EXPECT_TRUE(part->getDpartParent()->getChild(0)->outline);
  EXPECT_FALSE(part->getDpartParent()->getChild(2)->outline);
  part->setOutline(true);
  EXPECT_TRUE(part->getDpartParent()->getChild(0)->outline->enabled());
  // The argument reads the other way round from enabled(): true switches the colliders off, false
  // switches them on again.
  part->closeCollider(true);
  EXPECT_FALSE(part->getDpartParent()->getChild(0)->childCollider->enabled());
  part->closeCollider(false);
  EXPECT_TRUE(part->getDpartParent()->getChild(0)->childCollider->enabled());
}

TEST(Dpart, ClosestPointComesFromTheNearestCollider) {
  PartScene scene;
  Dpart* part = scene.make("cube");
  scene.runtime.runFrames(1, 0.02f);
  // The cube reaches half a unit from its centre, so the point nearest to x = 3 lies on its +X
  // face at 0.5.
  expectVec(part->getColliderClosestPoint({3, 0, 0}), {0.5f, 0, 0});
  Dpart* shaftOnly = scene.make("propeller_1");
  // Unlinks the colliders of children 0 and 1; the query then gives the zero vector.
  shaftOnly->getDpartParent()->getChild(0)->childCollider.reset();
  shaftOnly->getDpartParent()->getChild(1)->childCollider.reset();
  expectVec(shaftOnly->getColliderClosestPoint({3, 0, 0}), {0, 0, 0});
}

TEST(Dpart, AssemblerClonesTakeTheBrush) {
  PartScene scene(World::GameMode_Assembler);
  // The brush must be filled before createDPart, which takes the first colour for slot 1 and the
  // second for slot 2.
  AttributeColor::selectColors = {glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 1)};
  AttributeColor::selectedShareMaterialStatic = scene.materials->getMaterialByName("emission");
  Dpart* part = scene.container->createDPart(*DpartsManager::get().getDPartById(0));
  EXPECT_EQ(part->getColor(1), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(part->getColor(2), glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(part->getMaterialName(), "emission");
  // Back to white, or parts made in assembler mode by a later test would start out red and blue.
  AttributeColor::selectColors = {glm::vec4(1), glm::vec4(1)};
}

TEST(Dpart, EqualComparesCatalogueIds) {
  PartScene scene;
  EXPECT_TRUE(scene.make("cube")->equal(*scene.make("cube")));
  EXPECT_FALSE(scene.make("cube")->equal(*scene.make("propeller_1")));
}

}  // namespace
