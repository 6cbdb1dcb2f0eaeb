/*
 * Treats a group as a tree of parts. Most tests start from makeNested, where an outer group owns a
 * cube and an inner group, and the inner one owns a propeller. Colour, material and visibility set
 * at the top have to reach the leaves, and a copy or mirror has to rebuild the whole tree with its
 * own objects and links. The last test runs the assembler's selection hooks frame by frame against
 * a fake selection.
 */
#include "game/Dparts/GroupDpart.h"

#include <gtest/gtest.h>

#include <set>

#include "game/Dparts/AssemblerBridge.h"
#include "game/Dparts/DpartParent.h"
#include "tests/game/Dparts/DpartTestSupport.h"

using namespace game;
using dpart_test::expectVec;
using dpart_test::PartScene;

namespace {

// A group of a cube at x 0 and a nested group holding a propeller at x 2.
GroupDpart* makeNested(PartScene& scene) {
  // A group is initialised before anything is cloned into it, because the clones take the group's
  // object as their parent.
  auto outer = std::make_unique<GroupDpart>(GROUP_DPART_ID, scene.root);
  outer->initGroupDpart("outer");
  auto cube = DpartsManager::get().getDPartByName("cube")->clone(outer->getDpartObject());
  cube->onBuilderModeCreate();
  outer->addGroupChildrens(std::move(cube));
  auto inner = std::make_unique<GroupDpart>(GROUP_DPART_ID, outer->getDpartObject());
  inner->initGroupDpart("inner");
  auto prop = DpartsManager::get().getDPartByName("propeller_1")->clone(inner->getDpartObject());
  prop->onBuilderModeCreate();
  prop->getDpartTrans()->setLocalPosition({2, 0, 0});
  inner->addGroupChildrens(std::move(prop));
  // The inner group is filled first, since the move hands it to the outer one and leaves this
  // pointer empty.
  outer->addGroupChildrens(std::move(inner));
  // The container takes ownership and answers with the stored part as a Dpart. The cast holds
  // because the object put in is a GroupDpart.
  return static_cast<GroupDpart*>(scene.container->addDpartArr(std::move(outer)));
}

// Adds the part's own uid, then goes down into its children if it is a group. For makeNested that
// gives four: outer, cube, inner and propeller.
void collectUids(const Dpart& part, std::multiset<int>& out) {
  out.insert(part.uid);
  if (auto* g = dynamic_cast<const GroupDpart*>(&part))
    for (int i = 0; i < g->getChildCount(); ++i) collectUids(*g->getChild(i), out);
}

TEST(GroupDpart, ColourFansOutAndIsStoredAtEveryLevel) {
  PartScene scene;
  GroupDpart* outer = makeNested(scene);
  // Children keep the order they were added in: 0 is the cube, 1 the inner group.
  auto* inner = static_cast<GroupDpart*>(outer->getChild(1));
  outer->setColor({1, 0, 0, 1}, 1);
  // The casts give the braced list a single element type; a mix of GroupDpart and Dpart pointers
  // would not compile.
  for (Dpart* p :
       {static_cast<Dpart*>(outer), static_cast<Dpart*>(inner), inner->getChild(0), outer->getChild(0)})
    EXPECT_EQ(p->getColor(1), glm::vec4(1, 0, 0, 1));
  outer->setMaterial(scene.material("emission"));
  EXPECT_EQ(inner->getChild(0)->getMaterialName(), "emission");
  outer->setVisible(false);
  EXPECT_EQ(inner->getChild(0)->getDpartParent()->getChild(0)->gameObject()->layer(), HIDDEN_DPART_LAYER);
  EXPECT_EQ(outer->getDpartObject()->layer(), 0) << "the group object itself keeps its layer";
}

TEST(GroupDpart, DeepCloneMakesNewPartsWithNewUids) {
  PartScene scene;
  GroupDpart* outer = makeNested(scene);
  // One change at each depth, made on the leaves and not through the groups, so the clone must
  // carry every leaf's own state.
  outer->getChild(0)->setColor({0, 0, 1, 1}, 1);
  static_cast<GroupDpart*>(outer->getChild(1))->getChild(0)->setMaterial(scene.material("transparent"));
  auto* copy = static_cast<GroupDpart*>(scene.container->createCopyDPart(*outer));
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->getChildCount(), 2);
  EXPECT_EQ(copy->getChild(0)->getColor(1), glm::vec4(0, 0, 1, 1));
  // A checked cast, as a nested group copied as a plain part would give null here.
  auto* innerCopy = dynamic_cast<GroupDpart*>(copy->getChild(1));
  ASSERT_NE(innerCopy, nullptr);
  ASSERT_EQ(innerCopy->getChildCount(), 1);
  EXPECT_EQ(innerCopy->getChild(0)->getName(), "propeller_1");
  EXPECT_EQ(innerCopy->getChild(0)->getMaterialName(), "transparent");
  expectVec(innerCopy->getChild(0)->getDpartTrans()->localPosition(), {2, 0, 0});
  // The back link has to name the new inner group; one still naming the original would tie the
  // copy to the wrong tree.
  EXPECT_EQ(innerCopy->getChild(0)->getGroupDpart(), innerCopy);
  EXPECT_EQ(innerCopy->getDpartObject()->parent(), copy->getDpartObject());
  std::multiset<int> uids;
  collectUids(*outer, uids);
  collectUids(*copy, uids);
  // Four uids from each tree. A uid shared by two parts would collapse in the set and leave fewer
  // than eight.
  EXPECT_EQ(std::set<int>(uids.begin(), uids.end()).size(), 8u) << "eight parts, eight uids";
}

TEST(GroupDpart, MirroredGroupCarriesEachLeafsColours) {
  PartScene scene;
  GroupDpart* outer = makeNested(scene);
  // The leaves get different colours directly, so a mirror that spread a single group colour over
  // them would fail.
  outer->getChild(0)->setColor({1, 0, 0, 1}, 1);
  static_cast<GroupDpart*>(outer->getChild(1))->getChild(0)->setColor({0, 0, 1, 1}, 1);
  auto* mirror = static_cast<GroupDpart*>(scene.container->createMirrorDPart(*outer));
  EXPECT_EQ(mirror->getMirrorDpart(), outer);
  EXPECT_EQ(mirror->getChild(0)->getColor(1), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(static_cast<GroupDpart*>(mirror->getChild(1))->getChild(0)->getColor(1), glm::vec4(0, 0, 1, 1));
}

TEST(GroupDpart, RecentresChildrenAndAnEmptyGroupHasNoClosestPoint) {
  PartScene scene;
  auto group = std::make_unique<GroupDpart>(GROUP_DPART_ID, scene.root);
  group->initGroupDpart("g");
  // Asked while the group is still empty: with no child to measure, the answer is the zero vector.
  expectVec(group->getColliderClosestPoint({5, 5, 5}), {0, 0, 0});
  for (float x : {0.0f, 2.0f}) {
    auto c = DpartsManager::get().getDPartById(0)->clone(group->getDpartObject());
    c->getDpartTrans()->setLocalPosition({x, 0, 0});
    group->addGroupChildrens(std::move(c));
  }
  // The children at x 0 and 2 have their centre at 1, so each moves by -1 and they end at -1 and
  // 1.
  group->resizeCenterPoint();
  EXPECT_FLOAT_EQ(group->getChild(0)->getDpartTrans()->localPosition().x, -1.0f);
  EXPECT_FLOAT_EQ(group->getChild(1)->getDpartTrans()->localPosition().x, 1.0f);
  group->clear();
}

// Holds the selection in memory. Setting it does not call notifyChanged, so the test decides when
// the hooks hear of a change.
class FakeSelection : public DpartSelection {
 public:
  bool hasActiveObject() const override { return !objects_.empty(); }
  std::vector<engine::Handle<engine::GameObject>> objects() const override { return objects_; }
  void setObjects(std::vector<engine::Handle<engine::GameObject>> objects) override {
    objects_ = std::move(objects);
  }
  std::vector<engine::Handle<engine::GameObject>> objects_;
};

TEST(GroupDpart, AssemblerSelectionLiftsAMeshToItsPartAndAPartToItsGroup) {
  PartScene scene(World::GameMode_Assembler);
  FakeSelection selection;
  // Set before the first frame, in which the hooks subscribe to the current selection.
  DpartSelection::setCurrent(&selection);
  GroupDpart* outer = makeNested(scene);
  Dpart* cube = outer->getChild(0);
  scene.runtime.runFrames(1, 0.02f);  // start: the hooks subscribe

  // Stands for a click on the cube's mesh. The notification lifts it to the cube at once, while
  // the step up to the group takes a frame.
  selection.objects_ = {cube->getDpartParent()->getChild(0)->gameObject()};
  selection.notifyChanged();
  EXPECT_EQ(selection.objects_[0].get(), cube->getDpartObject()) << "the cube's root, not its mesh";
  EXPECT_TRUE(cube->isSelecting);
  scene.runtime.runFrames(1, 0.02f);  // the selecting hook hands the selection to the group
  EXPECT_EQ(selection.objects_[0].get(), outer->getDpartObject());

  outer->isSelecting = true;
  scene.runtime.runFrames(1, 0.02f);  // late frame: leaves of a selected group show outlines
  // The propeller sits two levels down, so the outer group's state has to pass through the inner
  // group to reach it.
  auto* prop = static_cast<GroupDpart*>(outer->getChild(1))->getChild(0);
  EXPECT_TRUE(prop->getDpartParent()->getChild(0)->outline->enabled());
  EXPECT_TRUE(prop->isSelect());
  // The current selection is a plain pointer to a local object, so it is cleared before that
  // object goes out of scope.
  DpartSelection::setCurrent(nullptr);
}

}  // namespace
