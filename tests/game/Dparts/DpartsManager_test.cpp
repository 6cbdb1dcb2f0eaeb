/*
 * Pins down the part catalogue, in which ids are positions: the built-in parts hold 0 to 95 and
 * later registrations follow the highest id so far. Look-ups by id or name give a template, which
 * has a name, a card and an icon path but no model, or null if there is none. The built-in checks
 * read the process-wide catalogue, while the test that registers parts works on its own instance,
 * so the count of 96 holds in whatever order the tests run.
 */
#include "game/Dparts/DpartsManager.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/game/Dparts/DpartTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

TEST(DpartsManager, RegistersTheBuiltInSetInTableOrder) {
  DpartsManager& catalogue = DpartsManager::get();
  EXPECT_EQ(catalogue.getBlockCount(), 96);
  struct Row {
    int id;
    const char* name;
    const char* card;
  };
  // Samples from the start, middle and end of the table: an entry inserted or removed anywhere
  // before the last row would shift the ids after it and fail here.
  for (Row row :
       {Row{0, "cube", "geometry"}, Row{1, "ship_front_1_1", "ship"}, Row{37, "propeller_1", "transmission"},
        Row{59, "light_spot_1", "light"}, Row{80, "clinder_cut_1", "geometry"},
        Row{87, "depth_charge_thrower_1", "function"}, Row{95, "airscrew_1", "transmission"}}) {
    Dpart* part = catalogue.getDPartById(row.id);
    ASSERT_NE(part, nullptr) << row.id;
    EXPECT_EQ(part->getName(), row.name);
    EXPECT_EQ(part->getAttributeCardName(), row.card);
    EXPECT_EQ(part->getId(), row.id);
    EXPECT_EQ(part->getDpartObject(), nullptr) << "templates have no model";
    EXPECT_EQ(part->iconTexturePath, std::string("dparts/icon/") + row.name);
  }
  std::map<std::string, int> cards;
  for (int id = 0; id < 96; ++id) ++cards[catalogue.getDPartById(id)->getAttributeCardName()];
  // The six counts add up to 96, so every built-in part belongs to one of these cards.
  EXPECT_EQ(cards, (std::map<std::string, int>{{"geometry", 20},
                                               {"ship", 25},
                                               {"submarine", 24},
                                               {"function", 14},
                                               {"transmission", 9},
                                               {"light", 4}}));
  EXPECT_EQ(catalogue.getDPartById(96), nullptr);
  EXPECT_EQ(catalogue.getDPartById(-1), nullptr);
  EXPECT_EQ(catalogue.getDPartById(100), nullptr);
}

TEST(DpartsManager, LooksUpByNameWithAWarningOnlyForUnknownNames) {
  testing_support::LogCapture log;
  DpartsManager& catalogue = DpartsManager::get();
  EXPECT_EQ(catalogue.getDPartByName("rudder_1")->getId(), 38);
  EXPECT_EQ(catalogue.getDPartByName("null"), nullptr);
  // Must come before the unknown name below, which does log. The name "null" is an accepted way to
  // ask for no part and stays silent.
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(catalogue.getDPartByName("anchor"), nullptr);
  // The word Warning is part of the text; the line itself is looked for at Info level.
  EXPECT_TRUE(log.contains("[Warning]can't find dpart:anchor", engine::LogLevel::Info));
}

TEST(DpartsManager, ModPartsContinueFromNinetySixAndTheCatalogueGrows) {
  DpartsManager catalogue;  // a fresh one, so the process catalogue stays built-in
  auto mod = std::make_shared<ModInfo>(ModInfo{.name = "subs"});
  Dpart* first = catalogue.registerDPart("sail", "ship", mod);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getId(), 96);
  EXPECT_TRUE(first->isMod);
  EXPECT_NE(first->iconTexturePath.find("subs/res/sail.png"), std::string::npos);
  // Thirteen more parts, ids 97 to 109, each named after the id it should get, so x105 must turn
  // up at 105.
  for (int id = 97; id < 110; ++id)
    ASSERT_NE(catalogue.registerDPart("x" + std::to_string(id), "ship", mod), nullptr) << id;
  EXPECT_EQ(catalogue.getBlockCount(), 110);
  EXPECT_EQ(catalogue.getDPartById(105)->getName(), "x105");
  EXPECT_EQ(catalogue.getDPartByName("sail"), first);
  EXPECT_EQ(catalogue.getDPartById(0)->getName(), "cube") << "the built-in ids stay";

  // A template with its own id (a stored mod id) leaves the ids between empty; later ids follow it.
  ASSERT_NE(catalogue.registerDPart(std::make_unique<Dpart>(140, nullptr)), nullptr);
  EXPECT_EQ(catalogue.getDPartById(120), nullptr);
  // The count is the highest id plus one, not the number of templates: 111 are registered, but ids
  // 110 to 139 are empty.
  EXPECT_EQ(catalogue.getBlockCount(), 141);
  EXPECT_EQ(catalogue.registerDPart("next", "ship", mod)->getId(), 141);
  testing_support::LogCapture log;
  // The maximum is itself out of range: a template carrying that id is refused with null and a log
  // line.
  EXPECT_EQ(catalogue.registerDPart(std::make_unique<Dpart>(DpartsManager::MAX_DPARTS_ID, nullptr)), nullptr);
  EXPECT_TRUE(log.contains("outside the catalogue"));
}

}  // namespace
