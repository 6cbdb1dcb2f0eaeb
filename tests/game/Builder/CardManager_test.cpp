/*
 * Checks the builder's palette: which cards exist, which block types are listed on them, the stock
 * label, choosing an entry and the entries' icons. The register holds the fixed cards, and a type
 * gets an entry, a Drawer, on the card whose name matches its own card name. In career mode it
 * must also be unlocked. The chosen block is kept in a static pointer, so it is shared state that
 * the fixtures clear afterwards. Most tests run on the bare BuilderScene, while the icon test
 * loads the scene document because it needs the entries' UI objects.
 */
#include "game/Builder/CardManager.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/Blocks/BlockSpriteSheet.h"
#include "game/Builder/Card.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Builder/BuilderSceneFixture.h"

namespace {

using builder_test::BuilderScene;
using builder_test::kShaft;
using game::CardManager;

TEST(CardsRegister, TwelveCardsInRankOrder) {
  const auto& cards = game::CardsRegister::get();
  ASSERT_EQ(cards.cardCount(), 12);
  EXPECT_EQ(cards.cardInfos()[0].name, "structure");
  EXPECT_EQ(cards.cardInfos()[6].imgRes, "Builder/Cards/electron");
  // Ranks count from 0, so the last of the twelve cards has rank 11.
  EXPECT_EQ(cards.getCardInfoByName("other")->rank, 11);
  // An unknown name gives null, not a default card.
  EXPECT_EQ(cards.getCardInfoByName("mod stuff"), nullptr);
}

TEST(CardManager, ListsEveryCardedTypeOutsideCareerAndOnlyUnlockedOnesInCareer) {
  for (bool career : {false, true}) {
    SCOPED_TRACE(career ? "career" : "free");
    BuilderScene s(career);
    CardManager& palette = *s.builder->cardManager;
    int listed = 0, expected = 0;
    for (int id = 0; id < s.registry().getBlockCount(); ++id) {
      const game::Block* b = s.registry().getBlockById(id);
      // An id may have no block, and a block may name a card the palette lacks. Neither may appear
      // in the list.
      const bool carded = b && palette.getCardByName(b->getAttributeCardName());
      const bool shown = carded && (!career || s.registry().getIsUnlock(id));
      expected += shown;
      listed += palette.getDrawerByBlockId(id) != nullptr;
      EXPECT_EQ(palette.getDrawerByBlockId(id) != nullptr, shown) << id;
    }
    EXPECT_EQ(listed, expected);
    int index = 0, hidden = 0;
    for (int rank = 0; rank < palette.getCardCount(); ++rank) {
      game::Card* card = palette.getCard(rank);
      // Outside career mode a card stays enabled even when it has no entries. Only career mode
      // hides empty ones.
      EXPECT_EQ(card->isEnabled(), !career || card->getDrawerCount() > 0) << card->getCardName();
      if (!card->isEnabled()) {
        ++hidden;
        continue;
      }
      // Shown cards stand one below the other, in card order, with no gaps.
      EXPECT_EQ(card->getIndex(), career ? index : rank) << card->getCardName();
      // Advances for shown cards only: if ranks 0 and 2 are shown and 1 is hidden, their indexes
      // are 0 and 1.
      ++index;
    }
    if (career) {
      // Without a hidden card the career pass would never test the closing of gaps.
      EXPECT_GT(hidden, 0) << "the starting unlocks leave some cards empty";
    }
    ASSERT_NE(palette.getActivitedBlock(), nullptr);
    // A block is already chosen when the scene opens, and the static has to point at that same
    // object.
    EXPECT_EQ(CardManager::selectBlockStatic, palette.getActivitedBlock());
  }
}

TEST(CardManager, StockLabelTurnsRedAtZeroAndBelow) {
  BuilderScene s(true);
  CardManager& palette = *s.builder->cardManager;
  s.choose(kShaft);  // 24 in stock
  EXPECT_EQ(palette.cargoCountLabel(), game::ILang::get("Count") + ":24");
  auto* text = palette.cargoCountText.get();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->color(), glm::vec4(0, 1, 0, 1));
  // Uses up the whole stock on cells x 20 to 43, which takes the count from 24 to 0.
  for (int i = 0; i < 24; ++i) s.put(kShaft, {20 + i, 50});
  EXPECT_EQ(palette.cargoCountLabel(), game::ILang::get("Count") + ":0");
  EXPECT_EQ(text->color(), glm::vec4(1, 0, 0, 1));
  // An empty stock does not stop this placement; the count goes below zero and the label shows the
  // debt.
  s.put(kShaft, {44, 50});
  EXPECT_EQ(palette.cargoCountLabel(), game::ILang::get("Count") + ":-1");
  EXPECT_EQ(text->color(), glm::vec4(1, 0, 0, 1));
  s.builder->delBlock({44, 50});
  // Each deletion gives one back: from -1 to 0, then to 1.
  s.builder->delBlock({43, 50});
  EXPECT_EQ(palette.cargoCountLabel(), game::ILang::get("Count") + ":1");
}

TEST(CardManager, ChoosingAnEntryEntersPlaceModeWithThatBlock) {
  BuilderScene s;
  // Starts in delete mode so that the switch to place mode is a visible change.
  game::Builder::changeMode(game::Builder::MODE_DELETE);
  CardManager& palette = *s.builder->cardManager;
  game::Drawer* shaft = palette.getDrawerByBlockId(kShaft);
  ASSERT_NE(shaft, nullptr);
  // onDrawerClick takes only a rank within a card, so the right card has to be opened first or the
  // same rank would pick an entry from another one.
  palette.setCardActivited(shaft->getCard().getRank());
  palette.onDrawerClick(shaft->getRank());
  EXPECT_EQ(game::Builder::BUILDER_MODE, game::Builder::MODE_PLACE);
  // The choice is the registry's own prototype, compared by address and not by id.
  EXPECT_EQ(CardManager::selectBlockStatic, &s.type(kShaft));
  EXPECT_TRUE(shaft->isActivited());
  EXPECT_TRUE(shaft->getCard().isActivited());
}

// A mod's type whose picture file is missing.
struct PicturelessModBlock : game::Block {
  static game::BlockType& row() {
    // A function-local static, so the row outlives every block initialised from it and all clones
    // share it.
    static game::BlockType t{.blockName = "pictureless",
                             .attributeCardName = "structure",
                             .thumbnailColor = {0.2f, 0.6f, 0.3f, 1}};
    return t;
  }
  PicturelessModBlock(int id, game::BlocksEngine* p, game::CellObjectId o) : Block(id, p, o) {
    initBlock(row());
  }
  const char* getModName() const override { return "testMod"; }
  game::BlockPtr clone(game::BlocksEngine* p, game::IBlockRegistry&, game::CellObjectId o) const override {
    // The clone keeps this block's id and takes the new grid and cell object from the caller.
    return std::make_shared<PicturelessModBlock>(blockId, p, o);
  }
};

// Child 0 of an entry is its icon. Null comes back when the entry has no object, no child there or
// no Image on it, so callers check before use.
engine::ui::Image* iconOf(const game::Drawer& d) {
  engine::GameObject* entry = d.getDrawerObject();
  engine::GameObject* icon = entry ? entry->child(0) : nullptr;
  return icon ? icon->getComponent<engine::ui::Image>() : nullptr;
}

TEST(CardManager, EntriesShowTheirTypesRecipeIconAndATypeWithoutAPictureItsSwatch) {
  builder_test::BuilderDocument doc;
  ASSERT_TRUE(doc.loaded);
  CardManager& palette = *CardManager::instance;
  for (const char* name : {"steel", "sulfurPowder", "propeller", "andGate"}) {
    SCOPED_TRACE(name);
    const game::Block& type = *palette.blocksManager.getBlockByName(name);
    game::Drawer* d = palette.getDrawerByBlockId(type.getId());
    ASSERT_NE(d, nullptr);
    engine::ui::Image* icon = iconOf(*d);
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->sprite() && icon->sprite()->texture);
    EXPECT_EQ(icon->color(), glm::vec4(1.0f)) << "a picture is shown untinted";
    // The sprite is the icon tile of the type's sheet, pixel for pixel.
    const game::BlockSpriteSheet& sheet = *type.getSprites();
    const game::SpriteTile& tile = sheet.tiles[static_cast<size_t>(type.getSyntIconSpriteIndex())];
    const engine::Sprite& sprite = *icon->sprite();
    // The loops below assume a tile of 16 by 16 pixels.
    ASSERT_EQ(sprite.rect.width, 16.0f);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        // The sheet is stored top row first with four bytes per pixel, so the offset is (row *
        // width + column) * 4.
        const uint8_t* want =
            &sheet.image->rgba[(static_cast<size_t>(tile.y + y) * sheet.image->width + tile.x + x) * 4];
        // Textures are bottom row first.
        const engine::Color32 got = sprite.texture->getPixel(static_cast<int>(sprite.rect.x) + x,
                                                             static_cast<int>(sprite.rect.y) + 15 - y);
        // An ASSERT stops at the first wrong pixel instead of reporting up to 256 of them.
        ASSERT_EQ((glm::ivec4{got.r, got.g, got.b, got.a}), (glm::ivec4{want[0], want[1], want[2], want[3]}))
            << x << "," << y;
      }
  }
  // A mod's type without a picture keeps the swatch in its thumbnail colour.
  game::BlockPtr mod =
      game::Block::makePrototype(PicturelessModBlock(200, nullptr, {}), palette.blocksManager);
  // The palette was filled before this type existed, so its entry is added by hand.
  game::Drawer* entry = palette.getCardByName("structure")->addDrawer(*mod);
  ASSERT_NE(entry, nullptr);
  engine::ui::Image* swatch = iconOf(*entry);
  ASSERT_NE(swatch, nullptr);
  EXPECT_EQ(swatch->sprite(), engine::ui::Image::loadSprite("builder/swatch"));
  // The swatch picture is tinted with the row's thumbnailColor, whereas real pictures keep plain
  // white.
  EXPECT_EQ(swatch->color(), (glm::vec4{0.2f, 0.6f, 0.3f, 1}));
}

}  // namespace
