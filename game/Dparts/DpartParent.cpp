/*
 * Ties a model's root object to its Dpart and passes Assembler events on to it. A selection change
 * sets the part's isSelecting flag, and the frame update reads that flag to pick which hook to
 * run. init supplies the part; the handlers check that it still resolves before they use it.
 */
#include "game/Dparts/DpartParent.h"

#include <algorithm>

#include "game/Dparts/AssemblerBridge.h"
#include "game/Dparts/DpartChild.h"
#include "game/World.h"

namespace game {

void DpartParent::init(Dpart* dpart) {
  dpart_ = dpart;
  if (childrens) return;  // a list set on the template stays as it is
  std::vector<engine::Handle<DpartChild>> found;
  for (DpartChild* c : gameObject()->getComponentsInChildren<DpartChild>(false)) found.emplace_back(c);
  childrens = std::move(found);
}

DpartChild* DpartParent::getChild(int index) const {
  // The handle itself may resolve to null, so an index below getChildrensCount() does not
  // guarantee a child.
  if (!childrens || index < 0 || index >= static_cast<int>(childrens->size())) return nullptr;
  return (*childrens)[index].get();
}

void DpartParent::changeDpartChindrens(const std::function<void(DpartChild&)>& action) const {
  if (!childrens) return;
  for (auto& handle : *childrens)
    if (DpartChild* c = handle.get(); c && !c->isDestroying()) action(*c);
}

void DpartParent::start() {
  if (World::GameMode != World::GameMode_Assembler) return;
  if (DpartSelection* selection = DpartSelection::current()) {
    // The callback holds a handle instead of `this`, because the subscription may outlive the
    // component.
    engine::Handle<DpartParent> self = this;
    selection->subscribe([self] {
      if (DpartParent* p = self.get()) p->OnSelectionChanged();
    });
  }
}

void DpartParent::OnSelectionChanged() {
  if (World::GameMode != World::GameMode_Assembler) return;
  DpartSelection* selection = DpartSelection::current();
  Dpart* part = dpart_.get();
  if (!selection || !selection->hasActiveObject() || !part) return;
  auto objects = selection->objects();
  // Compares with the object this component sits on, so a selected child mesh alone does not mark
  // the part.
  part->isSelecting =
      std::any_of(objects.begin(), objects.end(),
                  [this](const engine::Handle<engine::GameObject>& o) { return o.get() == gameObject(); });
}

// One of the two hooks runs each frame, not just when the flag changes, so both must tolerate
// being repeated.
void DpartParent::update() {
  if (World::GameMode != World::GameMode_Assembler) return;
  if (Dpart* part = dpart_.get()) {
    if (part->isSelecting)
      part->onBuilderModeSelecting();
    else
      part->onBuilderModeUnSelecting();
  }
}

void DpartParent::lateUpdate() {
  if (World::GameMode != World::GameMode_Assembler) return;
  if (Dpart* part = dpart_.get()) part->onLateFrame();
}

}  // namespace game
