// The bind and value panels: their steps and what each block type remembers.
#include <gtest/gtest.h>

#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "game/Builder/BindSelector.h"
#include "game/Builder/BuilderSetting.h"
#include "game/Builder/RotateSelector.h"
#include "game/Builder/SVSelector.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Builder/BuilderSceneFixture.h"

namespace {

using builder_test::BuilderScene;
using builder_test::kSteel;
using game::BindId;
using game::SolidBlock;

constexpr int kPressurizer = 53;  // bindings Custom1, Custom2; value 0-50000, default step 2

// Gives null for an empty cell or a block that is not a SolidBlock. The tests use the result
// without a check, so call it only on cells where a solid block was just put.
SolidBlock* solidAt(BuilderScene& s, game::IPoint at) {
  return dynamic_cast<SolidBlock*>(s.grid().getBlock(at));
}

TEST(BuilderPanels, SelectingShowsOnlyThePanelsTheBlockTakes) {
  BuilderScene s;
  // put returns the block now in the grid, so the panels are asked about a placed block and not
  // the registry's prototype.
  s.builder->setSelectBlock(s.put(kPressurizer, {50, 50}));
  EXPECT_TRUE(s.builder->bindSelector->isShown());
  EXPECT_TRUE(s.builder->sVSelector->isShown());
  EXPECT_TRUE(s.builder->rotateSelector->isShown());
  s.builder->setSelectBlock(s.put(kSteel, {52, 50}));
  EXPECT_FALSE(s.builder->bindSelector->isShown());
  EXPECT_FALSE(s.builder->sVSelector->isShown());
  // A null block clears the selection, and the rotate panel goes with it.
  s.builder->setSelectBlock(nullptr);
  EXPECT_FALSE(s.builder->rotateSelector->isShown());
}

TEST(BuilderPanels, BindButtonCyclesThroughTheAllowedBindingsThenNone) {
  BuilderScene s;
  game::BindSelector& bind = *s.builder->bindSelector;
  s.builder->setSelectBlock(s.put(kPressurizer, {50, 50}));
  // A new pressurizer starts at None, so the first click gives Custom1. The fourth click shows
  // that None leads back to the start of the cycle.
  const int expected[] = {BindId::Custom1, BindId::Custom2, BindId::None, BindId::Custom1};
  for (int want : expected) {
    bind.onClick();
    EXPECT_EQ(solidAt(s, {50, 50})->getCurrentBindId(), want);
    EXPECT_EQ(bind.label(), game::ILang::get("bind" + std::to_string(want)));
  }
  // The next one of the type starts with the binding last chosen.
  EXPECT_EQ(solidAt(s, {50, 50})->getCurrentBindId(), BindId::Custom1);
  // Placing the second block goes through onBlockCreate without selecting it, so its binding can
  // only come from what the first block's clicks left behind.
  EXPECT_EQ(s.put(kPressurizer, {60, 50}) == nullptr, false);
  EXPECT_EQ(solidAt(s, {60, 50})->getCurrentBindId(), BindId::Custom1);
  // Both blocks are of one type and share one remembered entry, so the count stays at 1.
  EXPECT_EQ(bind.arrStack, 1);
}

TEST(BuilderPanels, ValueStepsStopAtTheRangeAndAreRemembered) {
  BuilderScene s;
  game::SVSelector& sv = *s.builder->sVSelector;
  EXPECT_EQ(s.put(kPressurizer, {50, 50}) != nullptr, true);
  EXPECT_EQ(sv.getDisplayValue(), 2) << "a new type starts at its own step";
  s.builder->setSelectBlock(solidAt(s, {50, 50}));
  // Five below the top of the range, so a step of 10 would overshoot to 50005 and has to stop at
  // 50000.
  solidAt(s, {50, 50})->setSettingValue(49995);
  sv.onDisplayButtonClick();  // 1000
  sv.onDisplayButtonClick();  // wraps to 1
  sv.onDisplayButtonClick();  // 10
  // getDisplayValue is the position of the step in its list, not its size: from 2 the clicks go to
  // 3, then 0, then 1, which is the step of 10. The sums below depend on this, hence the ASSERT.
  ASSERT_EQ(sv.getDisplayValue(), 1);
  sv.onUpButtonClick();
  EXPECT_EQ(solidAt(s, {50, 50})->getCurrentSettingValue(), 50000);
  EXPECT_EQ(sv.valueLabel(), "50000");
  sv.onDownButtonClick();
  EXPECT_EQ(solidAt(s, {50, 50})->getCurrentSettingValue(), 49990);
  // The new block takes the value last set, 49990. The selection stays on the block at {50, 50},
  // which the next down click still changes.
  s.put(kPressurizer, {60, 50});
  EXPECT_EQ(solidAt(s, {60, 50})->getCurrentSettingValue(), 49990);
  EXPECT_EQ(sv.getDisplayValue(), 1);
  // At the lower end 3 - 10 would be -7, and the value stops at 0.
  solidAt(s, {50, 50})->setSettingValue(3);
  sv.onDownButtonClick();
  EXPECT_EQ(solidAt(s, {50, 50})->getCurrentSettingValue(), 0);
}

TEST(BuilderPanels, MemoryStartsEmptyOnEveryVisit) {
  {
    // The inner scope matters: the first scene's destructor has to run before the second scene is
    // built, since the remembered binding must not outlive its scene.
    BuilderScene s;
    s.builder->setSelectBlock(s.put(kPressurizer, {50, 50}));
    s.builder->bindSelector->onClick();
  }
  BuilderScene s;
  s.put(kPressurizer, {50, 50});
  EXPECT_EQ(solidAt(s, {50, 50})->getCurrentBindId(), BindId::None);
}

}  // namespace

namespace {

TEST(BuilderSetting, EachSwitchFlipsItsSettingAndSavesIt) {
  using game::BuilderSetting;
  for (BuilderSetting::Switch sw :
       {BuilderSetting::Ai, BuilderSetting::Career, BuilderSetting::Channel100, BuilderSetting::Music}) {
    BuilderScene s;
    const bool before = BuilderSetting::value(sw);
    s.builder->builderSetting->onSwitchClick(sw);
    EXPECT_EQ(BuilderSetting::value(sw), !before) << sw;
    // Reading the settings back from disk replaces the values in memory, so the next check fails
    // if the click did not save.
    game::GameSetting::load();
    EXPECT_EQ(BuilderSetting::value(sw), !before) << "saved " << sw;
    // Only the career switch needs a return to the main menu. The others must leave the toast
    // strip empty.
    EXPECT_EQ(s.toast(),
              sw == BuilderSetting::Career
                  ? game::ILang::get("Return to the main menu and enter it again before it takes effect.")
                  : "");
    // Clicks back to the old value. Of the settings, resetStatics restores only isCareer, so the
    // others would carry over into later tests.
    s.builder->builderSetting->onSwitchClick(sw);
  }
}

}  // namespace
