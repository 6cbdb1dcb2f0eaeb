// The sea scene's small panels on a HUD canvas: the value selector on the 2D selection, the
// yes/no bar and the context button lent to 3D tools, and the science panel with its regions.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/Blocks/Machines/Signal/Instruments.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "game/Pooler/Gui/AreaNameView.h"
#include "game/Pooler/Gui/PoolerCustomButton.h"
#include "game/Pooler/Gui/PoolerSVSelector.h"
#include "game/Pooler/Gui/PoolerTureFalseSelector.h"
#include "game/Pooler/Gui/ScientificSelector.h"
#include "game/Pooler/PoolerInput.h"
#include "game/Utils/IConfigBox.h"
#include "game/Utils/IMultValueButton.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Pooler/HudKit.h"
#include "tests/support/BlockTestKit.h"
#include "tests/support/SignalKit.h"

namespace {

using game::SolidBlock;

// A solid with a setting of its own range.
struct RangedBlock : SolidBlock {
  // Writes the starting value straight into the field, without clamping, so a row can begin
  // anywhere in its range.
  RangedBlock(int value, std::array<int, 2> range) : SolidBlock(2, nullptr, {}), range_(range) {
    currentSettingValue = value;
  }
  // 0 does not mean no here: the value selector opens for this block.
  int isCanSettingValue() const override { return 0; }
  // The lowest value comes first and the highest second.
  std::array<int, 2> getSettingValueRank() const override { return range_; }
  // A key rather than the shown text; the panel looks it up among the menu texts.
  std::string getSettingValueName() const override { return "power"; }
  std::array<int, 2> range_;
};

// Any missing link, be it the panel, the child or its text, gives a marker string. The comparison
// then fails with a readable message instead of crashing on a null pointer.
std::string textOf(engine::GameObject* panel, int child) {
  engine::GameObject* c = panel ? panel->child(child) : nullptr;
  auto* t = c ? c->getComponentInChildren<engine::ui::Text>() : nullptr;
  return t ? t->text() : "<no text>";
}

// The fixture loads the panel templates into a HUD canvas and drives the panels through a real
// PoolerInput. Tests select blocks on it and call the button handlers directly, so no pointer or
// window is involved.
class SeaPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    // The templates are in place before the input component is created and the first frame runs.
    // After that frame the input must hold its value selector.
    for (const char* t : {"Prefabs/Pooler/HudInstruments", "Prefabs/Pooler/SVSelector",
                          "Prefabs/Pooler/ScientificSelector", "Prefabs/Pooler/TrueFalseSelector",
                          "Prefabs/Pooler/CustomButton", "Prefabs/UI/ConfigBox", "Prefabs/UI/Toast"})
      hud.add(t);
    input = engine::GameObject::create("input")->addComponent<game::PoolerInput>();
    hud.frames(1);
    ASSERT_TRUE(input->sVSelector);
  }
  // Valid once SetUp has passed its check, as it dereferences the selector.
  game::PoolerSVSelector& values() { return *input->sVSelector; }

  // Declared ahead of the input pointer, which refers to an object of the scene and owns nothing.
  hud_test::HudCanvas hud;
  game::PoolerInput* input = nullptr;
};

// ---- value selector ---------------------------------------------------------------------

TEST_F(SeaPanels, TheValueSelectorStepsWithinTheBlocksRange) {
  // Step indices 0 to 3 stand for steps of 1, 10, 100 and 1000. Thus 95 + 10 = 105 stops at 100,
  // and -5 - 100 = -105 fits its range and stays. The rows at the int limits would overflow if the
  // step were added in plain int before clamping: INT_MAX - 10 + 1000 has no int value.
  struct Case {
    int value;
    std::array<int, 2> range;
    int stepIndex;
    bool up;
    int expected;
  } cases[] = {
      {95, {0, 100}, 1, true, 100},  // + 10 stops at the highest
      {95, {0, 100}, 3, false, 0},   // - 1000 stops at the lowest
      {95, {0, 100}, 0, true, 96},   //
      {-5, {-200, 500}, 2, false, -105},
      {INT_MAX - 10, {0, INT_MAX}, 3, true, INT_MAX},  // no wrap past the int limit
      {INT_MIN + 10, {INT_MIN, 0}, 3, false, INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + (c.up ? " up" : " down") + " index " +
                 std::to_string(c.stepIndex));
    // A fresh block per row, so no value carries over from the row before.
    auto block = std::make_shared<RangedBlock>(c.value, c.range);
    input->select(block, false);
    ASSERT_TRUE(values().isShown());
    // Sets the step directly, so the row doesn't depend on how many times the step button was
    // pressed before.
    values().displayButton->selectValue(c.stepIndex);
    c.up ? values().onUpButtonClick() : values().onDownButtonClick();
    // The block and the panel's text are checked separately, since a step has to change the one
    // and refresh the other.
    EXPECT_EQ(block->getCurrentSettingValue(), c.expected);
    EXPECT_EQ(values().valueText->text(), std::to_string(c.expected));
    EXPECT_EQ(values().nameText->text(), game::ILang::get("power", "menu"));
  }
}

TEST_F(SeaPanels, TheStepButtonCyclesThroughItsFourStepsAndShowsEach) {
  auto block = std::make_shared<RangedBlock>(0, std::array<int, 2>{0, 100000});
  input->select(block, false);
  // The list starts at 10 because the selector begins at index 0, a step of 1, and the first press
  // moves it on to index 1. The fourth press wraps round to 1.
  const int steps[] = {10, 100, 1000, 1};
  for (int press = 0; press < 4; ++press) {
    SCOPED_TRACE(press);
    values().onDisplayButtonClick();
    EXPECT_EQ(values().stepIndex(), (press + 1) % 4);
    // Child 1 of the panel is the step button, and its caption is looked up under display0 to
    // display3.
    EXPECT_EQ(textOf(values().objectTrans.get(), 1),
              game::ILang::get("display" + std::to_string((press + 1) % 4)));
    // Measured as a difference because the value runs on: 0, 10, 110, 1110, 1111. The range up to
    // 100000 keeps clamping out of the picture.
    const int before = block->getCurrentSettingValue();
    values().onUpButtonClick();
    EXPECT_EQ(block->getCurrentSettingValue() - before, steps[press]);
  }
}

TEST_F(SeaPanels, AfterANonSolidSelectionTheValueSelectorKeepsItsTextsAndDoesNothing) {
  auto block = std::make_shared<RangedBlock>(40, std::array<int, 2>{0, 100});
  input->select(block, false);
  // A water block is not a solid, so the selector has nothing to set although it stays on screen.
  auto water = std::make_shared<testing_support::KitWater>(5, nullptr, game::CellObjectId{});
  input->select(water, false);
  EXPECT_TRUE(values().isShown());  // a non-solid leaves the panels as they were
  // Both buttons must do nothing now. The old block keeps its 40 and the step index stays 0, so
  // later presses cannot change a block that is no longer selected.
  values().onUpButtonClick();
  values().onDisplayButtonClick();
  EXPECT_EQ(values().valueText->text(), "40");
  EXPECT_EQ(values().stepIndex(), 0);
  EXPECT_EQ(block->getCurrentSettingValue(), 40);
}

// ---- yes/no bar -------------------------------------------------------------------------

TEST_F(SeaPanels, TheYesNoBarShowsOnlyTheButtonsItWasGivenAndHidesAsAsked) {
  auto* bar = game::PoolerTureFalseSelector::instance.get();
  ASSERT_TRUE(bar);
  EXPECT_FALSE(bar->isShown());
  std::vector<std::string> calls;
  // The returned listener holds a reference to the list and a copy of the text pointer, so it may
  // run only while this test's list exists.
  auto note = [&](const char* what) { return [&calls, what] { calls.push_back(what); }; };

  // The listeners go in the order yes, no, rotate, up, down, followed by the auto-hide flag. The
  // empty rotate listener is what switches its button off.
  bar->show(true, note("yes"), note("no"), {}, note("up"), note("down"), false);
  EXPECT_FALSE(bar->rotateButton->activeSelf());
  EXPECT_TRUE(bar->upButton->activeSelf());
  EXPECT_TRUE(bar->downButton->activeSelf());
  bar->onRotateButtonClick();  // no listener: nothing
  bar->onUpButtonClick();
  bar->onTrueButtonClick();  // autoHide off: the bar stays
  EXPECT_TRUE(bar->isShown());
  EXPECT_EQ(calls, (std::vector<std::string>{"up", "yes"}));

  // A new lending replaces the whole set: the earlier up listener is gone and its button goes with
  // it.
  bar->show(true, {}, note("no"), note("rotate"), {}, {}, true);
  EXPECT_TRUE(bar->rotateButton->activeSelf());
  EXPECT_FALSE(bar->upButton->activeSelf());
  // Auto-hide is on, yet rotate leaves the bar up; yes and no are the answers that close it.
  bar->onRotateButtonClick();
  EXPECT_TRUE(bar->isShown());
  bar->onTrueButtonClick();  // no yes listener; still hides
  EXPECT_FALSE(bar->isShown());
  // Called with no listeners, it brings the bar back with those of the last lending, so the no
  // press below still reaches its listener.
  bar->show(true);  // the listeners stay
  bar->onFalseButtonClick();
  EXPECT_EQ(calls, (std::vector<std::string>{"up", "yes", "rotate", "no"}));
  EXPECT_FALSE(bar->isShown());
}

TEST_F(SeaPanels, AYesListenerMayLendTheBarOutAgain) {
  auto* bar = game::PoolerTureFalseSelector::instance.get();
  int second = 0;
  bar->show(
      true,
      [&] {  // replaces the listener that is running
        // This runs inside the yes press and overwrites the very listener being run, so the bar
        // has to cope with its callback changing under it. The new lending also turns auto-hide
        // off.
        bar->show(
            true, [&] { ++second; }, {}, {}, {}, {}, false);
      },
      {}, {}, {}, {}, true);
  // The first press runs the outer listener, which lends the bar out again; the second runs the
  // inner one, so the count is 1. The bar stays up because the inner lending's auto-hide flag
  // holds, not the outer one's.
  bar->onTrueButtonClick();
  bar->onTrueButtonClick();
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(bar->isShown());
}

// ---- context button ---------------------------------------------------------------------

struct Owner : engine::Component {
  std::vector<std::string> calls;
  // The callbacks capture this component, so they are valid only while it lives. The cancel
  // callback also records whether the button was still up when it ran, which lets tests tell a
  // takeover from a press on cancel.
  void lend(game::PoolerCustomButton& b, const char* text) {
    b.initialized(
        *this, text, [this] { calls.push_back("action"); }, [this] { calls.push_back("delete"); },
        [this, &b] { calls.push_back(b.isShow ? "cancel while shown" : "cancel"); });
    b.show(true);
  }
};

TEST_F(SeaPanels, ANewOwnerCancelsThePreviousOneExactlyOnce) {
  auto* button = game::PoolerCustomButton::instance.get();
  ASSERT_TRUE(button);
  // The button is hidden by moving it to a parked position, so its place is checked here rather
  // than its active state.
  EXPECT_EQ(button->mainTrans->anchoredPosition(), game::PoolerCustomButton::kHidden);
  Owner* a = engine::GameObject::create("parked ship A")->addComponent<Owner>();
  Owner* b = engine::GameObject::create("station B")->addComponent<Owner>();
  a->lend(*button, "Drive");
  EXPECT_EQ(button->mainTrans->anchoredPosition(), game::PoolerCustomButton::kShown);
  EXPECT_EQ(button->button1Text->text(), game::ILang::get("Drive", "menu"));
  b->lend(*button, "Manage");
  // The takeover happens while A's button is still on screen, hence the longer text. A gets
  // neither its action nor its delete callback.
  EXPECT_EQ(a->calls, (std::vector<std::string>{"cancel while shown"}));
  EXPECT_EQ(button->button1Text->text(), game::ILang::get("Manage", "menu"));
  button->onButton1Click();
  button->onDeleteClick();
  EXPECT_TRUE(button->isShow);  // action and delete leave it up
  // The cancel button hides first and calls the owner second, so the owner may lend the button out
  // again from inside its callback without having that undone.
  button->onCancelClick();
  EXPECT_EQ(b->calls, (std::vector<std::string>{"action", "delete", "cancel"}));  // hidden first
  EXPECT_FALSE(button->isShow);
  // B was cancelled by its own button: the next owner does not cancel it again.
  a->lend(*button, "Drive");
  // B still has its three calls, and A still has the single cancel from B's takeover: lending
  // again does not cancel the new owner itself.
  EXPECT_EQ(b->calls.size(), 3u);
  EXPECT_EQ(a->calls.size(), 1u);
}

TEST_F(SeaPanels, AnOwnerThatIsGoneOrLetGoIsNeverCalled) {
  auto* button = game::PoolerCustomButton::instance.get();
  engine::GameObject* gone = engine::GameObject::create("station component");
  Owner* a = gone->addComponent<Owner>();
  // All three callbacks share one counter, so a single zero at the end rules out each of them.
  int cancelled = 0;
  button->initialized(
      *a, "Upgrade", [&] { ++cancelled; }, [&] { ++cancelled; }, [&] { ++cancelled; });
  // The callbacks are still registered at this point, and their owner is gone. Presses and the
  // next takeover must notice that by themselves.
  engine::destroyImmediate(gone);  // without setClickCallNull
  button->onButton1Click();
  button->onDeleteClick();
  Owner* b = engine::GameObject::create("parked ship")->addComponent<Owner>();
  b->lend(*button, "Drive");
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(button->owner(), b);

  // Clears the callbacks while B still exists, so C's takeover has nothing to call and B's list
  // stays empty.
  button->setClickCallNull();  // an owner deleting itself
  button->show(false);
  Owner* c = engine::GameObject::create("station")->addComponent<Owner>();
  c->lend(*button, "Manage");
  EXPECT_TRUE(b->calls.empty());
}

// ---- science panel ----------------------------------------------------------------------

// A region of either kind, with its collected flags.
struct FakeSpot : engine::Component, game::IScienceSpot {
  // The key is what goes into an instrument's record; the shown name goes into the caption and the
  // panel's text.
  std::string key = "vent_1a2b3c", shown = "Hot vent";
  float base = 10;
  // The region itself remembers which instruments have collected from it, by their ids. Tests fill
  // this list to make it refuse.
  std::vector<int> collected;
  std::string GetName() const override { return key; }
  std::string GetLangName() const override { return shown; }
  float getBaseSicPoint() const override { return base; }
  bool getIsCollectedScientific(int id) const override {
    return std::find(collected.begin(), collected.end(), id) != collected.end();
  }
  // The layer argument is dropped; tests read the layer from the instrument's record instead.
  void addCollectedScientificLayered(int id, int) override { collected.push_back(id); }
};

struct FakeArea : engine::Component, game::IScienceArea {
  std::string name = "area 7";
  float points = 10;
  int layer = 2;
  std::vector<int> collected;
  std::string getAreaName() const override { return name; }
  std::string getLangName() const override { return "Trench"; }
  std::string getLayeredName() const override { return "Layer 2"; }
  float getLayeredScientific() const override { return points; }
  int getStayLayered() const override { return layer; }
  bool getIsCollectedScientific(int id) const override {
    return std::find(collected.begin(), collected.end(), id) != collected.end();
  }
  void addCollectedScientificLayered(int id) override { collected.push_back(id); }
};

// Adds a spot, an area and a selected thermometer to the panel fixture. The regions are not
// entered here; tests call the enter and leave methods themselves, in the order they need.
class SciencePanel : public SeaPanels {
 protected:
  void SetUp() override {
    // Comes first because it creates the input and the panels used below.
    SeaPanels::SetUp();
    panel = game::ScientificSelector::instance.get();
    ASSERT_TRUE(panel);
    spot = engine::GameObject::create("spot")->addComponent<FakeSpot>();
    area = engine::GameObject::create("area")->addComponent<FakeArea>();
    grid.put({5, 5}, "thermometer");
    // Shared ownership matters here: the test's reference keeps the thermometer readable even
    // after it has left the grid.
    thermometer = std::dynamic_pointer_cast<game::Thermometer>(grid.engine.getBlockRef({5, 5}));
    ASSERT_TRUE(thermometer);
    input->select(thermometer, false);
    ASSERT_TRUE(panel->isShown());
  }
  std::string caption() const { return game::AreaNameView::instance->text->text(); }

  testing_support::SignalGrid grid;  // the real registry numbers the instruments
  game::ScientificSelector* panel = nullptr;
  FakeSpot* spot = nullptr;
  FakeArea* area = nullptr;
  std::shared_ptr<game::Thermometer> thermometer;
};

TEST_F(SciencePanel, AThermometerCollectingTenPointsOfAnAreaHoldsFifteen) {
  panel->OnAreaEnter(*area);
  panel->onCollectButtonClick();
  // This instrument multiplies what it collects by 1.5: 10 * 1.5 = 15.
  EXPECT_FLOAT_EQ(thermometer->getCollectedScientific(), 15.0f);
  EXPECT_EQ(panel->valueText->text(), "15.0");
  const game::CollectedScientificInfo* record = thermometer->getCollectedScientificInfo();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->name, "area 7");
  // The record keeps the area's own 10 points, not the multiplied 15 that the instrument holds.
  EXPECT_EQ(record->point, 10.0f);
  EXPECT_EQ(record->layered, 2);
  // The area books the instrument's id, and that is what makes it refuse the same instrument next
  // time.
  EXPECT_EQ(area->collected, (std::vector<int>{thermometer->getCollectedScientificId()}));
}

TEST_F(SciencePanel, ASpotWinsOverItsAreaButEitherMayRefuse) {
  const int id = thermometer->getCollectedScientificId();
  // Either region can veto, even though the spot is the one that pays. In the second row the spot
  // is fresh, yet the area's booking alone stops the collection.
  struct Case {
    const char* name;
    bool spotCollected, areaCollected;
    float points;  // the thermometer's afterwards
    const char* record;
  } cases[] = {
      {"fresh: the spot's points, layer 0", false, false, 15.0f, "vent_1a2b3c"},
      {"the area already booked this instrument", false, true, 0.0f, nullptr},
      {"the spot already booked it", true, false, 0.0f, nullptr},
  };
  panel->OnAreaEnter(*area);
  panel->OnSciAreaEnter(*spot);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The points are cleared between rows, or the second row would run into the question about
    // covering points already held.
    thermometer->resetCollectedScientific();
    spot->collected = c.spotCollected ? std::vector<int>{id} : std::vector<int>{};
    area->collected = c.areaCollected ? std::vector<int>{id} : std::vector<int>{};
    // A message left by the row before would otherwise be taken for this row's.
    game::Vornak::IToast::instance->hide();
    panel->onCollectButtonClick();
    EXPECT_FLOAT_EQ(thermometer->getCollectedScientific(), c.points);
    const game::CollectedScientificInfo* record = thermometer->getCollectedScientificInfo();
    EXPECT_EQ(record != nullptr, c.record != nullptr);
    if (record && c.record) {
      // Spot and area both offer 10 points, so the total of 15 cannot tell which was used; the
      // recorded name and the layer of 0 can.
      EXPECT_EQ(record->name, c.record);
      EXPECT_EQ(record->layered, 0);
    }
    // A refusal must tell the player, and a collection must not, so the message is expected
    // exactly where no record is.
    EXPECT_EQ(game::Vornak::IToast::instance->isShown(), c.record == nullptr);
    if (!c.record) EXPECT_EQ(game::Vornak::IToast::instance->showTime, 50);
  }
}

TEST_F(SciencePanel, PointsAlreadyHeldAreCoveredOnlyAfterAYes) {
  panel->OnAreaEnter(*area);
  panel->onCollectButtonClick();
  ASSERT_FLOAT_EQ(thermometer->getCollectedScientific(), 15.0f);
  // With its booking cleared the area accepts the thermometer again, so the 15 points it holds are
  // the one thing left to ask about.
  area->collected.clear();
  area->points = 40;
  auto* box = game::Vornak::IConfigBox::instance.get();
  ASSERT_TRUE(box);
  panel->onCollectButtonClick();
  ASSERT_TRUE(box->isShown());
  EXPECT_EQ(box->nameText->text(), game::ILang::get(game::ScientificSelector::kCoverKey, "menu"));
  // After a no, the points stay and the area books nothing, so the same collection can be tried
  // again.
  box->onNoButtonClick();
  EXPECT_FLOAT_EQ(thermometer->getCollectedScientific(), 15.0f);
  EXPECT_TRUE(area->collected.empty());
  panel->onCollectButtonClick();
  box->onYesButtonClick();
  // The new points replace the old ones: 40 * 1.5 = 60, not 15 + 60 = 75.
  EXPECT_FLOAT_EQ(thermometer->getCollectedScientific(), 60.0f);
  EXPECT_EQ(panel->valueText->text(), "60.0");
}

TEST_F(SciencePanel, OutsideEveryRegionCollectingDoesNothing) {
  // With no region entered there is neither a refusal to report nor anything to cover, so both the
  // message and the question stay away.
  panel->onCollectButtonClick();
  EXPECT_EQ(thermometer->getCollectedScientific(), 0.0f);
  EXPECT_FALSE(game::Vornak::IToast::instance->isShown());
  EXPECT_FALSE(game::Vornak::IConfigBox::instance->isShown());
}

TEST_F(SciencePanel, TheCaptionAndTheTextsFollowTheRegionsEnteredAndLeft) {
  panel->OnAreaEnter(*area);
  EXPECT_EQ(caption(), "Trench Layer 2");
  // A spot takes over the texts while the area is still entered, and has no layer, so the layer
  // text is emptied.
  panel->OnSciAreaEnter(*spot);
  EXPECT_EQ(caption(), "Hot vent");
  EXPECT_EQ(panel->nameText->text(), "Hot vent");
  EXPECT_EQ(panel->layeredText1->text(), "");
  // The area was kept underneath, so leaving the spot brings its texts back without entering it a
  // second time.
  panel->OnSciAreaLeave(*spot);  // still inside the area
  EXPECT_EQ(caption(), "Trench Layer 2");
  EXPECT_EQ(panel->nameText->text(), "Trench");
  EXPECT_EQ(panel->layeredText1->text(), "Layer 2");
  panel->OnAreaLeave(*area);
  EXPECT_EQ(caption(), "");
  EXPECT_EQ(panel->nameText->text(), "");
}

TEST_F(SciencePanel, ARegionWhoseObjectIsGoneReadsAsNone) {
  panel->OnAreaEnter(*area);
  // The area goes without a leave call, so the panel has to find out for itself that its object no
  // longer exists.
  engine::destroyImmediate(area->gameObject());
  EXPECT_EQ(panel->stayArea(), nullptr);
  panel->onCollectButtonClick();
  EXPECT_EQ(thermometer->getCollectedScientific(), 0.0f);
}

TEST_F(SciencePanel, AnInstrumentThatLeftTheGridTakesNoPoints) {
  panel->OnAreaEnter(*area);
  grid.put({5, 5}, "air");  // the thermometer is gone from the grid; the panel still names it
  // The block carries its own mark for having been removed, while the shared pointers still hold
  // it. Being alive is therefore no proof that it is still part of the ship.
  ASSERT_TRUE(thermometer->isNeedDelete());
  panel->onCollectButtonClick();
  EXPECT_EQ(thermometer->getCollectedScientific(), 0.0f);
  // The area must not book the id either, or it would have used up its points on an instrument
  // that got none.
  EXPECT_TRUE(area->collected.empty());
}

TEST_F(SciencePanel, SelectingABlockThatCannotCollectHidesThePanelButKeepsItsBlock) {
  input->select(std::make_shared<RangedBlock>(1, std::array<int, 2>{0, 5}), false);
  EXPECT_FALSE(panel->isShown());
  EXPECT_TRUE(values().isShown());
  // Hiding the panel and forgetting its block are separate things; the last instrument that could
  // collect stays in place.
  EXPECT_EQ(panel->selectBlock(), thermometer);
  panel->OnAreaEnter(*area);
  panel->onCollectButtonClick();  // still the thermometer's
  EXPECT_FLOAT_EQ(thermometer->getCollectedScientific(), 15.0f);
}

}  // namespace
