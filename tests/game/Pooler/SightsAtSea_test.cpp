// The sight road through the sea scene document, by pointer: a tapped periscope's first custom
// button puts the 3D camera at the periscope's eye with the aim mask and back; the panel's cancel
// button leaves the aim view.
#include <gtest/gtest.h>

#include "game/Dparts/RunScripts/AimRS.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/PoolerItemSelector.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/support/SeaPartsKit.h"

namespace {

using game::SubCamera;
using testing_support::partRecord;

class SightsAtSea : public testing_support::PartsAtSea {};

TEST_F(SightsAtSea, ThePeriscopesButtonTogglesTheAimViewFromItsEyeAndCancelLeavesIt) {
  // A deck piece with sub_periscope_1 on top.
  ASSERT_TRUE(
      sea.launch(testing_support::walledHullDesign(32, 12, [](testing_support::PowerGrid&) {}),
                 testing_support::assembly({partRecord(0, 74, {0, 0, 0}), partRecord(1, 62, {0, 3, 0})})));
  frames(3);
  auto* sight = part<game::AimRS>();
  game::PoolerItemSelector* panel = game::PoolerItemSelector::instance.get();
  ASSERT_TRUE(sight && sight->cameraPoint && panel);
  auto* selector = sight->gameObject()->getComponent<game::SelectorRS>();
  tap(selector->boxCollider->bounds().center());
  ASSERT_TRUE(selector->isMainSelecting) << "the tap picked the periscope";
  EXPECT_EQ(panel->custom1ButtonText->text(), game::ILang::get("Watch"));

  SubCamera* camera = SubCamera::instance.get();
  click(panel->custom1ButtonGo.get());
  ASSERT_TRUE(SubCamera::run().isAimMode);
  EXPECT_EQ(camera->transform()->parent(), sight->cameraPoint.get()) << "the view from the eye";
  EXPECT_LT(glm::length(camera->transform()->position() - sight->cameraPoint->position()), 1e-3f);
  EXPECT_TRUE(camera->aimMask && camera->aimMask->activeSelf()) << "the template shows the mask";
  EXPECT_EQ(panel->custom1ButtonText->text(), game::ILang::get("Cancel"));

  click(panel->custom1ButtonGo.get());
  EXPECT_FALSE(SubCamera::run().isAimMode);
  EXPECT_EQ(panel->custom1ButtonText->text(), game::ILang::get("Watch"));

  click(panel->custom1ButtonGo.get());
  ASSERT_TRUE(SubCamera::run().isAimMode);
  click(panel->gameObject()->child(1));  // the panel's cancel button
  EXPECT_FALSE(SubCamera::run().isAimMode);
  EXPECT_FALSE(camera->aimMask->activeSelf());
  EXPECT_NE(camera->transform()->parent(), sight->cameraPoint.get());
}

}  // namespace
