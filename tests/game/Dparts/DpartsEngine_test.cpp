/*
 * Checks how the container hands out its slots and gives them back. A part's identify id is the
 * slot it was stored in, a freed slot is filled before the higher ones, and a full container
 * refuses a part instead of growing. Deletion clears a slot only if that very part is stored
 * there. Copies and mirrors go through the same container, and a mirror pair forgets a deleted
 * partner.
 */
#include "game/Dparts/DpartsEngine.h"

#include <gtest/gtest.h>

#include "tests/game/Dparts/DpartTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace game;
using dpart_test::PartScene;

namespace {

TEST(DpartsEngine, ADeletedSlotIsTheNextOneFilled) {
  PartScene scene;
  Dpart* parts[5];
  for (int i = 0; i < 5; ++i) {
    parts[i] = scene.make("cube");
    EXPECT_EQ(parts[i]->getIdentifyId(), i);
  }
  scene.container->deleteDpart(*parts[2]);
  EXPECT_EQ(scene.container->getSlot(2), nullptr);
  Dpart* next = scene.make("cube");
  EXPECT_EQ(next->getIdentifyId(), 2);
  EXPECT_EQ(scene.container->getSlot(2), next);
  // Slot 2 is occupied again and 3 and 4 never were freed, so the next empty one is 5.
  EXPECT_EQ(scene.make("cube")->getIdentifyId(), 5);
}

TEST(DpartsEngine, ObjectArrayIsPackedFromTheStart) {
  PartScene scene;
  Dpart* parts[8];
  for (auto& p : parts) p = scene.make("cube");
  // Leaves just slots 3 and 7. Packing puts their objects at 0 and 1, so an index into this array
  // is not a slot number.
  for (int i = 0; i < 8; ++i)
    if (i != 3 && i != 7) scene.container->deleteDpart(i);
  auto objects = scene.container->getDpartsObjectArray();
  ASSERT_EQ(objects.size(), 1000u);
  EXPECT_EQ(objects[0], parts[3]->getDpartObject());
  EXPECT_EQ(objects[1], parts[7]->getDpartObject());
  EXPECT_EQ(objects[2], nullptr);
}

TEST(DpartsEngine, AFullContainerAnswersNoSlotAndMakesNoPart) {
  testing_support::LogCapture log;
  // The limit is static, so it is saved here and restored at the end. The inner block makes the
  // scene end while the limit is still 3.
  int saved = DpartsEngine::Max_Dpart_Count;
  DpartsEngine::Max_Dpart_Count = 3;
  {
    PartScene scene;
    for (int i = 0; i < 3; ++i) ASSERT_NE(scene.make("cube"), nullptr);
    int objectsBefore = scene.root->childCount();
    EXPECT_EQ(scene.container->createDPart(*DpartsManager::get().getDPartById(0)), nullptr);
    EXPECT_TRUE(log.contains("no slot"));
    EXPECT_EQ(scene.root->childCount(), objectsBefore) << "no model was made";

    // A part made elsewhere and offered to the full container is refused and its model goes.
    std::unique_ptr<Dpart> extra = DpartsManager::get().getDPartById(0)->clone(scene.root);
    // Taken before the move, which leaves extra empty. The refused model is only marked as being
    // destroyed, so it can still be asked.
    engine::GameObject* model = extra->getDpartObject();
    EXPECT_EQ(scene.container->addDpartArr(std::move(extra)), nullptr);
    EXPECT_TRUE(model->isDestroying());
  }
  DpartsEngine::Max_Dpart_Count = saved;
}

TEST(DpartsEngine, DeletingAPartThatIsNotInItsSlotLeavesThatSlotAlone) {
  testing_support::LogCapture log;
  PartScene scene;
  Dpart* stored = scene.make("cube");  // slot 0
  std::unique_ptr<Dpart> loose = DpartsManager::get().getDPartById(0)->clone(scene.root);
  // A part that was never stored also reads id 0, the same as the stored one, so the id alone
  // cannot tell deleteDpart which part it was given.
  ASSERT_EQ(loose->getIdentifyId(), 0);
  scene.container->deleteDpart(*loose);
  EXPECT_EQ(scene.container->getSlot(0), stored);
  EXPECT_FALSE(stored->getDpartObject()->isDestroying());
  EXPECT_TRUE(log.contains("is not stored in slot 0"));
  // The container never owned this part, so the test clears it itself.
  loose->clear();
}

TEST(DpartsEngine, CopyTakesTheTransformAndMirrorPairsBothWays) {
  PartScene scene;
  Dpart* part = scene.make("cube");
  part->getDpartTrans()->setLocalPosition({1, 2, 3});
  Dpart* copy = scene.container->createCopyDPart(*part);
  dpart_test::expectVec(copy->getDpartTrans()->localPosition(), {1, 2, 3});
  EXPECT_NE(copy->uid, part->uid);
  Dpart* mirror = scene.container->createMirrorDPart(*part);
  EXPECT_EQ(mirror->getMirrorDpart(), part);
  EXPECT_EQ(part->getMirrorDpart(), mirror);
  scene.container->deleteDpart(*mirror);
  EXPECT_EQ(part->getMirrorDpart(), nullptr) << "a dropped partner reads as none";
}

}  // namespace
