/*
 * Fills the custom parts palette with three fixed cards and those that DpartFilePalette builds,
 * and keeps an add card behind them. New cards come in through registerNewCustomCard, which also
 * keeps the drop-down of AssemblerAddCustomBox in step when that box exists.
 */
#include "game/Assembler/CustomDpartsSelector.h"

#include "engine/scene/DocumentBuilder.h"
#include "game/Assembler/AssemblerAddCustomBox.h"
#include "game/GamePath.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {
constexpr DpartFilePalette::FixedCard kCards[] = {{"default", "Assembler/Cards/dpartCube"},
                                                  {"submarine", "Assembler/Cards/submarineCard"},
                                                  {"ship", "Assembler/Cards/shipCard"}};
}

CustomDpartsSelector* CustomDpartsSelector::instance = nullptr;

CustomDpartsSelector::CustomDpartsSelector(DpartsEngine& container)
    : DpartFilePalette(container, "Canvas/custom dparts selector", GamePath::customFolder,
                       GamePath::customThumbnailFolder) {
  instance = this;
  // Called here and not from the base constructor, where virtual calls would not yet reach this
  // class's overrides.
  build(kCards, "Assembler/Cards/dpartCube");
  if (engine::GameObject* add = engine::instantiate("Prefabs/Assembler/add card", mainTrans.get())) {
    addCardRectTrans = add;
    // The add card takes the position after the registered ones: with 3 cards it sits at
    // cardPosition(3).
    PaletteKit::placeAt(add, PaletteKit::cardPosition(cardCount));
    PaletteKit::onClickOf(add, [this] { onAddCardClick(); });
  }
  if (AssemblerAddCustomBox::instance) AssemblerAddCustomBox::instance->refreshDropDown();
}

CustomDpartsSelector::~CustomDpartsSelector() {
  if (instance == this) instance = nullptr;
}

void CustomDpartsSelector::onCardRegistered(GroupCard& card) {
  if (AssemblerAddCustomBox::instance)
    AssemblerAddCustomBox::instance->addDropDownOption(ILang::get(card.name, "card"));
}

// A name already held is refused before the limit is checked, so a duplicate brings up no message
// even when the palette is full.
bool CustomDpartsSelector::registerNewCustomCard(const std::string& name, bool createFolders) {
  if (getCardByName(name)) return false;
  if (cardCount >= PaletteKit::kMaxCards) {
    Log::input().warn("the custom palette holds 20 cards: \"" + name + "\" is not added");
    if (Vornak::IToast* t = Vornak::IToast::instance.get()) t->show("Card list is full", 100);
    return false;
  }
  GroupCard* card = registerCard(name, "Assembler/Cards/dpartCube", createFolders);
  // cardCount is read again after the registration, so the add card makes room for the new one.
  PaletteKit::placeAt(addCardRectTrans.get(), PaletteKit::cardPosition(cardCount));
  setCardActivited(card->rank);
  if (AssemblerAddCustomBox::instance) AssemblerAddCustomBox::instance->refreshDropDown();
  return true;
}

void CustomDpartsSelector::onAddCardClick() {
  if (AssemblerAddCustomCardBox::instance) AssemblerAddCustomCardBox::instance->show(true);
}

}  // namespace game
