// Taps on placed stations and components at sea, through the real sea scene: the context
// button, editing a placed component with the pointer and the yes/no bar, deleting with the
// question, and what the default and main stations refuse.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/effects/Outline.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/Career/Place3DItem.h"
#include "game/Pooler/Career/Station.h"
#include "game/Pooler/Career/StationComponent.h"
#include "game/Pooler/Gui/PoolerCustomButton.h"
#include "game/Pooler/Gui/PoolerStationMenu.h"
#include "game/Pooler/Gui/StationUpgrade.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Stations/StationsManager.h"
#include "game/Utils/IConfigBox.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Pooler/SeaExitKit.h"

namespace {

using game::Modify3DItem;
using game::Place3DItem;
using game::PoolerCustomButton;
using game::Station;
using game::StationComponent;
using game::StationUpgrade;
using pooler_test::SeaDocument;

// The yes/no bar serves both tools: kYes confirms the first placing of an item as well as a later
// edit of it.
constexpr const char* kYes = "Canvas/true false selector/yes";
constexpr const char* kNo = "Canvas/true false selector/no";
constexpr const char* kRotate = "Canvas/true false selector/rotate";
constexpr const char* kUp = "Canvas/true false selector/up";
constexpr const char* kModify = "Canvas/custom button/action";
constexpr const char* kDelete = "Canvas/custom button/delete";
// The island's top is 0.5 above the sea; the build view looks at it from the docked start.
constexpr glm::vec3 kIslandSpot{35, 0.5f, -30};

// This follows the main station of the moment, so a caller that needs the default station must
// keep the pointer before another one is made main.
Station* home() { return Station::run().mainStation.get(); }

engine::GameObject* runtimeGen(SeaDocument& s) { return s.find(Station::kRuntimeGen); }

// Finds a tool that still waits for its answer among the direct children of the runtime root. One
// with isPlace set, or already being destroyed, is passed over, so null after an answer means the
// tool has closed.
template <class Tool>
Tool* openTool(SeaDocument& s) {
  engine::GameObject* root = runtimeGen(s);
  for (int i = 0; root && i < root->childCount(); ++i)
    if (auto* t = root->child(i)->getComponent<Tool>(); t && !t->isPlace && !t->isDestroying()) return t;
  return nullptr;
}

// A press and a release of the mouse at a screen point, one frame each.
void tap(SeaDocument& s, glm::vec2 at) {
  // Both frames use the same point, so the release cannot be taken for a drag.
  for (bool down : {true, false})
    s.rt.runFrames(1, 0.02f, [&](int, engine::Input& in) {
      in.setMousePosition(at);
      in.setMouseButton(0, down);
    });
}

// The point holds only for the camera's present view, so it must be worked out again after the
// submarine or the camera moves. The depth is dropped.
glm::vec2 onScreen(glm::vec3 world) {
  return glm::vec2(game::SubCamera::instance->camera3D->worldToScreenPoint(world));
}

// The station panel's first component type (a warehouse), built for free and placed by
// pointer on the island; the component once its place is confirmed.
StationComponent* buildWarehouse(SeaDocument& s) {
  // The order matters: the panel opens first, then a cell is chosen, then Build acts on that
  // choice. The tool is looked up only after two frames.
  game::PoolerStationMenu::instance->onUpgradeStationButtonClick();
  StationUpgrade& panel = *StationUpgrade::instance;
  panel.upgradeScrollView->setCellActivity(1);
  panel.onBuildButtonClick();
  s.rt.runFrames(2, 0.02f);
  Place3DItem* tool = openTool<Place3DItem>(s);
  if (!tool) return nullptr;
  // A handle is kept instead of a pointer because the object could be destroyed in the frames
  // below; it then reads as null.
  engine::Handle<StationComponent> component(tool->gameObject()->getComponent<StationComponent>());
  tap(s, onScreen(kIslandSpot));
  s.click(kYes);
  s.rt.runFrames(2, 0.02f);
  // Placed: the tool is gone and the component is its station's.
  StationComponent* c = component.get();
  return c && !c->gameObject()->getComponent<Place3DItem>() && c->station.get() ? c : nullptr;
}

// The submarine is put south of the island facing it, and the 3D view made the main view, so
// the camera behind the submarine looks at what stands on the island.
void lookAtTheIsland(SeaDocument& s) {
  // The submarine stands at z -80 with no turn and the spot is at z -30, so 50 units lie between
  // them on the same x.
  game::MainSubmarine::instance->placeAt({kIslandSpot.x, 0.3f, -80}, {0, 0, 0});
  game::PoolerUI::instance->changeActivieCamera(2);
  // These frames let the camera come to rest behind the submarine before screen points are
  // computed from it.
  s.rt.runFrames(20, 0.02f);
}

// The walk begins at the object itself, so the root counts as being under itself. A null object
// gives false, which lets the result of tapHit be passed in unchecked.
bool isUnder(const engine::GameObject* o, const engine::Transform* root) {
  for (const engine::Transform* t = o ? o->transform() : nullptr; t; t = t->parent())
    if (t == root) return true;
  return false;
}

// The object the 3D tap ray meets at a screen point, null when none.
engine::GameObject* tapHit(glm::vec2 at) {
  const engine::Ray ray = game::SubCamera::instance->camera3D->screenPointToRay(at);
  engine::RaycastHit hit;
  if (!engine::PhysicsWorld::current()->raycast(ray.origin, ray.direction, &hit, 100, 256)) return nullptr;
  return hit.collider.get() ? hit.collider->gameObject() : nullptr;
}

// A new station placed on the island through the pause menu's tool, its place confirmed.
Station* placeStation(SeaDocument& s, glm::vec3 at) {
  game::PoolerStationMenu::instance->placeStation({});
  s.rt.runFrames(1, 0.02f);
  Place3DItem* tool = openTool<Place3DItem>(s);
  if (!tool) return nullptr;
  engine::Handle<Station> made(tool->gameObject()->getComponent<Station>());
  // The position is set directly, without the pointer, and must be in place before the
  // confirmation ends the tool.
  tool->transform()->setPosition(at);
  tool->onTrueButtonClick();
  s.rt.runFrames(2, 0.02f);
  return made.get();
}

// An absent panel or label reads as an empty string, so a comparison fails instead of crashing.
std::string contextText() {
  PoolerCustomButton* panel = PoolerCustomButton::instance.get();
  return panel && panel->button1Text ? panel->button1Text->text() : std::string();
}

// One component goes through both rounds. The first keeps its edit, so the second starts from the
// moved pose: if the turn was 0 at first, the second round starts at 30, reaches 60 and must come
// back to 30 on cancel.
TEST(StationTap, APlacedComponentIsTappedEditedByPointerAndConfirmedOrCancelled) {
  SeaDocument s;
  s.rt.runFrames(30, 0.02f);
  StationComponent* made = buildWarehouse(s);
  ASSERT_TRUE(made);
  engine::Handle<StationComponent> component(made);
  Station* owner = component->station.get();
  ASSERT_EQ(owner, home());

  struct Round {
    const char* why;
    const char* answer;  // the yes/no bar's button that ends the edit
    bool kept;           // the new pose stays
  } rounds[] = {{"confirmed", kYes, true}, {"cancelled", kNo, false}};
  for (const Round& r : rounds) {
    SCOPED_TRACE(r.why);
    lookAtTheIsland(s);
    // The pose is read inside the loop because the confirmed round has changed it.
    const glm::vec3 before = component->transform()->position();
    const float turnBefore = component->transform()->eulerAngles().y;
    // The aim is 2.5 above the component's origin, at its body and not at the ground around its
    // foot.
    const glm::vec2 at = onScreen(before + glm::vec3(0, 2.5f, 0));
    // The ray is checked before the tap, so a missed shape is told apart from a tap that was
    // ignored.
    ASSERT_TRUE(isUnder(tapHit(at), component->transform())) << "the tap ray meets the component's shape";
    tap(s, at);
    PoolerCustomButton* panel = PoolerCustomButton::instance.get();
    ASSERT_TRUE(panel->isShow);
    EXPECT_EQ(panel->owner(), component.get());
    EXPECT_EQ(contextText(), game::ILang::get("Modify"));
    EXPECT_TRUE(component->isOutlineShown());

    s.click(kModify);
    s.rt.runFrames(2, 0.02f);
    EXPECT_FALSE(panel->isShow) << "the context button closes while the component is edited";
    EXPECT_FALSE(component->isOutlineShown());
    ASSERT_TRUE(openTool<Modify3DItem>(s));
    EXPECT_TRUE(game::SubCamera::run().isBuildStationMode);

    // Dragged across the island by the pointer, then turned twice and raised once through
    // the bar. The view holds still under the drag, so the component lands where the pointer
    // pointed.
    const glm::vec3 target = before + glm::vec3(-4, 0, -3);
    // Both points are projected before the pointer moves.
    const glm::vec2 from = onScreen(before), drag = onScreen(target);
    for (int step = 0; step < 4; ++step)
      s.rt.runFrames(1, 0.02f, [&](int, engine::Input& in) {
        // Step 0 presses on the component, steps 1 and 2 hold the button at the target, and step 3
        // releases there.
        in.setMousePosition(step == 0 ? from : drag);
        in.setMouseButton(0, step < 3);
      });
    // Only x and z are compared with the target. The height the drag left is read here and becomes
    // the base for the raise below.
    const glm::vec3 dragged = component->transform()->position();
    EXPECT_NEAR(dragged.x, target.x, 0.2f);
    EXPECT_NEAR(dragged.z, target.z, 0.2f);
    s.click(kRotate);
    s.click(kRotate);
    s.click(kUp);
    // One click turns by 15 degrees, so two make 30; one click on up adds 0.1 to the height.
    EXPECT_NEAR(component->transform()->eulerAngles().y, turnBefore + 30.0f, 1e-3f);
    EXPECT_NEAR(component->transform()->position().y, dragged.y + 0.1f, 1e-4f);

    s.click(r.answer);
    s.rt.runFrames(2, 0.02f);
    EXPECT_FALSE(openTool<Modify3DItem>(s));
    EXPECT_FALSE(game::SubCamera::run().isBuildStationMode);
    const glm::vec3 after = component->transform()->position();
    if (r.kept) {
      EXPECT_NEAR(glm::distance(after, dragged + glm::vec3(0, 0.1f, 0)), 0.0f, 1e-4f);
      EXPECT_NEAR(component->transform()->eulerAngles().y, turnBefore + 30.0f, 1e-3f);
    } else {
      // Cancel must undo the drag, both turns and the raise together, not just the last step.
      EXPECT_NEAR(glm::distance(after, before), 0.0f, 1e-4f);
      EXPECT_NEAR(component->transform()->eulerAngles().y, turnBefore, 1e-3f);
    }
    // What the save writes is where it stands now.
    EXPECT_NEAR(glm::distance(component->onSave().pos, after), 0.0f, 1e-4f);
  }
}

using game::StationTapTarget;
using game::Vornak::IConfigBox;

// Looks at the target's own object, so a tool open on another station does not count. All tools on
// it are checked because a closing one may still be there beside a new one.
bool hasOpenModify(engine::Component* c) {
  for (Modify3DItem* t : c->gameObject()->getComponents<Modify3DItem>())
    if (!t->isPlace && !t->isDestroying()) return true;
  return false;
}

// Each row presses Modify and then Delete on one target and expects either a toast or the tool or
// question. No row goes through with an edit or a deletion, so the rows can share one world.
TEST(StationTap, WhatTheDefaultAndMainStationsAndAnOpenToolRefuse) {
  SeaDocument s;
  s.rt.runFrames(30, 0.02f);
  Station* placed = placeStation(s, kIslandSpot);
  ASSERT_TRUE(placed);
  engine::Handle<Station> other(placed);
  Station* first = home();
  // The rows depend on these roles: the first station is the default one, and the placed station
  // does not start as the main one.
  ASSERT_TRUE(first && first->isDefaultExit && !other->isMainStation());
  StationComponent* wharf = first->stationComponents.at(0).get();
  ASSERT_TRUE(wharf && wharf->isDefaultExit);

  struct Row {
    const char* why;
    // The target is a function so that it is read afresh from its handle; after a deletion it
    // would give null, which the check at the end of the row would catch.
    std::function<engine::Component*()> target;
    std::function<void()> before, after;
    const char* modify;  // the toast; null: the editing tool opens
    const char* remove;  // the toast; null: the question is asked
  } rows[] = {
      {"the default station",
       [&] { return first; },
       {},
       {},
       StationTapTarget::kDefaultNotEditedKey,
       StationTapTarget::kDefaultNotDeletedKey},
      {"a default component",
       [&] { return wharf; },
       {},
       {},
       StationTapTarget::kDefaultNotEditedKey,
       StationTapTarget::kDefaultNotDeletedKey},
      {"a placed station", [&] { return other.get(); }, {}, {}, nullptr, nullptr},
      {"a placed station that is main", [&] { return other.get(); }, [&] { other->setMainStation(true); },
       [&] { first->setMainStation(true); }, nullptr, StationTapTarget::kMainNotDeletedKey},
      {"a placed station while a new one is being placed", [&] { return other.get(); },
       [&] {
         // This leaves a placing tool open during the row. Editing another station is then
         // refused, while deleting still gets as far as its question.
         game::PoolerStationMenu::instance->placeStation({});
         s.rt.runFrames(1, 0.02f);
       },
       [&] {
         // Cancelling drops the half-placed station, so it does not add to the count at the end.
         openTool<Place3DItem>(s)->onFalseButtonClick();
         s.rt.runFrames(2, 0.02f);
       },
       StationTapTarget::kToolOpenKey, nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    if (r.before) r.before();
    engine::Component* target = r.target();
    // A cast across from Component: both the station and its component are also tap targets.
    auto* tapped = dynamic_cast<StationTapTarget*>(target);
    ASSERT_TRUE(tapped);
    tapped->onPoolerClick();
    s.inFrame([&] { tapped->onButton1Click(); });
    if (r.modify) {
      EXPECT_EQ(s.toast(), game::ILang::get(r.modify));
      EXPECT_FALSE(hasOpenModify(target));
    } else {
      ASSERT_TRUE(hasOpenModify(target));
      // The edit is cancelled and the target tapped again, because opening the tool closes the
      // context panel that Delete belongs to.
      s.click(kNo);
      s.rt.runFrames(2, 0.02f);
      EXPECT_FALSE(hasOpenModify(target));
      tapped->onPoolerClick();
    }
    s.inFrame([&] { tapped->onDeleteClick(); });
    IConfigBox* box = IConfigBox::instance.get();
    if (r.remove) {
      EXPECT_EQ(s.toast(), game::ILang::get(r.remove));
      EXPECT_FALSE(box->isShown());
    } else {
      ASSERT_TRUE(box->isShown());
      EXPECT_EQ(box->nameText->text(), game::ILang::get(StationTapTarget::kDeleteQuestionKey));
      // The question is answered no, so the same station can serve the later rows.
      s.inFrame([&] { box->onNoButtonClick(); });
    }
    s.rt.runFrames(2, 0.02f);
    EXPECT_TRUE(r.target()) << "nothing was deleted";
    PoolerCustomButton::instance->onCancelClick();
    // The hook runs last in the row and gives the main role back to the first station, or closes
    // the extra tool, before the next row begins.
    if (r.after) r.after();
  }
  // The default station and the placed one remain.
  EXPECT_EQ(Station::run().stations.size(), 2u);
}

// Two warehouses stand on a placed station. One is deleted alone, then the station is deleted with
// the other still on it, and the saved file is read back to show that only the home station was
// written.
TEST(StationTap, AConfirmedDeleteTakesAComponentOrAStationWithItsComponents) {
  SeaDocument s;
  s.rt.runFrames(30, 0.02f);
  engine::Handle<Station> placed(placeStation(s, kIslandSpot));
  ASSERT_TRUE(placed.get());
  const game::ComponentInfo& type = *game::StationsManager::getInstance().get(1);
  // Builds a component without the pointer. It gets its row's values through initialized and then
  // joins the station in OnPlaceFinish, and it is this last call that adds its room to the store.
  const auto addComponent = [&] {
    StationComponent* c = type.instanceComponet();
    c->initialized(type);
    c->OnPlaceFinish(*placed);
    return engine::Handle<StationComponent>(c);
  };
  engine::Handle<StationComponent> kept = addComponent(), gone = addComponent();
  s.rt.runFrames(1, 0.02f);
  // The station's own room without its two warehouses; after one deletion the capacity must be
  // this plus one warehouse.
  const int baseSoild = placed->canStoreSoild - 2 * type.canStoreSoild;
  // A full store: deleting a warehouse leaves it over its capacity.
  const game::BlocksManager& registry = *s.pooler()->blocksManager;
  int soild = 1;
  while (soild < registry.getIdStack() && !registry.getCanStoreInSoild(soild)) ++soild;
  // Filling the store to the brim makes the loss of room visible: the cargo stays while the
  // capacity falls below it.
  placed->addCargos(soild, placed->canStoreSoild);
  const int held = placed->getStoreSoildCount();

  // The tap sets the panel's target, Delete asks the question and Yes answers it, each needing the
  // one before. The two frames let the destruction finish before the handles are read.
  const auto deleteByTap = [&](StationTapTarget& t) {
    t.onPoolerClick();
    s.inFrame([&] { t.onDeleteClick(); });
    s.inFrame([] { IConfigBox::instance->onYesButtonClick(); });
    s.rt.runFrames(2, 0.02f);
  };
  deleteByTap(*gone);
  EXPECT_FALSE(gone.get());
  ASSERT_TRUE(kept.get());
  EXPECT_EQ(placed->stationComponents.size(), 1u);
  EXPECT_EQ(placed->canStoreSoild, baseSoild + type.canStoreSoild);
  EXPECT_EQ(placed->getStoreSoildCount(), held) << "nothing is returned and nothing is lost";
  EXPECT_GT(placed->getStoreSoildCount(), placed->canStoreSoild);
  EXPECT_FALSE(PoolerCustomButton::instance->isShow);
  // The panel must let go of its owner, or it would still point at a destroyed component.
  EXPECT_EQ(PoolerCustomButton::instance->owner(), nullptr);

  deleteByTap(*placed);
  EXPECT_FALSE(placed.get());
  EXPECT_FALSE(kept.get()) << "the station's components go with it";
  ASSERT_EQ(Station::run().stations.size(), 1u);
  Station::saveStations();
  // Reading the file back shows that the deleted station is gone from the save and not just from
  // the scene.
  const auto file = game::ISecretLoad::loadStationsFile();
  ASSERT_TRUE(file);
  ASSERT_EQ(file->stations.size(), 1u);
  EXPECT_EQ(file->stations[0].id, home()->id);
}

// A whole station can be turned and raised but not dragged, which is what sets its tool apart from
// a component's.
TEST(StationTap, AStationIsTurnedAndRaisedWhereItStandsAndCancelPutsItBack) {
  SeaDocument s;
  s.rt.runFrames(30, 0.02f);
  engine::Handle<Station> placed(placeStation(s, kIslandSpot));
  ASSERT_TRUE(placed.get());
  placed->onPoolerClick();
  s.click(kModify);
  s.rt.runFrames(2, 0.02f);
  Modify3DItem* tool = openTool<Modify3DItem>(s);
  ASSERT_TRUE(tool);
  EXPECT_FALSE(tool->isCanMove);
  EXPECT_EQ(tool->station.get(), placed.get());
  // The pose is taken with the tool already open and nothing changed yet, so it serves as the mark
  // for both the ignored drag and the cancel.
  const glm::vec3 pos = placed->transform()->position(), rot = placed->transform()->eulerAngles();

  // A drag leaves it where it stands.
  const glm::vec2 from = onScreen(pos), to = onScreen(pos + glm::vec3(-4, 0, -3));
  for (int step = 0; step < 4; ++step)
    s.rt.runFrames(1, 0.02f, [&](int, engine::Input& in) {
      // The same press, hold and release as for a component, this time with no effect expected.
      in.setMousePosition(step == 0 ? from : to);
      in.setMouseButton(0, step < 3);
    });
  EXPECT_NEAR(glm::distance(placed->transform()->position(), pos), 0.0f, 1e-5f);
  s.click(kRotate);
  s.click(kUp);
  // One click each: 15 degrees and 0.1 of height, counted from the pose before the drag.
  EXPECT_NEAR(placed->transform()->eulerAngles().y, rot.y + 15.0f, 1e-3f);
  EXPECT_NEAR(placed->transform()->position().y, pos.y + 0.1f, 1e-5f);

  s.click(kNo);
  s.rt.runFrames(2, 0.02f);
  EXPECT_FALSE(openTool<Modify3DItem>(s));
  EXPECT_NEAR(glm::distance(placed->transform()->position(), pos), 0.0f, 1e-5f);
  EXPECT_NEAR(placed->transform()->eulerAngles().y, rot.y, 1e-3f);
}

}  // namespace
