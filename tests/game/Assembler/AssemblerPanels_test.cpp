// The assembler's part panel played in the scene through a hidden window: the selection
// section (delete, deselect, unpair, group, ungroup, link, unlink), the transform section and
// the colour section with its colour wheel.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/ui/ColorWheel.h"
#include "engine/ui/RectTransform.h"
#include "game/Assembler/AssemblerInput.h"
#include "game/Assembler/Attribute/AssemblerColorSelector.h"
#include "game/Assembler/Attribute/AttributeAlign.h"
#include "game/Assembler/Attribute/AttributeColor.h"
#include "game/Assembler/Attribute/AttributeSelector.h"
#include "game/Assembler/Attribute/AttributeTransform.h"
#include "game/Assembler/Attribute/DpartAttribute.h"
#include "game/Assembler/IRT.h"
#include "game/Dparts/GroupDpart.h"
#include "tests/game/Assembler/AssemblerSceneKit.h"

namespace {

using game::Assembler;
using game::IRT;

// One part of a test assembly. pos is written x^y^z and col1 is six hex digits. Both are bare
// pointers, so give them literals or text that outlives the list.
struct Cube {
  const char* pos;
  const char* col1 = "4D545E";
};

// Builds the assembly text that openCubes() stores. Part i gets the key and the uid i, no
// rotation, scale 1 and the same col2 in each part. The colour tests count on that shared second
// colour.
std::string cubes(const std::vector<Cube>& list) {
  game::Json file = game::Json::object();
  game::Json parts = game::Json::object();
  for (size_t i = 0; i < list.size(); ++i)
    parts[std::to_string(i)] = game::Json{{"id", 0},
                                          {"uid", static_cast<int>(i)},
                                          {"mat", "normal"},
                                          {"pos", list[i].pos},
                                          {"rot", "0^0^0"},
                                          {"sca", "1^1^1"},
                                          {"m", 0},
                                          {"col1", list[i].col1},
                                          {"col2", "7A8085"},
                                          {"linked", "start"},
                                          {"meshPoint", "null"}};
  file["dparts"] = parts;
  file["count"] = static_cast<int>(list.size());
  return game::IUtils::toJsonText(file);
}

class AssemblerPanels : public assembler_test::AssemblerDesk {
 protected:
  // Both values are static and outlive the scene, so a test that switched multi-select on or chose
  // colour slot 2 would otherwise pass that state to the next one. They are reset here rather than
  // in the tests because a failed ASSERT leaves a test early.
  void TearDown() override {
    engine::handles::Selection::multiSelect = false;
    game::AttributeColor::selectColorPart = 1;
    AssemblerDesk::TearDown();
  }
  // Stores the text, opens the scene on it and loads it by name without the extension. The tests
  // then take slot i to hold list[i]. It may be called repeatedly in one test, as the centring
  // cases do, and object pointers must be fetched again after each call.
  void openCubes(const std::vector<Cube>& list) {
    open("Assembler", {{"ships3D/cubes.ass", cubes(list)}});
    assembler().onLoadAssemblerMap("cubes");
    frames(2);
  }
  void openThree() { openCubes({{"0^0^0"}, {"3^0^0"}, {"0^0^3"}}); }
  game::Dpart* part(int i) const { return assembler().dpartsEngine->getSlot(i); }
  // Needs a filled slot, since the part is dereferenced unchecked. A deleted part still answers
  // here, because a delete deactivates its object and leaves it in its slot.
  engine::GameObject* slot(int i) const { return part(i)->getDpartObject(); }
  std::vector<engine::GameObject*> selected() const { return IRT::Selection->objectArray(); }
  // Sets the selection directly instead of clicking in the view. The order of the vector matters:
  // linking and copying an axis take the first object as the source.
  void select(std::vector<engine::GameObject*> objects) {
    engine::handles::Selection::Objects list(objects.begin(), objects.end());
    IRT::Selection->setObjects(std::move(list));
  }
  void press(const std::string& button) { click("Canvas/dparts attribute/" + button); }
  // Panels are shown and hidden by moving them between two anchored positions, so the tests
  // compare places instead of asking whether the object is active.
  bool isAt(const std::string& path, glm::vec2 where) const {
    return glm::distance(anchored(path), where) < 1e-3f;
  }
  glm::vec2 anchored(const std::string& path) const {
    return dynamic_cast<engine::ui::RectTransform*>(find(path)->transform())->anchoredPosition();
  }
  static glm::vec3 at(engine::GameObject* o) { return o->transform()->position(); }
  // Makes the partner of part i but does not pair the two; a test that needs a pair calls
  // setMirrorDpart in both directions. The mirror flips z: the partner of a part at (1, 0, 2)
  // stands at (1, 0, -2). It also adds one to storedCount().
  game::Dpart* mirrorOf(int i) {
    game::Dpart* m = assembler().dpartsEngine->createMirrorDPart(*part(i));
    m->onBuilderModeCreate();
    return m;
  }
};

// Pass the measured point first, because the failure text prints a and not b. The limit is on the
// distance between the points, not on each axis.
void expectNear(glm::vec3 a, glm::vec3 b, const char* what) {
  EXPECT_NEAR(glm::distance(a, b), 0.0f, 1e-4f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

TEST_F(AssemblerPanels, TheLinkButtonsKeepLinksOneWayAndUnlinkTakesOneOrAll) {
  openThree();
  const int a = part(0)->uid, b = part(1)->uid, c = part(2)->uid;
  struct Step {
    std::vector<int> order;  // slots in selection order, the first is the one linked from
    const char* button;
    std::vector<int> aLinks, bLinks;
  };
  // The steps share one scene, so each starts from the links the one before left and their order
  // matters. After the first, A holds {b, c}; the second selects B first, which gives B {a} and
  // leaves A with {c}.
  const Step steps[] = {
      {{0, 1, 2}, "selector/link", {b, c}, {}},
      {{1, 0}, "selector/link", {c}, {a}},  // B → A takes B out of A's links
      {{0, 1}, "selector/link", {b}, {}},   // and A → B again takes A out of B's
      {{0, 2}, "selector/link", {c}, {}},   // a new link of A replaces its old ones
      {{0}, "selector/unlink", {}, {}},
  };
  for (const Step& s : steps) {
    std::vector<engine::GameObject*> objects;
    for (int i : s.order) objects.push_back(slot(i));
    select(objects);
    press(s.button);
    EXPECT_EQ(part(0)->linkedUid, s.aLinks) << s.button;
    EXPECT_EQ(part(1)->linkedUid, s.bLinks) << s.button;
  }
  // 99 is the uid of no part here. With one part selected, unlink emptied its whole list; with
  // three selected it removes just the uids of the other selected parts, so b and c go and 99
  // stays.
  part(0)->linkedUid = {b, c, 99};
  select({slot(0), slot(1), slot(2)});
  press("selector/unlink");
  EXPECT_EQ(part(0)->linkedUid, std::vector<int>{99}) << "only the selected ones go";
}

TEST_F(AssemblerPanels, GroupingAndUngroupingKeepPlacesAndAnUndoAfterThemMovesNothing) {
  openThree();
  // The partner is a fourth stored part and is left out of the selection, so grouping has to break
  // the pair instead of taking it in.
  game::Dpart* partner = mirrorOf(2);
  part(2)->setMirrorDpart(partner), partner->setMirrorDpart(part(2));
  // A move before the grouping: its history must not replay under the group.
  IRT::Undo->beginRecord();
  // The transform is recorded before it changes, so that the step holds the old place: x goes from
  // 3 to 4, and an undo of this step would bring back 3.
  IRT::Undo->recordTransform(slot(1));
  slot(1)->transform()->setPosition({4, 0, 0});
  IRT::Undo->endRecord();
  std::vector<engine::GameObject*> three{slot(0), slot(1), slot(2)};
  // Taken after the move, so part 1 is expected at x = 4 from here on. If the undo below replayed
  // the old move, it would show up as x = 3.
  const std::vector<glm::vec3> places{at(three[0]), at(three[1]), at(three[2])};
  select(three);
  ASSERT_TRUE(game::DpartAttribute::instance->isShow);
  press("selector/group");
  auto* group = dynamic_cast<game::GroupDpart*>(game::attributePartOf(IRT::Selection->activeObject()));
  ASSERT_TRUE(group);
  // Four parts were stored. The three grouped ones now count as children of the group, which
  // leaves the group itself and the partner.
  EXPECT_EQ(assembler().dpartsEngine->storedCount(), 2) << "the group and the partner";
  EXPECT_EQ(group->getChildCount(), 3);
  EXPECT_EQ(partner->getGroupDpart(), nullptr);
  EXPECT_EQ(partner->getMirrorDpart(), nullptr) << "the partner is unpaired";
  EXPECT_EQ(group->getChild(2)->getMirrorDpart(), nullptr);
  for (int i = 0; i < 3; ++i) expectNear(at(three[i]), places[i], "grouped");
  EXPECT_TRUE(game::DpartAttribute::instance->isShow);

  IRT::Undo->undo();
  for (int i = 0; i < 3; ++i) expectNear(at(three[i]), places[i], "undo after group");

  // The slot number is read while the group still exists. Ungrouping destroys the group, so its
  // pointer must not be used after the press.
  const int groupSlot = group->getIdentifyId();
  select({group->getDpartObject()});
  press("selector/ungroup");
  // The parts keep their objects through grouping and ungrouping, so the pointers taken at the
  // start can be compared directly, order included.
  EXPECT_EQ(selected(), three);
  for (int i = 0; i < 3; ++i) {
    expectNear(at(three[i]), places[i], "ungrouped");
    EXPECT_EQ(game::attributePartOf(three[i])->getGroupDpart(), nullptr);
  }
  EXPECT_EQ(assembler().dpartsEngine->storedCount(), 4);
  // A free slot may give either no part or a part without an object. The conditional accepts both
  // and avoids a call on a null part.
  EXPECT_EQ(part(groupSlot) ? part(groupSlot)->getDpartObject() : nullptr, nullptr)
      << "no child took the group's slot while it held it, and it is free now";
  IRT::Undo->undo();
  for (int i = 0; i < 3; ++i) expectNear(at(three[i]), places[i], "undo after ungroup");
}

TEST_F(AssemblerPanels, DeleteTakesThePartnerAndDeselectRecordsOneStepButNotAfterADelete) {
  openThree();
  game::Dpart* partner = mirrorOf(0);
  part(0)->setMirrorDpart(partner), partner->setMirrorDpart(part(0));
  select({slot(1)});
  // Counted after select(), so that the difference is what the button alone records.
  const int before = IRT::Undo->undoCount();
  press("selector/deselect");
  EXPECT_TRUE(selected().empty());
  EXPECT_FALSE(game::DpartAttribute::instance->isShow);
  EXPECT_FALSE(part(1)->isSelecting);
  EXPECT_EQ(IRT::Undo->undoCount(), before + 1);
  IRT::Undo->undo();
  // The undone step is the selection itself: undo selects the part again.
  EXPECT_EQ(selected(), std::vector<engine::GameObject*>{slot(1)});

  select({slot(0)});
  const int beforeDelete = IRT::Undo->undoCount();
  press("selector/delete");
  // The deleted part is still found in its slot with its object inactive, which is what lets the
  // undo below bring back both halves of the pair.
  EXPECT_FALSE(slot(0)->activeSelf());
  EXPECT_FALSE(partner->getDpartObject()->activeSelf());
  EXPECT_TRUE(selected().empty());
  EXPECT_EQ(IRT::Undo->undoCount(), beforeDelete + 1) << "the deselect after a delete is no step";
  IRT::Undo->undo();
  EXPECT_TRUE(slot(0)->activeSelf());
  EXPECT_TRUE(partner->getDpartObject()->activeSelf());
}

TEST_F(AssemblerPanels, ThePanelFollowsTheSelectionAndPartsThatLeaveStopSelecting) {
  openThree();
  const std::string panel = "Canvas/dparts attribute";
  EXPECT_TRUE(isAt(panel, game::DpartAttribute::kHidden));
  select({slot(0), slot(1)});
  EXPECT_TRUE(isAt(panel, game::DpartAttribute::kShown));
  // Both flags have to be true here, or the checks after the click on empty space would pass
  // without anything having been switched off.
  ASSERT_TRUE(part(0)->isSelecting && part(1)->isSelecting);
  // The arrow moves the panel without touching the selection: the second click shows it again for
  // the same two parts.
  click("Canvas/selector small arrow");
  EXPECT_TRUE(isAt(panel, game::DpartAttribute::kHidden));
  click("Canvas/selector small arrow");
  EXPECT_TRUE(isAt(panel, game::DpartAttribute::kShown));
  // A click on empty space: the panel goes and the parts stop selecting.
  window.click(glm::vec2(200.0f, 120.0f));
  EXPECT_TRUE(selected().empty());
  EXPECT_TRUE(isAt(panel, game::DpartAttribute::kHidden));
  EXPECT_FALSE(part(0)->isSelecting);
  EXPECT_FALSE(part(1)->isSelecting);

  select({slot(0)});
  press("selector/multi select");
  EXPECT_TRUE(engine::handles::Selection::multiSelect);
  press("selector/deselect");
  EXPECT_FALSE(engine::handles::Selection::multiSelect) << "deselect switches multi-select off";
}

TEST_F(AssemblerPanels, CentringMovesAlongOneAxisAndTheHeightGoesToThePlaneOverN) {
  struct Case {
    std::vector<Cube> parts;
    float plane;
    const char* button;
    std::vector<glm::vec3> after;
  };
  // The height shift is plane / n minus the mean height. For heights 0 and 4 with plane 2 that is
  // 2 / 2 - 2 = -1, giving -1 and 3. For the z case the mean of 1 and 3 is 2, so the parts go to
  // -1 and 1 while x stays.
  const Case cases[] = {
      {{{"1^5^2"}}, 2.0f, "transform/centre y", {{1, 2, 2}}},
      {{{"0^0^0"}, {"0^4^0"}}, 0.0f, "transform/centre y", {{0, -2, 0}, {0, 2, 0}}},
      {{{"0^0^0"}, {"0^4^0"}}, 2.0f, "transform/centre y", {{0, -1, 0}, {0, 3, 0}}},  // mean h / n
      {{{"5^0^1"}, {"7^0^3"}}, 0.0f, "transform/centre z", {{5, 0, -1}, {7, 0, 1}}},
      {{{"1^0^5"}, {"3^0^7"}}, 0.0f, "transform/centre x", {{-1, 0, 5}, {1, 0, 7}}},
  };
  for (const Case& c : cases) {
    openCubes(c.parts);
    // Set after the load, because an assembly file can carry its own plane and the text from
    // cubes() has none.
    assembler().setPlaneOffset(c.plane);
    std::vector<engine::GameObject*> objects;
    for (size_t i = 0; i < c.parts.size(); ++i) objects.push_back(slot(static_cast<int>(i)));
    select(objects);
    press(c.button);
    for (size_t i = 0; i < objects.size(); ++i) expectNear(at(objects[i]), c.after[i], c.button);
  }
}

TEST_F(AssemblerPanels, AQuarterTurnTurnsOnePartInPlaceAndSeveralAboutTheirMean) {
  openCubes({{"2^0^0"}, {"4^0^0"}});
  select({slot(0)});
  press("transform/turn y");
  expectNear(at(slot(0)), {2, 0, 0}, "one part stays");
  // A quarter turn about y takes +x to -z. Checking a rotated vector avoids comparing quaternions,
  // where q and -q mean the same rotation.
  expectNear(slot(0)->transform()->rotation() * glm::vec3(1, 0, 0), {0, 0, -1}, "and turns");
  select({slot(0), slot(1)});
  press("transform/turn y");  // about the y axis through (3, 0, 0)
  // The mean of x = 2 and x = 4 is 3. The first part's offset (-1, 0, 0) turns into (0, 0, 1) and
  // the second's (1, 0, 0) into (0, 0, -1), which gives the two places below.
  expectNear(at(slot(0)), {3, 0, 1}, "first");
  expectNear(at(slot(1)), {3, 0, -1}, "second");
  IRT::Undo->undo();
  expectNear(at(slot(0)), {2, 0, 0}, "undone as one step");
  expectNear(at(slot(1)), {4, 0, 0}, "undone as one step");
}

TEST_F(AssemblerPanels, CopyAndMirrorActOnlyOnPartsStillInTheScene) {
  openCubes({{"1^0^2", "FF0000"}, {"3^0^2"}});
  game::Dpart* partner = mirrorOf(0);
  part(0)->setMirrorDpart(partner), partner->setMirrorDpart(part(0));
  engine::GameObject* removed[] = {slot(1)};
  IRT::deleteGameObjects(removed);
  // Counted after the delete and with the partner included, so the two checks below measure just
  // what mirror and copy add.
  const int stored = assembler().dpartsEngine->storedCount();
  select({slot(0), slot(1)});  // select all after a delete holds the removed part too
  press("transform/mirror");
  EXPECT_EQ(assembler().dpartsEngine->storedCount(), stored) << "the paired part has a partner already";
  press("transform/copy");
  EXPECT_EQ(assembler().dpartsEngine->storedCount(), stored + 2) << "the pair copied, the removed part not";
  EXPECT_FALSE(slot(1)->activeSelf()) << "never revived";
  // Copy leaves the copies selected, the source's copy before the partner's. The checks below
  // depend on that order.
  ASSERT_EQ(selected().size(), 2u);
  game::Dpart* k = game::attributePartOf(selected()[0]);
  game::Dpart* k2 = game::attributePartOf(selected()[1]);
  ASSERT_TRUE(k && k2);
  // The copies must be paired with each other. A link back to an original would tie the new pair
  // to the old one.
  EXPECT_EQ(k->getMirrorDpart(), k2);
  EXPECT_EQ(k2->getMirrorDpart(), k);
  expectNear(at(selected()[0]), {1, 0, 2}, "on its source");
  expectNear(at(selected()[1]), {1, 0, -2}, "on the partner");
  EXPECT_EQ(k->getColor(1), part(0)->getColor(1));
  EXPECT_EQ(k2->getColor(1), part(0)->getColor(1));
  // The removed part is neither turned nor centred either.
  select({slot(1)});
  press("transform/turn x");
  press("transform/centre z");
  expectNear(at(slot(1)), {3, 0, 2}, "removed part");
}

TEST_F(AssemblerPanels, AGroupsCopyKeepsItsChildrensColours) {
  openCubes({{"0^0^0", "FF0000"}, {"2^0^0", "00FF00"}});
  select({slot(0), slot(1)});
  press("selector/group");
  press("transform/copy");
  // After the grouping the group is selected, and after the copy its copy is, so one press follows
  // the other without a new select().
  auto* copy = dynamic_cast<game::GroupDpart*>(game::attributePartOf(IRT::Selection->objectArray().at(0)));
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->getChildCount(), 2);
  EXPECT_EQ(copy->getChild(0)->getColor(1), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(copy->getChild(1)->getColor(1), glm::vec4(0, 1, 0, 1));
}

TEST_F(AssemblerPanels, TheScaleAndMassButtonsStepTheStoredValues) {
  openThree();
  select({slot(0)});
  press("transform/scale up");
  // The first press gives 2.0 and the two further presses bring the ratio to 3.0.
  EXPECT_EQ(text("Canvas/dparts attribute/transform/scale ratio"), "x2.0");
  press("transform/scale up");
  press("transform/scale up");
  EXPECT_EQ(text("Canvas/dparts attribute/transform/scale ratio"), "x3.0");
  press("transform/mass up");
  // massOffset is static. One press moves it by 0.01, compared with a tolerance, while the reset
  // must give exactly 0.
  EXPECT_NEAR(Assembler::massOffset, 0.01f, 1e-6f);
  press("transform/mass reset");
  EXPECT_EQ(Assembler::massOffset, 0.0f);
  slot(0)->transform()->setPosition({0, 1.5f, 0});
  press("transform/set plane");
  // The plane takes the selected part's height, here the 1.5 set just above.
  EXPECT_EQ(assembler().planeOffset, 1.5f);
  // Part 1 lies at z = 0 and part 2 at z = 3. Part 1 is first in the selection, so its z is the
  // one copied, and part 2 keeps its own x and y.
  select({slot(1), slot(2)});
  press("transform/copy z");
  expectNear(at(slot(2)), {0, 0, 0}, "the second takes the first's z");
}

TEST_F(AssemblerPanels, TheUsedColoursKeepTheFiveLastDistinctNewestFirst) {
  openThree();
  game::AttributeColor& colour = *game::AttributeColor::instance;
  const glm::vec4 red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
  // Reads the swatches afresh on each call and skips inactive cells, since the cells exist even
  // when there are fewer colours to show.
  auto shown = [&colour] {
    std::vector<glm::vec4> out;
    for (const auto& cell : colour.usedColorCells())
      if (cell->cellObject->activeSelf()) out.push_back(cell->color);
    return out;
  };
  const size_t loaded = colour.usedColors().size();  // the cubes' two colours
  EXPECT_EQ(loaded, 2u);
  // Two loaded colours and three new ones fill the five places. The second red is already in the
  // list and keeps its place, so blue stays newest and red third.
  for (glm::vec4 c : {red, green, blue, red}) colour.addUsedColorCell(c);
  EXPECT_EQ(shown().at(0), blue);
  EXPECT_EQ(shown().at(1), green);
  EXPECT_EQ(shown().at(2), red);
  // Six new colours with red 0.0 to 0.5 go into five places: all the older ones leave and then the
  // 0.0 one, so 0.5 is first and 0.1 last.
  for (int i = 0; i < 6; ++i) colour.addUsedColorCell({0.1f * i, 0.5f, 0.5f, 1});
  EXPECT_EQ(shown().size(), 5u);
  EXPECT_EQ(shown().at(0), glm::vec4(0.5f, 0.5f, 0.5f, 1)) << "swatch 0 shows the sixth";
  EXPECT_EQ(shown().at(4), glm::vec4(0.1f, 0.5f, 0.5f, 1)) << "the first is dropped";
}

TEST_F(AssemblerPanels, SevenLoadedColoursLeaveTheLastFive) {
  openCubes({{"0^0^0", "110000"},
             {"1^0^0", "220000"},
             {"2^0^0", "330000"},
             {"3^0^0", "440000"},
             {"4^0^0", "550000"},
             {"5^0^0", "660000"},
             {"6^0^0", "770000"}});
  const auto& used = game::AttributeColor::instance->usedColors();
  // Each part brings its two slots; the shared grey is pushed out and comes back with the sixth.
  const float expected[] = {0x44, 0x55, 0x66, 0x7A, 0x77};
  ASSERT_EQ(used.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(used[i].r, expected[i] / 255.0f, 1e-3f) << i;
  // The stored list runs oldest first and the swatches newest first, so the last entry of one is
  // cell 0 of the other.
  EXPECT_NEAR(game::AttributeColor::instance->usedColorCells()[0]->color.r, 0x77 / 255.0f, 1e-3f)
      << "swatch 0 shows the newest";
}

TEST_F(AssemblerPanels, SlotTwoAndASwatchPaintOnlySlotTwoAndTheBrush) {
  openCubes({{"0^0^0", "FF0000"}, {"2^0^0"}});
  game::AttributeColor& colour = *game::AttributeColor::instance;
  const glm::vec4 slot1Before = part(0)->getColor(1);
  select({slot(0)});
  press("color/part2");
  EXPECT_EQ(find("Canvas/dparts attribute/color/part2")->getComponent<engine::ui::Image>()->color(),
            game::AttributeColor::kChosen);
  // The newest loaded colour is the second cube's 4D545E, which differs from the 7A8085 that slot
  // 2 starts with, so the paint shows.
  click("Canvas/dparts attribute/color/used colors/used color cell");  // swatch 0: the newest
  const glm::vec4 swatch = colour.usedColorCells()[0]->color;
  EXPECT_EQ(part(0)->getColor(2), swatch);
  EXPECT_EQ(part(0)->getColor(1), slot1Before);
  EXPECT_EQ(part(1)->getColor(2), glm::vec4(0x7A / 255.0f, 0x80 / 255.0f, 0x85 / 255.0f, 1.0f))
      << "not selected";
  // selectColors counts from 0 while getColor counts from 1, so index 1 is the brush of slot 2.
  EXPECT_EQ(game::AttributeColor::selectColors[1], swatch);
}

TEST_F(AssemblerPanels, AMaterialCellWithNothingSelectedChangesTheBrush) {
  openThree();
  const auto& cells = game::AttributeColor::instance->materialCells();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[1]->nameText->text(), game::ILang::get("material.emission"));
  // Without a selection the panel stays hidden, and the cell must be on screen for a real click to
  // reach it.
  click("Canvas/selector small arrow");  // the panel by hand, nothing selected
  window.click(testing_support::DesktopWindow::centre(cells[1]->cellObject.get()));
  EXPECT_EQ(game::AttributeColor::selectedShareMaterialStatic->getName(), "emission");
  EXPECT_NE(part(0)->getMaterialName(), "emission");
}

TEST_F(AssemblerPanels, TheColourWheelPicksWhereItIsPressedAndConfirmPaintsAndRemembers) {
  openCubes({{"0^0^0"}});
  select({slot(0)});
  const std::string dialog = "Canvas/color selector";
  EXPECT_TRUE(isAt(dialog, game::AssemblerColorSelector::kHidden));
  press("color/wheel");
  EXPECT_TRUE(isAt(dialog, game::AssemblerColorSelector::kShown));
  frames(1);
  engine::ui::ColorWheel* wheel = find(dialog + "/wheel")->getComponent<engine::ui::ColorWheel>();
  auto* disc = dynamic_cast<engine::ui::RectTransform*>(find(dialog + "/wheel/disc")->transform());
  const engine::Rect r = disc->rect();
  // The rim's right edge is pure red at full value.
  window.click(disc->localToScreen({r.max().x - 2.0f, r.center().y}));
  const glm::vec4 picked = wheel->color();
  EXPECT_NEAR(picked.r, 1.0f, 0.02f);
  EXPECT_LT(picked.g, 0.1f);
  EXPECT_LT(picked.b, 0.1f);
  click(dialog + "/confirm");
  EXPECT_TRUE(isAt(dialog, game::AssemblerColorSelector::kHidden));
  // Compared exactly, because confirm hands on the picked colour itself. The used colours get it
  // as the newest, at the back of the list.
  EXPECT_EQ(part(0)->getColor(1), picked);
  EXPECT_EQ(game::AttributeColor::instance->usedColors().back(), picked);
  press("color/wheel");
  click(dialog + "/cancel");
  EXPECT_TRUE(isAt(dialog, game::AssemblerColorSelector::kHidden));
}

TEST_F(AssemblerPanels, AligningYOnlyRestsThePartsOnTheTargetAndCancelPutsThemBack) {
  openCubes({{"1^0^2"}, {"5^3^7"}});
  select({slot(0)});
  press("transform/align");
  const std::string panel = "Canvas/align panel";
  ASSERT_FALSE(isAt(panel, game::AttributeAlign::kHidden));
  click(panel + "/N min");
  // While the align panel is open, a new selection names the target. The part to be moved is still
  // the one selected when the panel opened.
  select({slot(1)});  // the target
  expectNear(at(slot(0)), {1, 0, 2}, "no axis on: nothing moves");
  click(panel + "/Y");
  // Measured on bounds, since aligning brings faces together and not centres. The target's top is
  // read once and stays valid because the target does not move.
  const float partBottom = game::IUtils::GetBounds(slot(0)).min().y;
  const float targetTop = game::IUtils::GetBounds(slot(1)).max().y;
  EXPECT_NEAR(partBottom, targetTop, 1e-4f) << "bottom on top";
  // The target stands at x = 5 and z = 7, so an axis that was not switched on would show here.
  EXPECT_NEAR(at(slot(0)).x, 1.0f, 1e-4f);
  EXPECT_NEAR(at(slot(0)).z, 2.0f, 1e-4f);
  click(panel + "/T center");  // a re-run starts from the opening positions
  click(panel + "/T max");
  EXPECT_NEAR(game::IUtils::GetBounds(slot(0)).min().y, targetTop, 1e-4f);
  click(panel + "/cancel");
  EXPECT_TRUE(isAt(panel, game::AttributeAlign::kHidden));
  expectNear(at(slot(0)), {1, 0, 2}, "cancel restores");
}

TEST_F(AssemblerPanels, AlignCancelSkipsAGroupUngroupedMeanwhile) {
  openCubes({{"0^0^0"}, {"2^0^0"}, {"5^3^0"}});
  select({slot(0), slot(1)});
  press("selector/group");
  // Kept so that the group can be selected again once the target has been chosen. The pointer is
  // dead after the ungroup and is not used from there on.
  engine::GameObject* group = IRT::Selection->activeObject();
  press("transform/align");
  select({slot(2)});
  click("Canvas/align panel/Y");
  select({group});
  press("selector/ungroup");  // the group object is destroyed
  // Cancel puts back the parts it noted when the panel opened, and the group among them no longer
  // exists. It has to pass over that entry and still hide the panel.
  click("Canvas/align panel/cancel");
  EXPECT_TRUE(isAt("Canvas/align panel", game::AttributeAlign::kHidden));
}

}  // namespace
