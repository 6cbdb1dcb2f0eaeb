// Every built-in block type has a picture holding every tile its rules switch to and its
// recipe icon, and the pictures the rules switch between look different.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/platform/Resources.h"
#include "game/Blocks/BlockIdTable.h"
#include "game/Blocks/BlockSpriteSheet.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/Materials/Fire.h"
#include "game/Blocks/Materials/MaterialSolid.h"
#include "game/Blocks/Materials/Uranium.h"
#include "game/Blocks/Materials/Wood.h"
#include "game/Blocks/SolidBlocks/LargeFlipBlock.h"

namespace {

using game::Block;
using game::BlockSpriteSheet;

// The pixels of one tile, rows from the top, 4 bytes a pixel.
std::vector<uint8_t> tilePixels(const BlockSpriteSheet& sheet, int index) {
  const game::SpriteTile& t = sheet.tiles[static_cast<size_t>(index)];
  std::vector<uint8_t> out;
  for (int y = t.y; y < t.y + t.h; ++y) {
    const uint8_t* row = &sheet.image->rgba[(static_cast<size_t>(y) * sheet.image->width + t.x) * 4];
    out.insert(out.end(), row, row + t.w * 4);
  }
  return out;
}

bool drawn(const std::vector<uint8_t>& pixels) {
  for (size_t i = 3; i < pixels.size(); i += 4)
    if (pixels[i] != 0) return true;
  return false;
}

bool opaque(const std::vector<uint8_t>& pixels) {
  for (size_t i = 3; i < pixels.size(); i += 4)
    if (pixels[i] != 255) return false;
  return true;
}

// The tiles the type's rules and its recipe icon show, and the groups of them that must look
// different from each other (the pictures a rule switches between).
struct Needs {
  std::set<int> tiles;
  std::set<int> covering;  // a part of a machine: the picture fills its cell
  std::vector<std::vector<int>> distinct;
};

Needs needsOf(const Block& b) {
  Needs n;
  n.tiles.insert(0);
  n.tiles.insert(b.getSyntIconSpriteIndex());
  const auto* solid = dynamic_cast<const game::SolidBlock*>(&b);
  // Material solids hold the four solid pictures; other solids when their glow and crack
  // rules run (large blocks never do).
  if (dynamic_cast<const game::MaterialSolid*>(&b) || (solid && solid->isCanChangeRedAndCrackTexture)) {
    n.tiles.insert({1, 2, 3});
    n.distinct.push_back({0, 1, 2, 3});
  }
  if (dynamic_cast<const game::Wood*>(&b))
    n.distinct.push_back({game::Wood::m_normalSpriteIndex, game::Wood::m_buringSpriteIndex});
  if (dynamic_cast<const game::Uranium*>(&b)) {
    n.tiles.insert(4);  // struck by a neutron
    n.distinct.push_back({0, 4});
  }
  if (dynamic_cast<const game::Fire*>(&b)) {
    n.tiles.insert({0, 1, 3});  // fuel gas, sulfur and hydrogen fires
    n.distinct.push_back({0, 1, 3});
  }
  if (const auto* large = dynamic_cast<const game::LargeBlock*>(&b)) {
    const game::IPoint size = large->getSize();
    const auto* flip = dynamic_cast<const game::LargeFlipBlock*>(&b);
    for (int ox = 0; ox < size.x; ++ox)
      for (int oy = 0; oy < size.y; ++oy) {
        const int tile = ox + size.x * (size.y - 1 - oy);
        n.tiles.insert(tile);
        n.covering.insert(tile);
        if (flip) n.tiles.insert(flip->flipStartSprite + tile);
        if (flip) n.covering.insert(flip->flipStartSprite + tile);
      }
  }
  return n;
}

TEST(BlockSheets, EveryBuiltInTypeHoldsEveryTileItsRulesAndItsIconShow) {
  std::shared_ptr<game::BlocksManager> registry = game::BlocksManager::shared();
  // A few types whose needs are known by heart: the walk below must find them.
  const std::map<std::string, std::set<int>> anchors{
      {"steel", {0, 1, 2, 3}},
      {"fire", {0, 1, 3}},
      {"uranium", {0, 1, 2, 3, 4}},
      {"sulfurPowder", {0, 1, 2, 3}},        // icon 2
      {"propeller", {0, 1, 12, 14}},         // 3 x 5: offset (1, 4) is tile 1, the origin 12
      {"electorEngine", {0, 14, 16, 30}},    // 5 x 3, mirrored from 16
      {"smallElectorEngine", {0, 2, 6, 8}},  // 3 x 1, mirrored from 6
      {"andGate", {0, 1, 2, 3}},
  };
  int anchorsSeen = 0;
  for (int id = 0; id < game::kBuiltInBlockCount; ++id) {
    const Block* b = registry->getBlockById(id);
    ASSERT_NE(b, nullptr) << id;
    SCOPED_TRACE(std::to_string(id) + " " + b->getName());
    const BlockSpriteSheet* sheet = b->getSprites();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->hasPicture()) << "drawn as a plain tile";
    const Needs needs = needsOf(*b);
    if (auto a = anchors.find(b->getName()); a != anchors.end()) {
      ++anchorsSeen;
      for (int tile : a->second) EXPECT_TRUE(needs.tiles.count(tile)) << tile;
    }
    for (int tile : needs.tiles) {
      ASSERT_LT(tile, sheet->count());
      EXPECT_TRUE(drawn(tilePixels(*sheet, tile))) << "tile " << tile << " is empty";
    }
    for (int tile : needs.covering)
      EXPECT_TRUE(opaque(tilePixels(*sheet, tile))) << "tile " << tile << " does not fill its cell";
    for (const std::vector<int>& group : needs.distinct)
      for (size_t i = 0; i < group.size(); ++i)
        for (size_t j = i + 1; j < group.size(); ++j)
          EXPECT_NE(tilePixels(*sheet, group[i]), tilePixels(*sheet, group[j]))
              << "tiles " << group[i] << " and " << group[j] << " look the same";
    // The recipe icon is a picture of the sheet.
    const game::SpriteRef icon = b->getSyntIconSprite();
    EXPECT_EQ(icon.sheet, sheet);
    EXPECT_EQ(icon.index, b->getSyntIconSpriteIndex());
  }
  EXPECT_EQ(anchorsSeen, static_cast<int>(anchors.size()));
}

TEST(BlockSheets, EveryGateAndRelayHasAPictureOfItsOwn) {
  std::shared_ptr<game::BlocksManager> registry = game::BlocksManager::shared();
  const char* names[] = {"andGate",       "orGate",    "addGate",        "decGate",    "mulGate", "divGate",
                         "remainderGate", "logicGate", "comparatorGate", "switchGate", "cable",   "wifi"};
  std::map<std::vector<uint8_t>, std::string> seen;
  for (const char* name : names) {
    const Block* b = registry->getBlockByName(name);
    ASSERT_NE(b, nullptr) << name;
    auto [it, fresh] = seen.emplace(tilePixels(*b->getSprites(), 0), name);
    EXPECT_TRUE(fresh) << name << " looks like " << it->second;
  }
}

}  // namespace
