// The sharing roads by the pointer through the real scenes: from the menu to the shared ships,
// a download that the builder's load list then offers, and the builder's Share to the upload.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Builder/Builder.h"
#include "game/Builder/LoadDrawer.h"
#include "game/Builder/LoadSelector.h"
#include "game/Builder/ShipUploader.h"
#include "game/GamePath.h"
#include "game/ShipDownload/SDDetailPage.h"
#include "game/Utils/IUtils.h"
#include "tests/game/ShipDownload/SDKit.h"

namespace {

using sd_test::SharingRoad;

TEST(SharingRoads, FromTheMenuAShipIsDownloadedThatTheBuilderThenOffers) {
  SharingRoad road;
  // The first title holds a slash on purpose: the detail page must show it unchanged, while the
  // saved design needs a name that works as a file name.
  road.services.sharing.setReply(
      "/ship/list",
      sd_test::listReply(1, {sd_test::shipJson(4, "Road/Ship", "2002"), sd_test::shipJson(5, "B")}));
  road.services.sharing.setReply("/ship/download",
                                 {200, sd_test::base64Of(sd_test::designText()), "text/plain"});
  ASSERT_TRUE(road.load("Menu"));
  road.settle();  // the stock ships
  ASSERT_TRUE(road.shown(menu_test::mainButton("shipsDownloadButton").c_str()));
  road.click(menu_test::mainButton("shipsDownloadButton").c_str());
  ASSERT_EQ(road.scene(), "ShipDownload");
  road.settle();
  ASSERT_TRUE(road.shown("Canvas/list/row 0"));
  // Rows count from 0, so two ships fill rows 0 and 1 and row 2 is the first hidden one.
  EXPECT_FALSE(road.shown("Canvas/list/row 2"));

  road.click("Canvas/list/row 0");
  road.settle();
  ASSERT_TRUE(game::SDDetailPage::instance->isShown());
  EXPECT_EQ(road.find("Canvas/detail page/title")->getComponent<engine::ui::Text>()->text(), "Road/Ship");
  road.click("Canvas/detail page/download");
  road.settle();
  EXPECT_EQ(road.toastText(), game::SDDetailPage::kDownloaded);
  road.click("Canvas/detail page/back");
  EXPECT_FALSE(game::SDDetailPage::instance->isShown());

  road.click("Canvas/back");
  ASSERT_EQ(road.scene(), "Menu");
  road.click(menu_test::mainButton("startGameButton").c_str());
  // Thirty frames of 0.02 seconds let 0.6 seconds of game time pass after the start button, before
  // the blueprint button is pressed.
  road.rt.runFrames(30, 0.02f);
  road.click(menu_test::gameButton("blueprintButton").c_str());
  ASSERT_EQ(road.scene(), "Builder");
  road.click("Canvas/bander/load");
  // The names are read from the drawers that the load press has just filled, so the check covers
  // what the player is offered and not merely a file on disk.
  std::vector<std::string> listed;
  for (const auto& d : game::Builder::instance->loadSelector->drawers()) listed.push_back(d->getSubName());
  // The slash of the title became an underscore, so the download is listed as Road_Ship.
  EXPECT_NE(std::find(listed.begin(), listed.end(), "Road_Ship"), listed.end());
}

TEST(SharingRoads, TheBuilderSharesItsDesignThroughTheUploadPanel) {
  SharingRoad road;
  ASSERT_TRUE(road.load("Builder"));
  game::Builder* builder = game::Builder::instance.get();
  const game::Block* steel = builder->blocksManager->getBlockByName("steel");
  // Places steel at (95, 95), (96, 95) and (97, 95). The coordinate is given both to the engine
  // that makes the block and to the builder that is told of it, and the two must agree.
  for (int x = 0; x < 3; ++x)
    builder->onBlockCreate(*builder->blocksEngine->createBlock({95 + x, 95}, *steel, false), {95 + x, 95});
  builder->setNameFieldText("Road Sub");
  road.click("Canvas/bander/menu");
  ASSERT_TRUE(road.shown("Canvas/menu/Share"));
  road.click("Canvas/menu/Share");
  game::ShipUploader* uploader = game::ShipUploader::instance.get();
  ASSERT_TRUE(uploader->isShown());
  // Pressing Share carries the builder's name field over as the title, so the upload below goes
  // out without typing anything into the panel.
  EXPECT_EQ(uploader->titleInput->text(), "Road Sub");
  EXPECT_FALSE(uploader->isAssembler);
  EXPECT_NE(uploader->cover->sprite(), uploader->nullSprite) << "the thumbnail is the cover";
  road.click("Canvas/upload panel/upload");
  road.settle();
  const auto sent = road.sent("/ship/upload");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].field("title"), "Road Sub");
  EXPECT_EQ(sent[0].field("is_assembler"), "0");
  // The design is read from the cache file the upload was made from, as plain text in which the
  // count can be searched; it must be 3 for the three steel blocks.
  const std::string design = *game::IUtils::readFromTxt(game::GamePath::cacheFolder + "upload.cache.ship");
  EXPECT_NE(design.find("\"count\":3"), std::string::npos) << design;
  EXPECT_EQ(road.alertText(), "上传成功");
  EXPECT_FALSE(uploader->isShown());
}

TEST(SharingRoads, TheAssemblerSharesItsAssembly) {
  SharingRoad road;
  ASSERT_TRUE(road.load("Assembler"));
  road.click("Canvas/bander/menu");
  ASSERT_TRUE(road.shown("Canvas/menu/Share"));
  road.click("Canvas/menu/Share");
  game::ShipUploader* uploader = game::ShipUploader::instance.get();
  ASSERT_TRUE(uploader->isShown());
  // Sharing from this scene sets the flag that the builder leaves false, and with it the choice of
  // file and the is_assembler field.
  EXPECT_TRUE(uploader->isAssembler);
  road.click("Canvas/upload panel/upload");
  road.settle();
  ASSERT_EQ(road.sent("/ship/upload").size(), 1u);
  EXPECT_EQ(road.sent("/ship/upload")[0].field("is_assembler"), "1");
  // The request must carry the exact bytes of the assembly cache file in base64, so the expected
  // value is built from the file itself.
  EXPECT_EQ(road.sent("/ship/upload")[0].field("ship_data"),
            sd_test::base64Of(sd_test::bytesOf(game::GamePath::cacheFolder + "upload.cache.ass")));
}

}  // namespace
