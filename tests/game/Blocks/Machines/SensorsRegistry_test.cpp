// Every signal source, display, sensor and sonar in its id slot: class, palette card,
// recipe, setting, bindings, matter constants, save keys and sprite sheet.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <typeinfo>

#include "game/Blocks/Machines/Sensors/AdvSonars.h"
#include "game/Blocks/Machines/Sensors/Alarm.h"
#include "game/Blocks/Machines/Sensors/FunctionGenerator.h"
#include "game/Blocks/Machines/Sensors/GoodsSensors.h"
#include "game/Blocks/Machines/Sensors/MineralDetector.h"
#include "game/Blocks/Machines/Sensors/NumericalDisplay.h"
#include "game/Blocks/Machines/Sensors/Predictor.h"
#include "game/Blocks/Machines/Sensors/ReadingSensors.h"
#include "game/Blocks/Machines/Sensors/ShaftSensor.h"
#include "game/Blocks/Machines/Sensors/SignalButton.h"
#include "game/Blocks/Machines/Sensors/SignalLamp.h"
#include "game/Blocks/Machines/Sensors/TerrainSonar.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/support/SensorKit.h"

namespace {

using Recipe = std::vector<std::pair<std::string, int>>;
using Keys = std::set<std::string>;

// Expected data for one block type. The fields up to keys have no default and are given in every
// row; the later ones hold common values, so a row lists just its departures from them.
struct Row {
  int id;
  const char* name;
  // type_info cannot be copied, so the row holds a reference; the objects typeid refers to live
  // until the program ends.
  const std::type_info& type;
  const char* card;
  Recipe recipe;
  int made;
  Keys keys;  // beyond "id", "x", "y", "sa" (and the large-block keys)
  // -1 means the block has no setting, and the test then skips range, settingName and startValue.
  // Other numbers are what isCanSettingValue() must return, 2 for the functionGenerator and 0 for
  // the other blocks with a setting.
  int settingStep = -1;
  // The wide default also applies to the blocks whose setting is a channel; displays, selectors
  // and the distance setting narrow it.
  std::array<int, 2> range{-999999, 999999};
  const char* settingName = "setting value";
  int startValue = 0;
  // Empty means that getBindArr() must return no bindings at all, not that the check is skipped.
  std::vector<int> binds{};
  // Every row overrides this zero, so a new row that forgets its density fails unless the block's
  // density really is 0.
  float density = 0;
  // The functionGenerator is the one row that melts into something else; it and the
  // mineralDetector also set their own melting point.
  const char* molten = "steelLiquid";
  float meltingPoint = 1535;
  float maxPress = 1550;
  float airStore = 300;
  int icon = 0;
};

// Six rows share this recipe. Ingredients are compared as an ordered vector, so swapping two
// entries here fails the test even with equal counts.
const Recipe kPlain{{"circuitBoard", 1}, {"steel", 1}, {"semiconductor", 2}};
const std::vector<int> kButtonBinds{1, 2, 4, 5};
const std::vector<int> kSonarBinds{4, 5, 6};

// Designated initialisers must follow the declaration order of Row, so a new field goes at the
// same place in both. The table copies kPlain and the bind lists while it is being initialised and
// must stay below them: globals within one source file are initialised in order of definition.
const Row kRows[] = {
    {.id = 34,
     .name = "signalButton",
     .type = typeid(game::SignalButton),
     .card = "signal",
     .recipe = {{"switchGate", 1}, {"steel", 1}},
     .made = 1,
     .keys = {"b"},
     .binds = kButtonBinds,
     .density = 3.1f},
    {.id = 35,
     .name = "refailButton",
     .type = typeid(game::RefailButton),
     .card = "signal",
     .recipe = {{"switchGate", 1}, {"steel", 1}},
     .made = 1,
     .keys = {"b"},
     .binds = kButtonBinds,
     .density = 3.1f},
    {.id = 54,
     .name = "functionGenerator",
     .type = typeid(game::FunctionGenerator),
     .card = "logical",
     .recipe = {{"circuitBoard", 1}, {"silicon", 2}, {"steel", 1}},
     .made = 1,
     .keys = {"b", "s", "dir"},
     .settingStep = 2,
     .settingName = "output value",
     .binds = {4, 5},
     .density = 15.1f,
     .molten = "copperLiquid",
     .meltingPoint = 1357,
     .maxPress = 1120},
    {.id = 81,
     .name = "predictor",
     .type = typeid(game::Predictor),
     .card = "signal",
     .recipe = {{"circuitBoard", 6}, {"steel", 1}, {"semiconductor", 6}},
     .made = 1,
     .keys = {},
     .density = 7.85f,
     .maxPress = 1750},
    {.id = 33,
     .name = "signalLamp",
     .type = typeid(game::SignalLamp),
     .card = "signal",
     .recipe = kPlain,
     .made = 1,
     .keys = {"s"},
     .settingStep = 0,
     .settingName = "channel",
     .startValue = 100,
     .density = 3.1f},
    {.id = 32,
     .name = "numericalDisplay",
     .type = typeid(game::NumericalDisplay),
     .card = "signal",
     .recipe = kPlain,
     .made = 1,
     .keys = {"s"},
     .settingStep = 0,
     .range = {0, 7},
     .settingName = "display",
     .density = 3.1f},
    {.id = 64,
     .name = "alarm",
     .type = typeid(game::Alarm),
     .card = "signal",
     .recipe = {{"steel", 1}, {"circuitBoard", 1}, {"semiconductor", 1}},
     .made = 1,
     .keys = {"s"},
     .settingStep = 0,
     .range = {0, 1},
     .settingName = "sound type",
     .density = 3.1f,
     .maxPress = 1400},
    {.id = 31,
     .name = "pressSensor",
     .type = typeid(game::PressSensor),
     .card = "sensor",
     .recipe = kPlain,
     .made = 1,
     .keys = {"s", "dir"},
     .settingStep = 0,
     .settingName = "channel",
     .startValue = 100,
     .density = 5.4f},
    {.id = 30,
     .name = "temperatureSensor",
     .type = typeid(game::TemperatureSensor),
     .card = "sensor",
     .recipe = kPlain,
     .made = 1,
     .keys = {"s", "dir"},
     .settingStep = 0,
     .settingName = "channel",
     .startValue = 100,
     .density = 5.4f},
    {.id = 154,
     .name = "temperatureInfraredSensor",
     .type = typeid(game::TemperatureInfraredSensor),
     .card = "sensor",
     .recipe = {{"circuitBoard", 3}, {"steel", 1}, {"semiconductor", 6}},
     .made = 1,
     .keys = {"s", "dir"},
     .settingStep = 0,
     .range = {1, 20},
     .settingName = "detect distance",
     .startValue = 1,
     .density = 5.4f},
    {.id = 181,
     .name = "speedometer",
     .type = typeid(game::Speedometer),
     .card = "sensor",
     .recipe = kPlain,
     .made = 1,
     .keys = {"s"},
     .settingStep = 0,
     .settingName = "channel",
     .startValue = 100,
     .density = 5.4f,
     .maxPress = 1400},
    {.id = 180,
     .name = "altimeter",
     .type = typeid(game::Altimeter),
     .card = "sensor",
     .recipe = kPlain,
     .made = 1,
     .keys = {"s"},
     .settingStep = 0,
     .settingName = "channel",
     .startValue = 100,
     .density = 5.4f,
     .maxPress = 1400},
    {.id = 62,
     .name = "shaftSensor",
     .type = typeid(game::ShaftSensor),
     .card = "sensor",
     .recipe = {{"shaft", 1}, {"circuitBoard", 1}, {"steel", 1}},
     .made = 1,
     .keys = {"s", "dir"},
     .settingStep = 0,
     .settingName = "channel",
     .startValue = 100,
     .density = 16.7f,
     .maxPress = 1400,
     .airStore = 0},
    {.id = 61,
     .name = "goodsSensor",
     .type = typeid(game::GoodsSensor),
     .card = "sensor",
     .recipe = {{"circuitBoard", 2}, {"steel", 1}, {"semiconductor", 2}},
     .made = 1,
     .keys = {"s", "dir"},
     .settingStep = 0,
     .range = {0, 4},
     .settingName = "detect pstate",
     .density = 5.4f},
    {.id = 106,
     .name = "advGoodsSensor",
     .type = typeid(game::AdvGoodsSensor),
     .card = "sensor",
     .recipe = {{"goodsSensor", 2}, {"circuitBoard", 2}, {"steel", 1}},
     .made = 1,
     .keys = {"s", "dir"},
     .settingStep = 0,
     .range = {0, 2},
     .settingName = "direction",
     .density = 5.4f},
    {.id = 68,
     .name = "terrainSonar",
     .type = typeid(game::TerrainSonar),
     .card = "sensor",
     .recipe = {{"circuitBoard", 4}, {"steel", 1}, {"semiconductor", 2}},
     .made = 1,
     .keys = {},
     .density = 15.4f},
    {.id = 77,
     .name = "advSonar",
     .type = typeid(game::AdvSonar),
     .card = "sensor",
     .recipe = {{"steel", 8}, {"fineSteel", 1}, {"circuitBoard", 4}, {"semiconductor", 4}},
     .made = 9,
     .keys = {"b"},
     .binds = kSonarBinds,
     .density = 7.1f,
     .maxPress = 1400,
     .icon = 18},
    {.id = 78,
     .name = "advTerrainSonar",
     .type = typeid(game::AdvTerrainSonar),
     .card = "sensor",
     .recipe =
         {{"steel", 4}, {"fineSteel", 1}, {"terrainSonar", 1}, {"circuitBoard", 2}, {"semiconductor", 2}},
     .made = 5,
     .keys = {"b"},
     .binds = kSonarBinds,
     .density = 7.1f,
     .maxPress = 1400,
     .icon = 10},
    {.id = 157,
     .name = "mineralDetector",
     .type = typeid(game::MineralDetector),
     .card = "sensor",
     .recipe = {{"steel", 1}, {"circuitBoard", 4}, {"semiconductor", 6}},
     .made = 1,
     .keys = {},
     .density = 10.85f,
     .meltingPoint = 1450,
     .maxPress = 1500,
     .airStore = 0},
};

// Looks up the prototype by id and places a block by name, so a type sitting in the wrong slot and
// a name leading to the wrong class both show up. A failed EXPECT lets the loop go on; a failed
// ASSERT ends the test, leaving the later rows unchecked.
TEST(SensorsRegistry, EveryTypeInItsSlotWithItsRow) {
  testing_support::SensorGrid g;
  // Keys filtered out before the comparison. Rows therefore state just what a type adds of its
  // own, such as "b", "s" and "dir" for the functionGenerator.
  const Keys base{"id", "x", "y", "sa"}, large{"ib", "io", "ox", "oy"};
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    const game::Block* proto = g.registry->getBlockById(r.id);
    ASSERT_NE(proto, nullptr);
    EXPECT_EQ(proto->getName(), r.name);
    EXPECT_EQ(proto->getAttributeCardName(), r.card);
    game::Block* placed = g.place({10, 10}, r.name);
    ASSERT_NE(placed, nullptr);
    // typeid on the dereferenced pointer gives the exact dynamic class. A block built as a
    // subclass of the expected type would fail here, while a dynamic_cast would let it through.
    EXPECT_EQ(typeid(*placed), r.type);
    auto* solid = dynamic_cast<game::SolidBlock*>(placed);
    ASSERT_NE(solid, nullptr);

    const auto recipes = placed->getSyntInfo(*g.registry);
    ASSERT_EQ(recipes.size(), 1u);
    Recipe got;
    // Recipes store block ids; they are turned into names so that the table stays readable and a
    // mismatch prints names.
    for (auto [id, count] : recipes[0].syntData)
      got.emplace_back(g.registry->getBlockById(id)->getName(), count);
    EXPECT_EQ(got, r.recipe);
    // The number of blocks one crafting yields: 9 for advSonar and 5 for advTerrainSonar, 1 for
    // the rest.
    EXPECT_EQ(recipes[0].produeNumber, r.made);

    // Despite its name this returns a number and not a yes or no, and 0 still means that the
    // setting exists.
    EXPECT_EQ(solid->isCanSettingValue(), r.settingStep);
    if (r.settingStep != -1) {
      EXPECT_EQ(solid->getSettingValueRank(), r.range);
      EXPECT_EQ(solid->getSettingValueName(), r.settingName);
      EXPECT_EQ(solid->getCurrentSettingValue(), r.startValue);
      // A label equal to its own key counts as missing from the table.
      EXPECT_NE(game::ILang::get(r.settingName, "menu"), r.settingName) << "a label in the menu table";
    }
    EXPECT_EQ(solid->getBindArr(), r.binds);
    EXPECT_EQ(placed->getSyntIconSpriteIndex(), r.icon);

    EXPECT_FLOAT_EQ(placed->getDensity(), r.density);
    EXPECT_FLOAT_EQ(placed->getMeltingPoint(), r.meltingPoint);
    EXPECT_FLOAT_EQ(placed->getSolidMaxPress(), r.maxPress);
    // Checked before the next line dereferences it.
    ASSERT_NE(solid->getLiquidBlockStatic(), nullptr);
    EXPECT_EQ(solid->getLiquidBlockStatic()->getName(), r.molten);
    EXPECT_FLOAT_EQ(placed->getCanStoreAir(), r.airStore);

    // The record starts as an empty object, so whatever keys it holds afterwards were written by
    // this block's save.
    game::Block::JsonWriter w = game::Block::JsonWriter::object();
    placed->onWorldModeSave(w);
    Keys keys;
    for (auto it = w.begin(); it != w.end(); ++it)
      if (!base.contains(it.key()) && !large.contains(it.key())) keys.insert(it.key());
    // Set equality works both ways: a key that is no longer written fails, and so does a new key
    // that the row does not list. Either one means that the save format has changed.
    EXPECT_EQ(keys, r.keys);
    EXPECT_NE(game::ILang::get(r.name, "main"), r.name) << "a name in the main table";
    // All rows share one grid and one cell, so the block has to go before the next row is placed
    // at (10, 10).
    g.builder.delBlock(g.engine, {10, 10});
  }
}

// Setting 2 and facing 3 both differ from what the second block starts with, 0 and 0, so matching
// values can only have come from the record.
TEST(SensorsRegistry, SettingsAndFacingRoundTripThroughTheSaveRecord) {
  testing_support::SensorGrid g;
  auto* s = g.put<game::AdvGoodsSensor>({5, 5}, "advGoodsSensor", 3);
  s->setSettingValue(2);
  game::Block::JsonWriter w = game::Block::JsonWriter::object();
  s->onWorldModeSave(w);
  auto* loaded = g.put<game::AdvGoodsSensor>({7, 5}, "advGoodsSensor", 0);
  // The point is passed separately: the record was written at (5,5) but is loaded into the block
  // at (7,5).
  loaded->onWorldModeLoad(w, {7, 5});
  EXPECT_EQ(loaded->getCurrentSettingValue(), 2);
  EXPECT_EQ(loaded->getDir(), 3);
}

TEST(SensorsRegistry, DisplaySheetHoldsTenDigits) {
  testing_support::SensorGrid g;
  g.put({5, 5}, "numericalDisplay");
  // The sheet is read from the registered type, not from the block put into the grid.
  const auto& sheet = g.registry->getBlockByName("numericalDisplay")->getType().sprites;
  ASSERT_NE(sheet, nullptr);
  // One sprite for each digit 0 to 9, since a display uses the digit itself as its sprite index.
  EXPECT_EQ(sheet->count(), game::NumericalDisplay::kDigits);
  EXPECT_EQ(sheet->texturePath, "blocks/numericalDisplayDigits");
}

}  // namespace
