// Every block of the signal family in its id slot: class, palette card, recipe, setting,
// bindings and matter constants.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <typeinfo>

#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/Machines/Signal/AndGate.h"
#include "game/Blocks/Machines/Signal/Cable.h"
#include "game/Blocks/Machines/Signal/ComparatorGate.h"
#include "game/Blocks/Machines/Signal/Instruments.h"
#include "game/Blocks/Machines/Signal/LogicGate.h"
#include "game/Blocks/Machines/Signal/RemoteSignalReceiver.h"
#include "game/Blocks/Machines/Signal/RemoteSignalTransmitter.h"
#include "game/Blocks/Machines/Signal/Searchlight.h"
#include "game/Blocks/Machines/Signal/SwitchGate.h"
#include "game/Blocks/Machines/Signal/Wifi.h"
#include "game/Blocks/Machines/Signal/Wireless.h"
#include "tests/support/SignalKit.h"

namespace {

using Recipe = std::vector<std::pair<std::string, int>>;

// Expected facts of one block. The defaults carry the commonest values, so a row spells out only
// what differs from them.
struct Row {
  int id;
  const char* name;
  // Holding a reference is fine because type_info objects live until the program ends, but it also
  // makes a Row impossible to assign.
  const std::type_info& type;
  const char* card;
  Recipe recipe;
  int made;
  // -1 means the block has no setting; the range, name and start value below are then not compared
  // at all.
  int settingStep = -1;
  // Both ends as the block reports them. Wifi and comparatorGate rely on this wide default, while
  // the remote pair narrows it to 1 to 20.
  std::array<int, 2> range{-999999, 999999};
  const char* settingName = "setting value";
  int startValue = 0;
  // Left empty, it states that the block cannot be bound, and the test checks that as well.
  std::vector<int> binds{};
  float density = 0;
  // The molten block, melting point and pressure limit default to the steel values. A copper row
  // has to override all three together, since overriding only the first would still expect 1535
  // and 1550.
  const char* molten = "steelLiquid";
  float meltingPoint = 1535;
  float maxPress = 1550;
  // The thermometer and the sample collector set this to 0; the other rows keep 300.
  float airStore = 300;
};

// Shared by the eight gates made from the same parts. It has to stay above kRows, which copies it
// while the file's globals are initialised in order of definition.
const Recipe kGateRecipe{{"semiconductor", 3}, {"silicon", 1}};

// Designated initialisers must follow the order in which Row declares its fields, so a new field
// has to be written at the matching place in each row that uses it. A field left out is still
// tested, against its default: the wifi row, for example, expects steelLiquid and 1535.
const Row kRows[] = {
    {.id = 29,
     .name = "cable",
     .type = typeid(game::Cable),
     .card = "signal",
     .recipe = {{"copper", 1}},
     .made = 1,
     .density = 2.9f,
     .molten = "copperLiquid",
     .meltingPoint = 1357,
     .maxPress = 1120},
    {.id = 36,
     .name = "wifi",
     .type = typeid(game::Wifi),
     .card = "signal",
     .recipe = {{"circuitBoard", 1}, {"cable", 2}},
     .made = 2,
     .settingStep = 0,
     .settingName = "channel",
     .startValue = 100,
     .density = 4.1f},
    {.id = 174,
     .name = "remoteSignalTransmitter",
     .type = typeid(game::RemoteSignalTransmitter),
     .card = "signal",
     .recipe = {{"wifi", 1}, {"semiconductor", 6}},
     .made = 1,
     .settingStep = 0,
     .range = {1, 20},
     .settingName = "Transmit distance",
     .startValue = 1,
     .density = 5.4f},
    {.id = 175,
     .name = "remoteSignalReceiver",
     .type = typeid(game::RemoteSignalReceiver),
     .card = "signal",
     .recipe = {{"wifi", 1}, {"semiconductor", 6}},
     .made = 1,
     .settingStep = 0,
     .range = {1, 20},
     .settingName = "Receive distance",
     .startValue = 1,
     .density = 5.4f},
    {.id = 39,
     .name = "andGate",
     .type = typeid(game::AndGate),
     .card = "logical",
     .recipe = kGateRecipe,
     .made = 2,
     .density = 2.9f,
     .molten = "copperLiquid",
     .meltingPoint = 1357,
     .maxPress = 1120},
    {.id = 38,
     .name = "orGate",
     .type = typeid(game::OrGate),
     .card = "logical",
     .recipe = kGateRecipe,
     .made = 2,
     .density = 2.9f,
     .molten = "copperLiquid",
     .meltingPoint = 1357,
     .maxPress = 1120},
    {.id = 56,
     .name = "addGate",
     .type = typeid(game::AddGate),
     .card = "logical",
     .recipe = kGateRecipe,
     .made = 2,
     .density = 2.9f,
     .molten = "copperLiquid",
     .meltingPoint = 1357,
     .maxPress = 1120},
    {.id = 57,
     .name = "decGate",
     .type = typeid(game::DecGate),
     .card = "logical",
     .recipe = kGateRecipe,
     .made = 2,
     .density = 2.9f,
     .molten = "copperLiquid",
     .meltingPoint = 1357,
     .maxPress = 1120},
    {.id = 58,
     .name = "mulGate",
     .type = typeid(game::MulGate),
     .card = "logical",
     .recipe = kGateRecipe,
     .made = 2,
     .density = 2.9f,
     .molten = "copperLiquid",
     .meltingPoint = 1357,
     .maxPress = 1120},
    {.id = 59,
     .name = "divGate",
     .type = typeid(game::DivGate),
     .card = "logical",
     .recipe = kGateRecipe,
     .made = 2,
     .density = 2.9f,
     .molten = "copperLiquid",
     .meltingPoint = 1357,
     .maxPress = 1120},
    {.id = 82,
     .name = "remainderGate",
     .type = typeid(game::RemainderGate),
     .card = "logical",
     .recipe = kGateRecipe,
     .made = 2,
     .density = 2.9f,
     .molten = "copperLiquid",
     .meltingPoint = 1357,
     .maxPress = 1120},
    {.id = 37,
     .name = "logicGate",
     .type = typeid(game::LogicGate),
     .card = "logical",
     .recipe = kGateRecipe,
     .made = 2,
     .density = 2.9f,
     .molten = "copperLiquid",
     .meltingPoint = 1357,
     .maxPress = 1120},
    {.id = 52,
     .name = "comparatorGate",
     .type = typeid(game::ComparatorGate),
     .card = "logical",
     .recipe = {{"circuitBoard", 1}, {"silicon", 2}, {"steel", 1}},
     .made = 1,
     .settingStep = 2,
     .settingName = "comparate value",
     .density = 2.9f,
     .molten = "copperLiquid",
     .meltingPoint = 1357,
     .maxPress = 1120},
    {.id = 83,
     .name = "switchGate",
     .type = typeid(game::SwitchGate),
     .card = "logical",
     .recipe = {{"cable", 2}, {"steel", 1}},
     .made = 2,
     .binds = {4, 5, 6},
     .density = 15.1f,
     .molten = "copperLiquid",
     .meltingPoint = 1357,
     .maxPress = 1120},
    {.id = 159,
     .name = "thermometer",
     .type = typeid(game::Thermometer),
     .card = "other",
     .recipe = {{"steel", 1}, {"distilledWater", 1}},
     .made = 1,
     .density = 10.85f,
     .meltingPoint = 1450,
     .maxPress = 1500,
     .airStore = 0},
    {.id = 158,
     .name = "sampleCollector",
     .type = typeid(game::SampleCollector),
     .card = "other",
     .recipe = {{"steel", 4}},
     .made = 1,
     .density = 10.85f,
     .meltingPoint = 1450,
     .maxPress = 1500,
     .airStore = 0},
    {.id = 47,
     .name = "searchlight",
     .type = typeid(game::Searchlight),
     .card = "other",
     .recipe = {{"steel", 1}, {"semiconductor", 6}, {"copper", 1}},
     .made = 1,
     .density = 1.85f},
    {.id = 16,
     .name = "wireless",
     .type = typeid(game::Wireless),
     .card = "other",
     .recipe = {{"steel", 1}, {"circuitBoard", 1}},
     .made = 1,
     .density = 1.85f},
};

// Each row is checked on two objects: the registry's prototype, found by id, and a block placed on
// the grid by name. A row whose id and name belong to different blocks therefore fails.
TEST(SignalRegistry, EveryTypeInItsSlotWithItsRow) {
  testing_support::SignalGrid g;
  for (const Row& r : kRows) {
    // Adds the block's name to each failure message, as the checks below are the same lines for
    // every row.
    SCOPED_TRACE(r.name);
    const game::Block* proto = g.registry->getBlockById(r.id);
    // A failed ASSERT leaves the whole test, so later rows go unchecked; it is used where the
    // following lines would dereference a null pointer or index an empty list. The EXPECT checks
    // let the loop go on.
    ASSERT_NE(proto, nullptr);
    EXPECT_EQ(proto->getName(), r.name);
    EXPECT_EQ(proto->getAttributeCardName(), r.card);
    // Every row is placed on the same cell, so each block takes the place of the one before, and
    // the pointer is used only within its own round.
    game::Block* placed = g.put({5, 5}, r.name);
    // typeid on the dereferenced pointer gives the exact class of the object. A dynamic_cast would
    // also accept a class derived from the expected one.
    EXPECT_EQ(typeid(*placed), r.type);
    auto* solid = dynamic_cast<game::SolidBlock*>(placed);
    ASSERT_NE(solid, nullptr);

    const auto recipes = proto->getSyntInfo(*g.registry);
    ASSERT_EQ(recipes.size(), 1u);
    Recipe got;
    // Recipe entries store block ids, which are turned into names so that they can be compared
    // with the table. The order counts too: the searchlight's steel, semiconductor, copper would
    // not match the same parts listed otherwise.
    for (auto [id, count] : recipes[0].syntData)
      got.emplace_back(g.registry->getBlockById(id)->getName(), count);
    EXPECT_EQ(got, r.recipe);
    EXPECT_EQ(recipes[0].produeNumber, r.made);
    // Compares addresses: the recipe must point at the registry's own prototype, not at an equal
    // copy.
    EXPECT_EQ(recipes[0].produeBlockStatic, proto);

    EXPECT_EQ(solid->isCanSettingValue(), r.settingStep);
    // Without a setting there is nothing meaningful to compare, so the table's default range and
    // name are not held against such a block.
    if (r.settingStep != -1) {
      EXPECT_EQ(solid->getSettingValueRank(), r.range);
      EXPECT_EQ(solid->getSettingValueName(), r.settingName);
      // Read from a block that was only just placed, so this is the value before any player
      // changes it: 100 for the wifi, 1 for the remote pair.
      EXPECT_EQ(solid->getCurrentSettingValue(), r.startValue);
    }
    // The yes or no answer and the list have to agree: switchGate reports that it can be bound and
    // returns {4, 5, 6}, the others report false and an empty list.
    EXPECT_EQ(solid->isCanBind(), !r.binds.empty());
    EXPECT_EQ(solid->getBindArr(), r.binds);

    EXPECT_FLOAT_EQ(placed->getDensity(), r.density);
    EXPECT_FLOAT_EQ(placed->getMeltingPoint(), r.meltingPoint);
    EXPECT_FLOAT_EQ(placed->getSolidMaxPress(), r.maxPress);
    ASSERT_NE(solid->getLiquidBlockStatic(), nullptr);
    EXPECT_EQ(solid->getLiquidBlockStatic()->getName(), r.molten);
    EXPECT_FLOAT_EQ(placed->getCanStoreAir(), r.airStore);
  }
  // Research status is not part of Row, so it is sampled on two blocks: id 16, wireless, is open
  // from the start, and id 159, thermometer, is not.
  EXPECT_TRUE(g.registry->getBlockById(16)->isRootUnlock()) << "the radio needs no research";
  EXPECT_FALSE(g.registry->getBlockById(159)->isRootUnlock());
}

}  // namespace
