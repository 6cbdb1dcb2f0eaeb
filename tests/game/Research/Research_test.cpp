// The research screen through its scene document and the mouse: the tree's layout, what a fresh
// or stored career unlocks, buying (science, the record, the registry, the builder's palette)
// and the order of the two writes.
#include "game/Research/Research.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/platform/AtomicFile.h"
#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Builder/Builder.h"
#include "game/Builder/CardManager.h"
#include "game/ModManager/ModBlock.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Research/ResearchPictures.h"
#include "game/Utils/IToast.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Menu/MenuKit.h"

namespace {

using game::BlocksManager;
using game::ISecretLoad;
using game::Research;
using game::ResearchPoint;

// The screen open over a career holding `science` and, when given, the record text.
struct ResearchRoad : menu_test::MenuRoad {
  // Everything is stored before load(), because the unlocked nodes are worked out from the record
  // as the screen opens. Passing no record leaves no record file at all, which is a different
  // start from a record holding just "start". The load is checked with EXPECT because gtest's
  // ASSERT macros return from the function and can't be used in a constructor.
  explicit ResearchRoad(float science = 0.0f, std::optional<std::string> record = std::nullopt) {
    ISecretLoad::reset();
    ISecretLoad::init();
    ISecretLoad::setScientific(science);
    if (record) ISecretLoad::saveWithCreateMd5(ISecretLoad::researchNamePath, *record);
    EXPECT_TRUE(load(Research::kSceneName));
  }
  // The rename hook is global to the process and a test's hook may capture its locals by
  // reference, so it is cleared here even when the test has already cleared it. The reset keeps
  // this career out of the next test, and out of the next case where a loop builds one road per
  // case.
  ~ResearchRoad() {
    engine::platform::setBeforeRenameHook({});
    ISecretLoad::reset();
  }
  Research& research() const { return *Research::instance.get(); }
  ResearchPoint& node(const char* name) const {
    ResearchPoint* p = research().findPoint(name);
    EXPECT_TRUE(p) << name;
    return *p;
  }
  void tapNode(const char* name) { click(("Canvas/tree/" + std::string(name)).c_str()); }
  void buy(const char* name) {
    tapNode(name);
    click("Canvas/information/research");
  }
  // Reads the file instead of the screen's state, so a test sees what a later visit would find. A
  // missing file gives nullopt, which is how the tests state that no purchase was ever recorded.
  static std::optional<std::string> record() {
    return ISecretLoad::isFileExit(ISecretLoad::researchNamePath)
               ? ISecretLoad::readWithVerifyMd5(ISecretLoad::researchNamePath)
               : std::nullopt;
  }
  // The science the store holds on disk.
  static float storedScience() {
    // Goes to the file because ISecretLoad::m_scientific is the balance in memory; the tests
    // compare both to catch one changing without the other. The fallback of -1 can't be mistaken
    // for a balance, as every test starts from zero or more.
    std::optional<std::string> text = ISecretLoad::readWithVerifyMd5(ISecretLoad::sciAndDiaNamePath);
    return text ? nlohmann::json::parse(*text).value("scientific_key", -1.0f) : -1.0f;
  }
  // Judges the button by its picture alone. The picture follows the tree, not the price: with 4.99
  // science and a node costing 5 this is still true.
  bool buttonCanBuy() const {
    return research().informationResearchButtonImage->sprite() == research().researchButtonSprite1;
  }
  // The text counts only while the toast exists and is shown, so one that has already been hidden
  // is not reported.
  std::string toast() const {
    game::Vornak::IToast* t = game::Vornak::IToast::instance.get();
    return t && t->isShown() && t->toastText ? t->toastText->text() : "";
  }
};

// Positions and scales are compared exactly, without tolerance. A column is 100 wide, so x gives
// the depth below the root: smeltingPreliminary at x 300 is two steps from smallShips at 100.
TEST(Research, NodesStandWhereTheLayoutRulePutsThemWithTheirConnectors) {
  ResearchRoad r;
  const std::pair<const char*, glm::vec2> cells[] = {
      {"smallShips", {100, 0}},
      {"miningTechnology", {200, 128}},
      {"powerGenerationTechnology", {200, 0}},
      {"primarySubmersible", {200, -128}},
      {"smeltingPreliminary", {300, 128}},
      {"shipFoundation", {300, -64}},
      {"deepExploration", {300, -192}},
      {"motorPreliminary", {300, 0}},
      {"refinementPreliminary", {400, 192}},
      {"materialScience", {400, 64}},
      {"advancedMachinery", {500, 256}},
      {"highTemperatureSmelting", {600, 320}},
      {"centrifugalTechnology", {700, 320}},
      {"electrolysisTechnology", {600, 192}},
      {"smeltingAutomationTechnology", {500, 128}},
      {"UltraAbyssExploration", {400, -128}},
      {"circuitPreliminary", {500, 64}},
      {"largeMotor", {400, -64}},
      {"advancedShipTechnology", {500, -64}},
      {"deepSeaVoyage", {400, -256}},
      {"heightCircuitTechnology", {600, 64}},
      {"advancedCircuitTechnology", {700, 128}},
      {"sensorTechnology", {700, 0}},
      {"nuclearEnergy", {800, 0}},
      {"armedTechnology", {700, 192}},
      {"detectionTechnology", {800, 192}},
  };
  // Must stop the test on a mismatch, since the loop indexes both lists with the same i. The order
  // matters too: the points are expected in the order of this table.
  ASSERT_EQ(r.research().researchPoints.size(), std::size(cells));
  for (size_t i = 0; i < std::size(cells); ++i) {
    const ResearchPoint& p = *r.research().researchPoints[i];
    EXPECT_EQ(p.name, cells[i].first);
    EXPECT_EQ(p.rectTransform->anchoredPosition(), cells[i].second) << p.name;
  }
  // Connectors: the picture by the parent's number of children, mirrored below the first child.
  const struct {
    const char* name;
    // Index of the unlocked picture in lineSprites; the locked one follows it. The starts are
    // therefore even: 0 for one of two children, 2 for a middle or only child, 4 for an outer one
    // of three.
    int sprite;
    // Offset from the node's own cell: 16 to the left, and 6 up when upright or 6 down when
    // mirrored. So (200, 128) gives (184, 134), and (200, -128) gives (184, -134).
    glm::vec2 at;
    // A negative y is the mirroring. Its size is 1 for children of a parent with three, and 0.5339
    // otherwise.
    glm::vec3 scale;
  } lines[] = {
      {"miningTechnology", 4, {184, 134}, {0.5339f, 1, 0.5339f}},           // outer of three
      {"powerGenerationTechnology", 2, {184, -6}, {0.5339f, -1, 0.5339f}},  // middle of three
      {"primarySubmersible", 4, {184, -134}, {0.5339f, -1, 0.5339f}},       // outer of three, below
      {"shipFoundation", 0, {284, -58}, {0.5339f, 0.5339f, 0.5339f}},       // upper of two
      {"deepExploration", 0, {284, -198}, {0.5339f, -0.5339f, 0.5339f}},    // lower of two
      {"motorPreliminary", 2, {284, 6}, {0.5339f, 0.5339f, 0.5339f}},       // only child
  };
  for (const auto& l : lines) {
    const ResearchPoint& p = r.node(l.name);
    EXPECT_EQ(p.lineStartSprite, l.sprite) << l.name;
    EXPECT_EQ(p.lineRectTransform->anchoredPosition(), l.at) << l.name;
    EXPECT_EQ(p.lineRectTransform->localScale(), l.scale) << l.name;
    EXPECT_TRUE(p.lineRectTransform->gameObject()->activeSelf()) << l.name;
  }
  // The root has no parent to be joined to, so its connector is switched off.
  EXPECT_FALSE(r.node("smallShips").lineRectTransform->gameObject()->activeSelf());
}

// The 100 science is there so that locked nodes are held back by the tree and not by an empty
// purse.
TEST(Research, AFreshCareerUnlocksOnlyTheRootAndOpensOnIt) {
  ResearchRoad r(100.0f);
  // The root's direct children. The root itself is not in the set: canUnlock() is false for a node
  // that is already unlocked.
  const std::set<std::string> buyable = {"miningTechnology", "powerGenerationTechnology",
                                         "primarySubmersible"};
  const ResearchPoint& root = r.node("smallShips");
  for (const auto& p : r.research().researchPoints) {
    EXPECT_EQ(p->isUnlock, p.get() == &root) << p->name;
    EXPECT_EQ(p->canUnlock(), buyable.contains(p->name)) << p->name;
    // 0 picks the unlocked picture and 1 the locked one, both for the cell and, added to
    // lineStartSprite, for the connector. A locked miningTechnology uses line sprite 4 + 1 = 5.
    const size_t look = p->isUnlock ? 0 : 1;
    EXPECT_EQ(p->cellImage->sprite(), r.research().sprites().cellSprites[look]) << p->name;
    if (p.get() != &root)
      EXPECT_EQ(p->lineImage->sprite(), r.research().sprites().lineSprites[p->lineStartSprite + look])
          << p->name;
  }
  EXPECT_EQ(r.research().selectingResearchPoint, &root);
  EXPECT_FALSE(r.buttonCanBuy());
  EXPECT_EQ(r.research().InformationPointsNameText->text(), game::ILang::get("smallShips", "research"));
  EXPECT_EQ(r.research().informationResearchButtonValueText->text(), "0");
}

// The boundary case of the price check: a balance equal to the cost is enough, 5 - 5 = 0.
TEST(Research, BuyingMiningWithExactlyItsCostLeavesNothingAndWritesTheRecord) {
  ResearchRoad r(5.0f);
  r.tapNode("miningTechnology");
  EXPECT_TRUE(r.buttonCanBuy());
  EXPECT_EQ(r.research().informationResearchButtonValueText->text(), "5");
  // Checked before the purchase, so that the same question answered with true below can only be
  // the purchase's doing.
  EXPECT_FALSE(BlocksManager::instance->getIsUnlock(86));
  r.click("Canvas/information/research");
  // The first purchase also writes out the root's blocks: "start", then 67 to 16 for smallShips,
  // then 86, 75, 85 for the bought node. Ids are appended in the node's own order, and its first
  // one is what identifies the node later.
  EXPECT_EQ(r.record(), "start,67,65,66,76,8,16,86,75,85");
  EXPECT_EQ(ISecretLoad::m_scientific, 0.0f);
  EXPECT_EQ(r.storedScience(), 0.0f);
  // The balance is shown with one decimal, while the price on the button has none.
  EXPECT_EQ(r.find("Canvas/information/science/count")->getComponent<engine::ui::Text>()->text(), "0.0");
  EXPECT_TRUE(r.node("miningTechnology").isUnlock);
  EXPECT_FALSE(r.buttonCanBuy());
  EXPECT_EQ(r.node("miningTechnology").cellImage->sprite(), r.research().sprites().cellSprites[0]);
  // The registry of the process knows at once; its children can now be bought.
  for (int id : {86, 75, 85}) EXPECT_TRUE(BlocksManager::instance->getIsUnlock(id)) << id;
  EXPECT_TRUE(r.node("smeltingPreliminary").canUnlock());
}

TEST(Research, NotEnoughScienceOrALockedParentBuysNothing) {
  const struct {
    float science;
    const char* node;
    bool toast, unlocked, canBuy;
  } cases[] = {
      {4.99f, "miningTechnology", true, false, true},         // the look says whether the tree allows it
      {1000.0f, "smeltingPreliminary", false, false, false},  // its parent is still locked
      {1000.0f, "smallShips", false, true, false},            // unlocked from the start
  };
  for (const auto& c : cases) {
    // A new road for each case, so that neither the balance nor a purchase carries over to the
    // next one.
    ResearchRoad r(c.science);
    r.buy(c.node);
    EXPECT_EQ(r.node(c.node).isUnlock, c.unlocked) << c.node;
    EXPECT_EQ(r.record(), std::nullopt) << c.node;
    EXPECT_EQ(ISecretLoad::m_scientific, c.science) << c.node;
    // The balance goes through JSON text and back and is compared without tolerance, so even 4.99
    // has to return as the same float.
    EXPECT_EQ(r.storedScience(), c.science) << c.node;
    // Only a lack of science is announced. A locked parent or a node already owned is refused
    // silently.
    EXPECT_EQ(r.toast(), c.toast ? game::ILang::get(Research::kInsufficientKey) : "") << c.node;
    EXPECT_EQ(r.buttonCanBuy(), c.canBuy) << c.node;
  }
}

// The record holds block ids, not node names, so a node has to be recognised by one of its blocks.
TEST(Research, ANodeIsUnlockedOnTheNextVisitWhenTheRecordHoldsItsFirstBlock) {
  const struct {
    const char* record;
    bool mining;
  } cases[] = {
      {"start,67,65,66,76,8,16,86,75,85", true},
      {"start,86", true},
      {"start,75,85", false},  // its other blocks do not name the node
      {"start", false},
  };
  for (const auto& c : cases) {
    ResearchRoad r(0.0f, c.record);
    EXPECT_EQ(r.node("miningTechnology").isUnlock, c.mining) << c.record;
    // The root does not depend on the record: it is unlocked even when the text is just "start"
    // and lists none of its blocks.
    EXPECT_TRUE(r.node("smallShips").isUnlock) << c.record;
    EXPECT_FALSE(r.node("powerGenerationTechnology").isUnlock) << c.record;
  }
}

// The cases go from 10 rows to 1 and then to 11 on the same screen, so rows left over from a
// longer list must be emptied. Nothing is bought here: locked nodes show their blocks too.
TEST(Research, TheBlockListShowsOneRowPerBlockAndATapShowsThatBlock) {
  ResearchRoad r;
  const struct {
    const char* node;
    size_t rows;
    int last;  // id of the last listed block
  } cases[] = {
      {"circuitPreliminary", 10, 32},
      {"motorPreliminary", 1, 87},
      {"centrifugalTechnology", 11, 171},  // leadPowder can be researched
  };
  for (const auto& c : cases) {
    r.tapNode(c.node);
    // The list is as tall as its filled rows, 31 each: 310 for ten blocks, 31 for one, 341 for
    // eleven.
    EXPECT_EQ(r.research().informationRectTransform->sizeDelta().y, 31.0f * c.rows) << c.node;
    // Walks all the drawers, including those beyond the list. These stay in the array with no
    // block, a transparent icon and no name.
    for (size_t k = 0; k < r.research().drawersArray.size(); ++k) {
      const game::ResearchDrawer& d = *r.research().drawersArray[k];
      EXPECT_EQ(d.getBlock() != nullptr, k < c.rows) << c.node << " row " << k;
      EXPECT_EQ(d.iconImage->color().a, k < c.rows ? 1.0f : 0.0f) << c.node << " row " << k;
      EXPECT_EQ(d.drawerName->text().empty(), k >= c.rows) << c.node << " row " << k;
    }
    EXPECT_EQ(r.research().drawersArray[c.rows - 1]->getBlock()->getId(), c.last) << c.node;
  }
  // This node has a single block, so the first drawer is the only filled one and the tap must show
  // block 87.
  r.tapNode("motorPreliminary");
  r.click("Canvas/information/blocks/research drawer");
  const game::Block* motor = BlocksManager::instance->getBlockById(87);
  EXPECT_EQ(r.research().blockInformationText->text(), motor->getBasicInformation());
  EXPECT_EQ(r.research().drawersArray[0]->drawerName->text(), motor->getLangName());
}

// The science is taken on disk before the node is recorded: a crash between the two writes
// loses the science, never gives the node away; a write that fails gives the science back.
TEST(Research, TheScienceIsWrittenBeforeTheRecordAndAFailedRecordRefunds) {
  ResearchRoad r(12.0f);
  // Stays empty if the record's write is never attempted, so the comparison with 7 below then
  // fails.
  std::optional<float> scienceWhenRecording;
  // The hook runs when the temporary file is ready but has not yet replaced the real one;
  // returning false stops the replacement.
  engine::platform::setBeforeRenameHook([&](const std::filesystem::path& tmp) {
    // Other files pass, so both the payment and the later refund really reach the disk.
    if (tmp.filename().string().find("research_name") == std::string::npos) return true;
    scienceWhenRecording = ResearchRoad::storedScience();
    return false;  // the record never lands, as if the game died here
  });
  r.buy("primarySubmersible");
  // The node costs 5, so 12 - 5 = 7 was already on disk when the record was about to land. With
  // the writes swapped, this would still read 12.
  EXPECT_EQ(scienceWhenRecording, 7.0f);
  engine::platform::setBeforeRenameHook({});
  EXPECT_EQ(r.record(), std::nullopt);
  EXPECT_FALSE(r.node("primarySubmersible").isUnlock);
  EXPECT_EQ(ISecretLoad::m_scientific, 12.0f);
  // The refund has to be written as well; giving it back only in memory would leave 7 here and
  // lose the science at the next start.
  EXPECT_EQ(r.storedScience(), 12.0f);
  EXPECT_EQ(r.toast(), game::ILang::get(Research::kSaveFailedKey));
  EXPECT_FALSE(BlocksManager::instance->getIsUnlock(84));
  // The next try goes through.
  r.click("Canvas/information/research");
  // The failed node is still selected, so pressing the button again is enough. It is charged once:
  // 12 - 5 = 7, not 2.
  EXPECT_EQ(r.record(), "start,67,65,66,76,8,16,10,48,2,84");
  EXPECT_EQ(r.storedScience(), 7.0f);
}

TEST(Research, AFailedScienceWriteBuysNothing) {
  ResearchRoad r(12.0f);
  engine::platform::setBeforeRenameHook([](const std::filesystem::path& tmp) {
    // Only the science file is refused. Had the purchase gone on to the record, that write would
    // have landed and the check for no record would fail.
    return tmp.filename().string().find("sci_name") == std::string::npos;
  });
  r.buy("primarySubmersible");
  engine::platform::setBeforeRenameHook({});
  EXPECT_EQ(r.record(), std::nullopt);
  EXPECT_FALSE(r.node("primarySubmersible").isUnlock);
  EXPECT_EQ(ISecretLoad::m_scientific, 12.0f);
  EXPECT_EQ(r.storedScience(), 12.0f);
}

TEST(Research, EveryNodeNamesRealBlocksEachInOneNodeWithANameInEveryLanguage) {
  ResearchRoad r;
  std::set<int> seen;
  ASSERT_EQ(Research::tree().size(), r.research().researchPoints.size());
  for (size_t i = 0; i < Research::tree().size(); ++i) {
    const ResearchPoint& p = *r.research().researchPoints[i];
    // Blocks are looked up by name and an unknown name adds nothing, so a misspelt one shows up as
    // a shorter list than the tree's.
    EXPECT_EQ(p.unlockBlocks.size(), Research::tree()[i].blocks.size())
        << p.name << ": a name found no block";
    // Each block needs a drawer of its own, so a longer list could not be shown in full.
    EXPECT_LE(p.unlockBlocks.size(), static_cast<size_t>(Research::MAX_Drawer_COUNT)) << p.name;
    // The set spans all nodes, and insert() reports false for an id seen before. A block shared by
    // two nodes would make the record ambiguous, as a node is recognised by its first block's id.
    for (const game::Block* b : p.unlockBlocks) EXPECT_TRUE(seen.insert(b->getId()).second) << b->getName();
    for (const char* lang : {"ENG", "de", "zh_CHS"}) {
      const std::string path =
          std::string(testing_support::sourceDir()) + "/resources/Lang/" + lang + "/research.txt";
      // An unreadable file counts as an empty table, so the failure names the node and the
      // language instead of stopping in the parser.
      const auto table = nlohmann::json::parse(game::IUtils::readFromTxt(path).value_or("{}"));
      EXPECT_TRUE(table.contains(p.name)) << p.name << " has no " << lang << " name";
    }
  }
}

// Menu -> Research (buy a node) -> Back -> Menu, by the mouse; the builder's career palette
// then lists the node's blocks.
TEST(Research, TheRoadFromTheMenuBuysANodeWhoseBlocksTheBuilderThenOffers) {
  // Uses the plain menu road because the research screen has to be reached by clicks here. That
  // leaves preparing the career, and resetting it at the end, to the test itself.
  menu_test::MenuRoad road;
  ISecretLoad::reset();
  ISecretLoad::init();
  ISecretLoad::setScientific(20.0f);
  game::GameSetting::isCareer = true;
  game::GameSetting::save();
  ASSERT_TRUE(road.load("Menu"));
  // A type a mod registered at start-up outlives the visit.
  game::BlocksManager& registry = game::BlocksManager::get();
  auto spec = std::make_shared<game::ModBlockSpec>();
  spec->modName = "m";
  spec->type.blockName = "modSteel";
  // The id is kept because the type is looked up by it again after the scenes have changed.
  const int modId = registry.getUnuserId();
  ASSERT_TRUE(registry.registerBlock(game::ModSolidBlock(spec, modId, nullptr, {})));
  road.click(menu_test::mainButton("startGameButton").c_str());
  // 30 frames of 0.02 make 0.6 seconds of game time, letting the panel with the research button
  // appear before it is checked and clicked.
  road.rt.runFrames(30, 0.02f);
  ASSERT_TRUE(road.shown(menu_test::gameButton("researchButton").c_str()));
  road.click(menu_test::gameButton("researchButton").c_str());
  ASSERT_EQ(road.scene(), "Research");
  road.click("Canvas/tree/powerGenerationTechnology");
  road.click("Canvas/information/research");
  // The node costs 15: 20 - 15 = 5.
  EXPECT_EQ(ISecretLoad::m_scientific, 5.0f);
  road.click("Canvas/Back");
  ASSERT_EQ(road.scene(), "Menu");

  ASSERT_TRUE(road.load("Builder"));
  ASSERT_TRUE(game::Builder::instance.get());
  // Asked through the builder's own pointer, so this also shows that the builder works with the
  // registry the mod's type was added to.
  const game::Block* mod = game::Builder::instance->blocksManager->getBlockById(modId);
  EXPECT_TRUE(mod && mod->getName() == "modSteel") << "the mod's type is still registered";
  game::CardManager* palette = game::CardManager::instance;
  ASSERT_TRUE(palette);
  for (int id : {20, 19, 40, 148, 67}) EXPECT_TRUE(palette->getDrawerByBlockId(id)) << id;  // bought, root
  // One block from each of three nodes not bought: 86 of miningTechnology, 10 of
  // primarySubmersible and 87 of motorPreliminary. The last is a node further down the tree, so a
  // purchase must not reach past the node itself.
  for (int id : {86, 10, 87}) EXPECT_FALSE(palette->getDrawerByBlockId(id)) << id;          // still locked
  ISecretLoad::reset();
}

}  // namespace
