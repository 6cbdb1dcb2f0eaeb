// The sea scene document with the default assembly: a scripted tap in a 3D view on the
// submarine's propeller chooses it through the part panel, and the panel's custom button stops it.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/Dparts/RunScripts/AssemblerForceArrow.h"
#include "game/Dparts/RunScripts/PropellerRS.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/GamePath.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerItemSelector.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "game/World.h"
#include "tests/game/Pooler/SeaSceneFixture.h"
#include "tests/support/TempDir.h"

namespace {

using game::PoolerItemSelector;

TEST(PartPanelScene, ATapOnThePropellerInThe3DViewChoosesItAndItsButtonStopsIt) {
  // Declared outside the inner block so that it outlives the runtime, which is destroyed at the
  // end of that block.
  pooler_test::SceneDocumentData data;
  {
    engine::Runtime rt;
    engine::PhysicsWorld::install(rt);
    pooler_test::SeaScene::registerOnce(rt);
    // The ship file has to be written before loadScene, so that the design is there when the scene
    // starts up.
    game::IUtils::write2txt(game::GamePath::shipsFolder + "Last Ship.ship",
                            pooler_test::boxDesign(92, 96, 16, 8));
    ASSERT_TRUE(engine::SceneManager::get().loadScene("pooler"));
    rt.runFrames(3, 0.02f);
    ASSERT_TRUE(game::Pooler::instance && game::Pooler::instance->isSetUp());
    PoolerItemSelector* panel = PoolerItemSelector::instance.get();
    ASSERT_TRUE(panel);
    // The panel starts hidden, so its being shown later is the work of the tap.
    EXPECT_FALSE(panel->isShow);

    ASSERT_TRUE(game::AssemblerForceArrow::propellers && !game::AssemblerForceArrow::propellers->empty());
    game::PropellerRS* propeller = game::AssemblerForceArrow::propellers->front().get();
    // The propeller must start open, or finding it stopped at the end would prove nothing.
    ASSERT_TRUE(propeller && propeller->isOpen);
    game::SelectorRS* selector = propeller->gameObject()->getComponent<game::SelectorRS>();
    ASSERT_TRUE(selector && selector->boxCollider);
    const glm::vec3 target = selector->boxCollider->bounds().center();

    // The sea's own 3D camera, full screen, moved to look at the propeller from outside the hull.
    ASSERT_TRUE(game::SubCamera::instance);
    engine::Camera* camera = game::SubCamera::instance->camera3D.get();
    ASSERT_TRUE(camera);
    EXPECT_EQ(panel->Camera3DWorld.get(), camera) << "parts are picked through the 3D view";
    ASSERT_TRUE(game::PoolerUI::instance);
    game::PoolerUI::instance->changeActivieCamera(2);
    const glm::vec3 body = game::MainSubmarine::instance->transform()->position();
    // The direction from the body to the propeller is flattened to the horizontal, so the camera
    // stands off sideways. An offset of (3, 1, 4) becomes (0.6, 0, 0.8) and puts the camera (2.4,
    // 0.5, 3.2) from the target. If the propeller is straight above or below the body, nothing is
    // left to normalize, and -x is used instead.
    glm::vec3 out = target - body;
    out.y = 0;
    out = glm::length(out) > 1e-3f ? glm::normalize(out) : glm::vec3(-1, 0, 0);
    camera->transform()->setPosition(target + out * 4.0f + glm::vec3(0, 0.5f, 0));
    camera->transform()->lookAt(target);
    rt.runFrames(1, 0.02f);  // the physics queries see the poses of a step

    // The conversion to vec2 drops the depth and keeps the pixel position for the pointer.
    const glm::vec2 at(camera->worldToScreenPoint(target));
    // The first frame moves the pointer there with the button up, so the second is a fresh press
    // at that spot and the third, releasing without movement, completes a tap.
    for (bool down : {false, true, false})
      rt.runFrames(1, 0.02f, [&](int, engine::Input& in) {
        in.setMousePosition(at);
        in.setMouseButton(0, down);
      });
    EXPECT_EQ(game::SelectorRS::run().mainSelectorRS.get(), selector);
    EXPECT_TRUE(selector->isMainSelecting);
    EXPECT_TRUE(panel->isShow);
    ASSERT_TRUE(panel->custom1ButtonGo && panel->custom1ButtonGo->activeSelf());
    EXPECT_EQ(panel->custom1ButtonText->text(), game::ILang::get(selector->custom1ButtonName));

    // The click handler is invoked directly, so this step doesn't depend on where the button lies
    // on the screen.
    panel->custom1ButtonGo->getComponent<engine::ui::Button>()->onClick.invoke();
    EXPECT_FALSE(propeller->isOpen);
    // The label now offers the opposite action, as the propeller is stopped.
    EXPECT_EQ(panel->custom1ButtonText->text(), game::ILang::get("Open"));
    // Cancelling must both drop the part's selection and hide the panel.
    panel->onCancelButtonClick();
    EXPECT_FALSE(selector->isSelecting);
    EXPECT_FALSE(panel->isShow);
    // Quitting inside the block ends the scene while the document data still exists.
    rt.quit();
  }
}

}  // namespace
