// The catalogue palette in the assembler scene through a hidden window: six cards over the
// catalogue, a drawer choosing the part the next press places, a drawer click taking back a
// placing under way, and icons rendered for parts that have none.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/Assembler/AssemblerInput.h"
#include "game/Assembler/DpartCardManager.h"
#include "game/Assembler/IRT.h"
#include "game/Dparts/DpartsManager.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Assembler/AssemblerSceneKit.h"

namespace {

using game::AssemblerInput;
using game::DpartCardManager;

// Fixture for the palette. It finds drawers by their path in the scene and checks which part a
// placing has produced.
class AssemblerPalette : public assembler_test::AssemblerDesk {
 protected:
  // A drawer's object carries the part's catalogue name, not the translated one shown to the
  // player, so these paths do not depend on the language.
  static std::string drawerPath(const std::string& card, const std::string& part) {
    return "Canvas/dparts selector/" + card + " box/viewport/content/" + part;
  }
  DpartCardManager& palette() const { return *assembler().dpartCardManager; }
  glm::vec2 screenOf(glm::vec3 world) const {
    return glm::vec2(find("Main Camera")->getComponent<engine::Camera>()->worldToScreenPoint(world));
  }
  const engine::ui::Image* image(const std::string& path) const {
    return find(path)->getComponent<engine::ui::Image>();
  }
  // Judges by the picture alone, which is not the same as being chosen: at the start a drawer
  // looks chosen while selectDPartStatic is empty.
  bool looksChosen(const std::string& path) const {
    return image(path)->sprite() == engine::ui::Image::loadSprite("builder/drawer-selected");
  }
  // Gives the id only when exactly one part exists. Otherwise the count is folded into a negative
  // number, -100 for none and -102 for two, so a failed comparison also tells how many there were.
  int placedId() const {
    return partCount() == 1 ? assembler().dpartsEngine->getSlot(0)->getId() : -100 - partCount();
  }
};

TEST_F(AssemblerPalette, ItOpensOnGeometryWithTheFirstDrawerShownChosenYetAPressPlacesNothing) {
  open("Assembler");
  EXPECT_EQ(text("Canvas/dparts selector/card name"), game::ILang::get("geometry", "card"));
  EXPECT_TRUE(find("Canvas/dparts selector/geometry box")->activeSelf());
  EXPECT_FALSE(find("Canvas/dparts selector/light box")->activeSelf());
  EXPECT_TRUE(looksChosen(drawerPath("geometry", "cube")));
  // The highlight at the start is only a look. With no part chosen, the click on the scene below
  // has nothing to place.
  EXPECT_FALSE(DpartCardManager::selectDPartStatic);
  window.click(screenOf({1, 0, 2}));
  EXPECT_EQ(partCount(), 0);
}

TEST_F(AssemblerPalette, EachCardListsItsCataloguePartsInCatalogueOrderWithTheirIcons) {
  open("Assembler");
  const game::DpartsManager& catalogue = game::DpartsManager::get();
  // The sizes add up to 96, which is checked against the whole catalogue at the end. A part added
  // to the catalogue therefore needs its card's number changed here.
  const struct {
    const char* card;
    size_t count;
  } cards[] = {{"geometry", 20},  {"light", 4}, {"transmission", 9},
               {"submarine", 24}, {"ship", 25}, {"function", 14}};
  ASSERT_EQ(palette().cardCount, 6);
  for (size_t rank = 0; rank < std::size(cards); ++rank) {
    SCOPED_TRACE(cards[rank].card);
    const game::DpartCard* card = palette().getCard(static_cast<int>(rank));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->getCardName(), cards[rank].card);
    ASSERT_EQ(card->drawerArr.size(), cards[rank].count);
    // Starts below the smallest id, so that the part with id 0 passes the strict comparison.
    int lastId = -1;
    for (const auto& drawer : card->drawerArr) {
      const game::Dpart* part = drawer->getDpart();
      EXPECT_EQ(part->getAttributeCardName(), cards[rank].card);
      // Strictly rising ids prove the order and also rule out a part listed twice in one card.
      EXPECT_GT(part->getId(), lastId) << part->getName();
      lastId = part->getId();
      EXPECT_EQ(drawer->drawername, game::ILang::get(part->getName(), "dpart"));
      EXPECT_TRUE(drawer->isLoadThu) << part->getName() << " has its generated icon";
      EXPECT_EQ(drawer->drawerIconImage->sprite(), part->getIconSprite());
    }
  }
  // Summing over the cards shows that no catalogue part is left out, since each was already found
  // on the card it names.
  int listed = 0;
  for (const auto& card : palette().cardsArr) listed += static_cast<int>(card->drawerArr.size());
  EXPECT_EQ(listed, catalogue.getBlockCount());
}

TEST_F(AssemblerPalette, ADrawerChoosesThePartOneReleasePlacesItAndAnotherCardKeepsTheChoice) {
  open("Assembler");
  click("Canvas/dparts selector/transmission");
  EXPECT_FALSE(find("Canvas/dparts selector/geometry box")->activeSelf());
  click(drawerPath("transmission", "propeller_1"));
  const game::Dpart* propeller = game::DpartsManager::get().getDPartByName("propeller_1");
  // The choice is the catalogue's own entry, compared by address, and not a copy of it.
  EXPECT_EQ(DpartCardManager::selectDPartStatic.get(), propeller);
  EXPECT_EQ(text("Canvas/block inc"), propeller->getBasicInformation());
  EXPECT_TRUE(looksChosen(drawerPath("transmission", "propeller_1")));
  EXPECT_FALSE(looksChosen(drawerPath("geometry", "cube"))) << "the start's highlight moves on";

  click("Canvas/dparts selector/light");
  EXPECT_TRUE(find("Canvas/dparts selector/light box")->activeSelf());
  EXPECT_EQ(DpartCardManager::selectDPartStatic.get(), propeller) << "a card click keeps the chosen part";

  // A click is a press and a release, so it starts and finishes the placing. It also uses up the
  // choice, which is why the second click leaves the count at 1.
  window.click(screenOf({1, 0, 2}));
  EXPECT_EQ(placedId(), propeller->getId());
  EXPECT_FALSE(DpartCardManager::selectDPartStatic) << "one choice places one part";
  window.click(screenOf({-2, 0, 1}));
  EXPECT_EQ(partCount(), 1);
}

TEST_F(AssemblerPalette, ADrawerClickDuringAPlacingTakesThePartBackAndLeavesNoUndoStep) {
  open("Assembler");
  click(drawerPath("geometry", "cube"));
  // The place of the drawer is worked out first, since it serves both for the release and for the
  // later click.
  const glm::vec2 drawer =
      testing_support::DesktopWindow::centre(find(drawerPath("geometry", "cube_chamfer_1")));
  window.press(screenOf({1, 0, 2}));
  ASSERT_TRUE(AssemblerInput::mouseSelectUnplaceDPart);
  window.release(drawer);  // over the UI: the placing goes on
  ASSERT_TRUE(AssemblerInput::mouseSelectUnplaceDPart);
  ASSERT_EQ(partCount(), 1);
  click("Canvas/selector small arrow");  // the part panel folds away from the palette
  ASSERT_TRUE(AssemblerInput::mouseSelectUnplaceDPart);
  // This click does two things: it takes back the cube still hanging on the cursor and chooses the
  // other part. The undo history must look as if the cube had never been started.
  window.click(drawer);
  EXPECT_FALSE(AssemblerInput::mouseSelectUnplaceDPart);
  EXPECT_EQ(partCount(), 0);
  EXPECT_FALSE(game::IRT::Undo->canUndo());
  EXPECT_EQ(DpartCardManager::selectDPartStatic.get(),
            game::DpartsManager::get().getDPartByName("cube_chamfer_1"));
  window.click(screenOf({1, 0, 2}));
  // The next click places the newly chosen part, and placedId also confirms that it is the only
  // one.
  EXPECT_EQ(placedId(), game::DpartsManager::get().getDPartByName("cube_chamfer_1")->getId());
}

TEST_F(AssemblerPalette, APartWithoutAnIconGetsOneUnderTheDataFolderButAModPartNever) {
  open("Assembler");
  game::DpartsManager& catalogue = game::DpartsManager::get();
  game::Dpart* cube = catalogue.getDPartById(0);
  game::Dpart* chamfer = catalogue.getDPartById(16);
  // The catalogue is shared by the whole program, so the icons are kept here to be put back after
  // the trial.
  const auto cubeIcon = cube->iconSprite, chamferIcon = chamfer->iconSprite;
  cube->iconSprite.reset();
  chamfer->iconSprite.reset();
  chamfer->isMod = true;
  // A second palette is built just to see what happens while the two icons are missing; the
  // rendering takes place in its constructor.
  DpartCardManager made(catalogue, *assembler().dpartsEngine);
  // Restored before the first check, because a failing ASSERT leaves the test at once and would
  // pass the changed catalogue on to later tests.
  cube->iconSprite = cubeIcon;
  chamfer->iconSprite = chamferIcon;
  chamfer->isMod = false;

  const std::string icon = DpartCardManager::iconPath("cube");
  // Searching backwards from position 0 can match only at the very start, so this tests that the
  // path begins with the data folder.
  EXPECT_EQ(icon.rfind(game::GamePath::SDPATH, 0), 0u) << "under the data folder: " << icon;
  const auto picture = game::IUtils::loadTexture2DFromSD(icon);
  ASSERT_TRUE(picture);
  // Rendered icons measure 500 by 400, unlike the thumbnails of assemblies.
  EXPECT_EQ(picture->width(), 500);
  EXPECT_EQ(picture->height(), 400);
  const game::DpartDrawer* drawer = made.getCard(0)->getDrawer(0);
  EXPECT_TRUE(drawer->isLoadThu);
  EXPECT_TRUE(drawer->drawerIconImage->sprite());
  // Being a mod part is the only thing that sets the chamfered cube apart here, as both had their
  // icon removed. It gets neither a file nor a loaded picture in its drawer.
  EXPECT_FALSE(std::filesystem::exists(DpartCardManager::iconPath("cube_chamfer_1")));
  EXPECT_FALSE(made.getCard(0)->getDrawer(1)->isLoadThu);
  // The rendered model stays hidden under the pre-shot parent.
  engine::GameObject* model = game::Assembler::preShotParent->transform()->find("cube")->gameObject();
  EXPECT_EQ(model->layer(), game::HIDDEN_DPART_LAYER);
}

}  // namespace
