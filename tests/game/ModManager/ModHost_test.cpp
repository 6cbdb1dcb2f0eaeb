// What a code module may ask of the game: the names, ids and constants it hands over are
// checked before they become registry keys or paths.
#include "game/ModManager/ModHost.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/Dparts/DpartsManager.h"
#include "game/ModManager/ModIds.h"
#include "tests/game/ModManager/ModKit.h"

namespace {

using game::BlocksManager;
using game::ModHost;

// Each case builds a ModHost over a ModIds table and calls it as a module would, through the
// functions in api(), handing the context back with each call. A block needs getUnuserId for its
// name first, then registerBlock with that id and a description. A refusal is -1 from the calls
// that return an id and 0 from registerBlock. plate gives a description that is accepted as it
// stands, so a case can spoil one field and know what was refused.
SubModBlock plate(const char* name) {
  return SubModBlock{.name = name,
                     .card = "structure",
                     .color = {1, 0, 0},
                     .density = 2,
                     .transmissivity = 3,
                     .heatCapacity = 400,
                     .meltingPoint = 800,
                     .maxPress = 1000,
                     .meltsInto = "null",
                     .price = 1};
}

TEST(ModHost, BlockNamesAndIdsAreChecked) {
  // Comes before ids.read(): its constructor clears the registries and sets the paths to a
  // temporary folder, so numbering starts from an empty table.
  mod_test::ModFolders mods;
  game::ModIds ids;
  ids.read();
  ModHost host("m", ids);
  const SubModHost& api = *host.api();
  EXPECT_EQ(std::string(api.modName), "m");
  for (const char* bad : {"", "../up", "a/b", "a\\b", ".", "x:y"})
    EXPECT_EQ(api.getUnuserId(api.context, bad), -1) << bad;
  EXPECT_EQ(api.getUnuserId(api.context, nullptr), -1);
  // With nothing stored, the first new block name gets 182 and the next one 183.
  const int first = api.getUnuserId(api.context, "m_plate");
  EXPECT_EQ(first, 182);
  EXPECT_EQ(api.getUnuserId(api.context, "m_plate"), first) << "one name, one id";
  EXPECT_EQ(api.getUnuserId(api.context, "m_beam"), 183);

  SubModBlock noNumber = plate("m_plate");
  noNumber.density = NAN;
  SubModBlock infinite = plate("m_plate");
  infinite.meltingPoint = INFINITY;
  const SubModBlock other = plate("m_other");
  const SubModBlock good = plate("m_plate");
  struct Case {
    const char* what;
    int id;
    const SubModBlock* block;
  };
  // Each row is wrong in one way: for example 190 was not handed out, 183 belongs to m_beam while
  // the block is called m_plate, and m_other has not asked for an id.
  for (Case c : {Case{"no description", first, nullptr}, Case{"an id not given", 190, &good},
                 Case{"another type's id", 183, &good}, Case{"a name never given", first, &other},
                 Case{"no number", first, &noNumber}, Case{"infinite", first, &infinite}})
    EXPECT_EQ(api.registerBlock(api.context, c.id, c.block), 0) << c.what;
  // Six refusals leave the id empty, so the valid call below can still use it.
  EXPECT_EQ(BlocksManager::get().getBlockById(first), nullptr);

  ASSERT_EQ(api.registerBlock(api.context, first, &good), 1);
  const game::Block* b = BlocksManager::get().getBlockById(first);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->getName(), "m_plate");
  EXPECT_STREQ(b->getModName(), "m");
  EXPECT_FLOAT_EQ(b->getDensity(), 2.0f);
  EXPECT_FLOAT_EQ(b->getMeltingPoint(), 800.0f);
  EXPECT_EQ(api.registerBlock(api.context, first, &good), 0) << "registered once";

  // A built-in name is taken, and another mod cannot take this mod's type.
  const int steelId = api.getUnuserId(api.context, "steel");
  const SubModBlock steel = plate("steel");
  EXPECT_EQ(api.registerBlock(api.context, steelId, &steel), 0);
  // Both hosts share one ModIds, yet the same block name gives mod n a different id, because ids
  // are kept per mod.
  ModHost second("n", ids);
  const SubModHost& api2 = *second.api();
  const int theirs = api2.getUnuserId(api2.context, "m_plate");
  EXPECT_NE(theirs, first);
  EXPECT_EQ(api2.registerBlock(api2.context, theirs, &good), 0);
}

TEST(ModHost, StoredIdsNeverReachBuiltInTypesOrParts) {
  mod_test::ModFolders mods;
  // Written before read(), with both numbers below the range given to mods: blocks start at 182,
  // parts at BUILTIN_DPART_COUNT. Such a stored number is answered with -1, not swapped for a
  // fresh id.
  game::IUtils::write2txt(game::ModIds::path(), R"({"blocks":{"m/evil":5},"dparts":{"m/evil":3}})");
  game::ModIds ids;
  ids.read();
  ModHost host("m", ids);
  const SubModHost& api = *host.api();
  EXPECT_EQ(api.getUnuserId(api.context, "evil"), -1);
  EXPECT_EQ(api.registerDPart(api.context, "evil", "ship"), -1);
  EXPECT_EQ(game::DpartsManager::get().getDPartById(3)->getName(), "ship_front_2_1");
}

TEST(ModHost, PartsAreCheckedAndRegisteredOnce) {
  mod_test::ModFolders mods;
  game::ModIds ids;
  ids.read();
  ModHost host("m", ids);
  const SubModHost& api = *host.api();
  for (const char* bad : {"", "../fin", "a/b"})
    EXPECT_EQ(api.registerDPart(api.context, bad, "ship"), -1) << bad;
  const int fin = api.registerDPart(api.context, "m_fin", "geometry");
  ASSERT_GE(fin, game::DpartsManager::BUILTIN_DPART_COUNT);
  // resetAll leaves DpartsManager alone, so parts from earlier tests may remain; the count is
  // compared with itself, not with a fixed number.
  const int count = game::DpartsManager::get().getBlockCount();
  ModHost again("m", ids);  // the next load of the same mod
  EXPECT_EQ(again.api()->registerDPart(again.api()->context, "m_fin", "geometry"), fin);
  EXPECT_EQ(game::DpartsManager::get().getBlockCount(), count);
  const game::Dpart* part = game::DpartsManager::get().getDPartById(fin);
  ASSERT_TRUE(part);
  EXPECT_EQ(part->getModInfo()->name, "m");
  EXPECT_EQ(part->getAttributeCardName(), "geometry");
}

}  // namespace
