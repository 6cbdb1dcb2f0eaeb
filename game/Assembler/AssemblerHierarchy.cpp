/*
 * Shows the top-level objects of the assembly in a fixed pool of rows. start() builds the rows
 * once, and refresh() then blanks them all and fills them from the front with the active children
 * of the map. A click on a row does not recolour it: it changes IRT::Selection, and the next
 * refresh picks the colour from the part's own selected state. Rows hold handles to the listed
 * objects, so one that is gone reads as null.
 */
#include "game/Assembler/AssemblerHierarchy.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/scene/DocumentBuilder.h"
#include "engine/ui/Button.h"
#include "game/Assembler/IRT.h"
#include "game/Assembler/SlidePanel.h"
#include "game/Dparts/Dpart.h"
#include "game/Dparts/DpartParent.h"
#include "game/Utils/Lang/ILang.h"

namespace game {

const engine::Color AssemblerHierarchyCell::selectedColor{0.25f, 0.25f, 0.25f, 1.0f};
const engine::Color AssemblerHierarchyCell::unSelectedColor{0.16f, 0.16f, 0.16f, 1.0f};
engine::Handle<AssemblerHierarchy> AssemblerHierarchy::instance;

namespace {
constexpr const char* kCellTemplate = "Prefabs/Assembler/hierarchy cell";

// Cuts the first "(Clone)", 7 characters, before the lookup, so "Wing(Clone)" is looked up as
// "Wing" in the "dpart" texts.
std::string listedName(std::string name) {
  if (const size_t at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
  return ILang::get(name, "dpart");
}
}  // namespace

AssemblerHierarchyCell::AssemblerHierarchyCell(AssemblerHierarchy& parent, engine::GameObject* content,
                                               int index)
    : parent_(parent) {
  engine::GameObject* cell = engine::instantiate(kCellTemplate, content);
  // A row whose template could not be made keeps empty handles; the other methods test each handle
  // before use.
  if (!cell) return;
  cellGameObject = cell;
  rectTransform = dynamic_cast<engine::ui::RectTransform*>(cell->transform());
  if (engine::ui::RectTransform* r = rectTransform.get()) {
    // Rows stack downwards from the top: index 3 sits at y = -67.2.
    r->setAnchoredPosition({0.0f, -kHeight * static_cast<float>(index)});
    r->setLocalScale(glm::vec3(1.0f));
  }
  image = cell->getComponent<engine::ui::Image>();
  if (cell->childCount() > 0) name = cell->child(0)->getComponent<engine::ui::Text>();
  // The listener keeps this row's address, which stays the same because the list holds its rows
  // through unique_ptr.
  if (auto* b = cell->getComponent<engine::ui::Button>()) b->onClick.addListener([this] { onCellClick(); });
  clearContent();
}

AssemblerHierarchyCell::~AssemblerHierarchyCell() = default;

std::string AssemblerHierarchyCell::nameText() const { return name ? name->text() : std::string(); }

void AssemblerHierarchyCell::setContent(engine::GameObject* object) {
  isActivity = object != nullptr;
  dpartGameObject = object;
  if (engine::ui::Text* t = name.get()) t->setText(object ? listedName(object->name()) : std::string());
  // An object without a DpartParent, or whose parent has no part, is listed in the unselected
  // colour.
  const DpartParent* p = object ? object->getComponent<DpartParent>() : nullptr;
  const Dpart* part = p ? p->getDpart() : nullptr;
  setSelected(part && part->isSelect());
}

void AssemblerHierarchyCell::clearContent() {
  isActivity = false;
  dpartGameObject = {};
  setSelected(false);
  if (engine::ui::Text* t = name.get()) t->setText("");
}

void AssemblerHierarchyCell::setSelected(bool selected) {
  if (engine::ui::Image* i = image.get()) i->setColor(selected ? selectedColor : unSelectedColor);
}

void AssemblerHierarchyCell::onCellClick() {
  engine::GameObject* object = dpartGameObject.get();
  if (!isActivity || !object || !IRT::Selection) return;
  engine::handles::Selection& selection = *IRT::Selection;
  // With multi-select on, a click toggles the object: from [A, B], clicking C gives [C, A, B] and
  // clicking A gives [B]. The new list is built on the side and set in one call. An empty
  // selection takes the single-object path below.
  if (engine::handles::Selection::multiSelect && !selection.empty()) {
    engine::handles::Selection::Objects list = selection.objects();
    if (selection.contains(object))
      std::erase_if(list,
                    [object](const engine::Handle<engine::GameObject>& o) { return o.get() == object; });
    else
      list.insert(list.begin(), engine::Handle<engine::GameObject>(object));
    selection.setObjects(std::move(list));
    return;
  }
  selection.setActiveObject(object);
}

AssemblerHierarchy::AssemblerHierarchy() = default;
AssemblerHierarchy::~AssemblerHierarchy() = default;

void AssemblerHierarchy::awake() { instance = this; }

void AssemblerHierarchy::start() {
  if (!DPartsMap) DPartsMap = engine::Runtime::current().findObject("3D DParts Map");
  if (engine::GameObject* content = cellParent.get())
    for (int i = 0; i < MAX_Cell_COUNT; ++i)
      cellsArray[i] = std::make_unique<AssemblerHierarchyCell>(*this, content, i);
  setShow(isShow);  // hidden, unless opened before its start
}

void AssemblerHierarchy::onDestroy() {
  // Clears the pointer only if it still names this list, so a newer instance is left alone.
  if (instance.get() == this) instance = {};
}

// May be called before start(): refresh() then finds neither rows nor map and does nothing
// harmful, and start() applies the stored state again.
void AssemblerHierarchy::setShow(bool show) {
  isShow = show;
  slidePanel(gameObject(), show, kShown);
  if (show) refresh();
}

void AssemblerHierarchy::update() {
  if (isShow) refresh();
}

void AssemblerHierarchy::refresh() {
  for (auto& cell : cellsArray)
    if (cell) cell->clearContent();
  engine::GameObject* root = DPartsMap.get();
  // Children past the first 50 are not looked at. As next never passes i, it stays inside the
  // array.
  const int n = root ? std::min(root->childCount(), MAX_Cell_COUNT) : 0;
  int next = 0;
  for (int i = 0; i < n; ++i) {
    engine::GameObject* child = root->child(i);
    // Inactive children take no row, so the filled rows have no gaps.
    if (!child->activeSelf()) continue;
    if (AssemblerHierarchyCell* cell = cellsArray[next].get()) cell->setContent(child);
    ++next;
  }
  if (auto* rect = cellParent ? dynamic_cast<engine::ui::RectTransform*>(cellParent->transform()) : nullptr)
    rect->setSizeDelta({rect->sizeDelta().x, AssemblerHierarchyCell::kHeight * static_cast<float>(n)});
}

float AssemblerHierarchy::contentHeight() const {
  auto* rect = cellParent ? dynamic_cast<engine::ui::RectTransform*>(cellParent->transform()) : nullptr;
  return rect ? rect->sizeDelta().y : 0.0f;
}

}  // namespace game
