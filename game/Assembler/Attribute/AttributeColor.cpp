/*
 * Runs the colour and material section for selected parts. start() builds one cell per registered
 * material and a fixed row of swatches for used colours, and two slot buttons decide which of a
 * part's two colours is painted. A swatch click and a confirmed colour dialog both go through
 * onUserColorCellClick(), which stores the colour for the slot and sets it on the selection; only
 * the dialog path also adds it to the used colours. awake() must run before colours are added,
 * since it empties that list.
 */
#include "game/Assembler/Attribute/AttributeColor.h"

#include <algorithm>

#include "engine/scene/DocumentBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/Assembler/Attribute/AssemblerColorSelector.h"
#include "game/Assembler/Attribute/DpartAttribute.h"
#include "game/Dparts/Dpart.h"
#include "game/Utils/Lang/ILang.h"

namespace game {
namespace {
constexpr const char* kUsedCell = "Prefabs/Assembler/used color cell";
constexpr const char* kMaterialCell = "Prefabs/Assembler/matrial cell";

// Lays cells out in a row by x alone: with a step of 28, swatch 3 stands at x = 84, and with a
// step of 48, material cell 2 stands at x = 96.
void placeAt(engine::GameObject* cell, float x) {
  if (auto* r = cell ? dynamic_cast<engine::ui::RectTransform*>(cell->transform()) : nullptr)
    r->setAnchoredPosition({x, 0.0f});
}
void wireClick(engine::GameObject* o, std::function<void()> action) {
  if (auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr)
    b->onClick.addListener(std::move(action));
}
}  // namespace

AttributeUsedColorCell::AttributeUsedColorCell(AttributeColor& owner, engine::GameObject* grid, int index)
    : attributeColor(owner) {
  engine::GameObject* cell = grid ? engine::instantiate(kUsedCell, grid) : nullptr;
  if (!cell) return;
  cellObject = cell;
  placeAt(cell, 28.0f * static_cast<float>(index));
  image = cell->getComponent<engine::ui::Image>();
  // The click handler holds this cell's address, so the cell must not be moved or copied
  // afterwards; the owner keeps it behind a unique_ptr, which leaves the address unchanged when
  // the list grows.
  wireClick(cell, [this] { onClick(); });
  cell->setActive(false);  // shown once it has a colour
}

void AttributeUsedColorCell::setColor(glm::vec4 c) {
  color = c;
  if (engine::GameObject* o = cellObject.get()) o->setActive(true);
  if (engine::ui::Image* i = image.get()) i->setColor(c);
}

void AttributeUsedColorCell::onClick() { attributeColor.onUserColorCellClick(color); }

AttributeMaterialCell::AttributeMaterialCell(AttributeColor& owner, engine::GameObject* grid,
                                             std::shared_ptr<DpartMaterial> m, int index)
    : material(std::move(m)) {
  // Without a grid or an instantiated cell the object still exists and keeps its material, but has
  // no label and no click handler.
  engine::GameObject* cell = grid ? engine::instantiate(kMaterialCell, grid) : nullptr;
  if (!cell) return;
  cellObject = cell;
  placeAt(cell, 48.0f * static_cast<float>(index));
  if (cell->childCount() > 0) nameText = cell->child(0)->getComponent<engine::ui::Text>();
  if (engine::ui::Text* t = nameText.get()) t->setText(ILang::get("material." + material->getName()));
  wireClick(cell, [this, &owner] { owner.onMaterialCellClick(0, *this); });
}

void AttributeColor::awake() {
  instance = this;
  selectColors = {glm::vec4(1.0f), glm::vec4(1.0f)};
  userdColors.clear();
}

void AttributeColor::start() {
  if (DpartMaterialsManager* registry = DpartMaterialsManager::instance) {
    // Ids run from 0 without gaps, and each id also serves as the cell's column.
    for (int id = 0; id < registry->getMaterialCount(); ++id)
      materialCells_.push_back(std::make_unique<AttributeMaterialCell>(*this, materialsGridTrans.get(),
                                                                       registry->getMaterialById(id), id));
    // Material 0 is the choice until a cell is clicked.
    selectedShareMaterialStatic = registry->getMaterialById(0);
  }
  if (engine::GameObject* o = part1.get()) part1Image = o->getComponent<engine::ui::Image>();
  if (engine::GameObject* o = part2.get()) part2Image = o->getComponent<engine::ui::Image>();
  wireClick(part1.get(), [this] { onPart1ButtonClick(); });
  wireClick(part2.get(), [this] { onPart2ButtonClick(); });
  chooseSlot(1);
  for (int i = 0; i < UserdColorCellcount; ++i)
    userdColorCells.push_back(std::make_unique<AttributeUsedColorCell>(*this, userdColorGridTrans.get(), i));
  // Colours loaded before the swatches existed.
  const std::deque<glm::vec4> held = std::exchange(userdColors, {});
  // The list is emptied into held first, so the loop walks a separate copy while
  // addUsedColorCell() refills userdColors and paints the new swatches. The order is kept.
  for (glm::vec4 c : held) addUsedColorCell(c);
  if (engine::GameObject* section = gameObject())
    for (int i = 0; i < section->childCount(); ++i)
      if (section->child(i)->name() == "wheel")
        wireClick(section->child(i), [this] { onOpenColorSelectorButtonClick(); });
}

void AttributeColor::onDestroy() {
  if (instance.get() == this) instance = {};
}

// Keeps distinct colours from oldest to newest and drops the oldest once there are more than
// UserdColorCellcount. A colour already in the list keeps its place rather than becoming the
// newest.
void AttributeColor::addUsedColorCell(glm::vec4 color) {
  if (std::find(userdColors.begin(), userdColors.end(), color) == userdColors.end())
    userdColors.push_back(color);
  while (static_cast<int>(userdColors.size()) > UserdColorCellcount) userdColors.pop_front();
  const size_t n = userdColors.size();
  // Paints in reverse, newest in swatch 0: with three colours, entry 2 goes to swatch 0 and entry
  // 0 to swatch 2. The bound check lets colours be added before start() has made the swatches;
  // they are then only stored.
  for (size_t k = 0; k < n; ++k)
    if (n - 1 - k < userdColorCells.size()) userdColorCells[n - 1 - k]->setColor(userdColors[k]);
}

void AttributeColor::changeSelectDpart(const std::function<void(Dpart&)>& action) {
  // Selected objects for which attributePartOf() yields no part are passed over.
  for (engine::GameObject* o : liveSelection())
    if (Dpart* p = attributePartOf(o)) action(*p);
}

void AttributeColor::chooseSlot(int slot) {
  // Slots count from 1, so the colour of slot 1 is kept in selectColors[0].
  selectColorPart = slot;
  if (engine::ui::Image* i = part1Image.get()) i->setColor(slot == 1 ? kChosen : kNotChosen);
  if (engine::ui::Image* i = part2Image.get()) i->setColor(slot == 2 ? kChosen : kNotChosen);
}

void AttributeColor::onMaterialCellClick(int, AttributeMaterialCell& cell) {
  // The choice is remembered before the null check, so it changes even when no part can be given
  // the material.
  selectedShareMaterialStatic = cell.getDpartMaterial();
  const auto& material = cell.getDpartMaterial()->getMaterial();
  if (!material) return;  // a missing resource changes no part
  changeSelectDpart([&material](Dpart& p) { p.setMaterial(material); });
}

void AttributeColor::onUserColorCellClick(glm::vec4 color) {
  const int slot = selectColorPart;
  // The colour is stored for the slot even when nothing is selected.
  selectColors[slot - 1] = color;
  changeSelectDpart([color, slot](Dpart& p) { p.setColor(color, slot); });
}

void AttributeColor::onOpenColorSelectorButtonClick() {
  if (AssemblerColorSelector* dialog = AssemblerColorSelector::instance.get())
    dialog->show([this] { onColorSelectorConfirmButtonClick(); });
}

void AttributeColor::onColorSelectorConfirmButtonClick() {
  // The dialog writes this static just before it runs the action, so it already holds the newly
  // confirmed colour.
  const glm::vec4 color = AssemblerColorSelector::color;
  onUserColorCellClick(color);
  addUsedColorCell(color);
}

}  // namespace game
