#include "game/Builder/CardManager.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(cards.getCardInfoByName("other")->rank, 11);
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
      EXPECT_EQ(card->isEnabled(), !career || card->getDrawerCount() > 0) << card->getCardName();
      if (!card->isEnabled()) {
        ++hidden;
        continue;
      }
      // Shown cards stand one below the other, in card order, with no gaps.
      EXPECT_EQ(card->getIndex(), career ? index : rank) << card->getCardName();
      ++index;
    }
    if (career) {
      EXPECT_GT(hidden, 0) << "the starting unlocks leave some cards empty";
    }
    ASSERT_NE(palette.getActivitedBlock(), nullptr);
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
  for (int i = 0; i < 24; ++i) s.put(kShaft, {20 + i, 50});
  EXPECT_EQ(palette.cargoCountLabel(), game::ILang::get("Count") + ":0");
  EXPECT_EQ(text->color(), glm::vec4(1, 0, 0, 1));
  s.put(kShaft, {44, 50});
  EXPECT_EQ(palette.cargoCountLabel(), game::ILang::get("Count") + ":-1");
  EXPECT_EQ(text->color(), glm::vec4(1, 0, 0, 1));
  s.builder->delBlock({44, 50});
  s.builder->delBlock({43, 50});
  EXPECT_EQ(palette.cargoCountLabel(), game::ILang::get("Count") + ":1");
}

TEST(CardManager, ChoosingAnEntryEntersPlaceModeWithThatBlock) {
  BuilderScene s;
  game::Builder::changeMode(game::Builder::MODE_DELETE);
  CardManager& palette = *s.builder->cardManager;
  game::Drawer* shaft = palette.getDrawerByBlockId(kShaft);
  ASSERT_NE(shaft, nullptr);
  palette.setCardActivited(shaft->getCard().getRank());
  palette.onDrawerClick(shaft->getRank());
  EXPECT_EQ(game::Builder::BUILDER_MODE, game::Builder::MODE_PLACE);
  EXPECT_EQ(CardManager::selectBlockStatic, &s.type(kShaft));
  EXPECT_TRUE(shaft->isActivited());
  EXPECT_TRUE(shaft->getCard().isActivited());
}

}  // namespace
