/*
 * Collects science points from the region the submarine is in and stores them in the selected
 * block. The enter and leave calls maintain two region handles, which UpdateAreaValue() turns into
 * the panel's texts and the HUD caption. A collect click is checked in onCollectButtonClick(), may
 * wait for an answer from the question box, and ends in onCollectComfirmClick(), which writes to
 * both the region and the block. The block is held weakly and the regions by handle, so they are
 * looked up again at each step.
 */
#include "game/Pooler/Gui/ScientificSelector.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "game/Pooler/CollectedScientificInfo.h"
#include "game/Pooler/Gui/AreaNameView.h"
#include "game/Pooler/Gui/InstrumentKit.h"
#include "game/Utils/IConfigBox.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

engine::Handle<ScientificSelector> ScientificSelector::instance;

namespace {

// Regions are scene components, held by handle; anything else cannot be followed.
engine::Handle<engine::Component> regionHandle(engine::Component* component) {
  // The empty handle that results reads later as being in no region.
  if (!component) Log::input().warn("science panel: a region that is no scene component is ignored");
  return component;
}

void setText(const engine::Handle<engine::ui::Text>& t, const std::string& s) {
  if (engine::ui::Text* text = t.get()) text->setText(s);
}

}  // namespace

void ScientificSelector::awake() {
  instance = this;
  engine::Handle<ScientificSelector> self(this);
  auto wire = [&](int i, void (ScientificSelector::*handler)()) {
    engine::GameObject* c = gameObject()->child(i);
    auto* b = c ? c->getComponent<engine::ui::Button>() : nullptr;
    if (!b) return Log::input().warn("science panel: child " + std::to_string(i) + " is not a button");
    b->onClick.addListener([self, handler] {
      if (self) (self.get()->*handler)();
    });
  };
  wire(0, &ScientificSelector::onCollectButtonClick);
  wire(1, &ScientificSelector::onCancelButtonClick);
  auto text = [this](int i) {
    engine::GameObject* c = gameObject()->child(i);
    return engine::Handle<engine::ui::Text>(c ? c->getComponent<engine::ui::Text>() : nullptr);
  };
  nameText = text(2);
  layeredText1 = text(3);
  valueText = text(4);
  show(false, nullptr);
}

void ScientificSelector::onDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void ScientificSelector::show(bool isShow, const std::shared_ptr<SolidBlock>& block) {
  gameObject()->setActive(isShow);
  // Returning before the assignment keeps the followed block, so an answer to the question box can
  // still reach it after the panel was closed.
  if (!isShow) return;
  selectBlock_ = block;
  updateBlockValue();
}

bool ScientificSelector::isShown() const { return gameObject()->activeSelf(); }

void ScientificSelector::updateBlockValue() {
  // If the block has been freed, the text keeps its last value.
  if (const std::shared_ptr<SolidBlock> block = selectBlock_.lock())
    setText(valueText, InstrumentKit::fixed(block->getCollectedScientific(), 1));
}

IScienceSpot* ScientificSelector::staySciArea() const {
  // The handle stores the component base, so the interface is recovered by a cross-cast; an empty
  // handle casts to null.
  return dynamic_cast<IScienceSpot*>(staySciArea_.get());
}
IScienceArea* ScientificSelector::stayArea() const { return dynamic_cast<IScienceArea*>(stayArea_.get()); }

void ScientificSelector::OnSciAreaEnter(IScienceSpot& spot) {
  staySciArea_ = regionHandle(dynamic_cast<engine::Component*>(&spot));
  if (AreaNameView* caption = AreaNameView::instance.get()) caption->SetSciString(spot.GetLangName());
  UpdateAreaValue();
}

void ScientificSelector::OnSciAreaLeave(IScienceSpot&) {
  staySciArea_.reset();
  // The spot's caption is cleared here because UpdateAreaValue() writes only the area part of the
  // caption. That call then brings back the area's texts if an area is still held.
  if (AreaNameView* caption = AreaNameView::instance.get()) caption->SetSciString("");
  UpdateAreaValue();
}

void ScientificSelector::OnAreaEnter(IScienceArea& area) {
  stayArea_ = regionHandle(dynamic_cast<engine::Component*>(&area));
  UpdateAreaValue();
}

void ScientificSelector::OnAreaLeave(IScienceArea&) {
  stayArea_.reset();
  UpdateAreaValue();
}

void ScientificSelector::UpdateAreaValue() {
  AreaNameView* caption = AreaNameView::instance.get();
  // The spot is tested first, so it hides an area that is held at the same time. The area handle
  // stays set meanwhile, which is why the area's texts can return without a new enter call.
  if (const IScienceSpot* spot = staySciArea()) {
    // The caption is the spot's, set on entering.
    setText(nameText, spot->GetLangName());
    setText(layeredText1, "");
  } else if (const IScienceArea* area = stayArea()) {
    const std::string name = area->getLangName(), layer = area->getLayeredName();
    setText(nameText, name);
    setText(layeredText1, layer);
    if (caption) caption->SetAreaString(name + " " + layer);
  } else {
    setText(nameText, "");
    setText(layeredText1, "");
    if (caption) caption->SetAreaString("");
  }
}

void ScientificSelector::onCollectButtonClick() {
  const std::shared_ptr<SolidBlock> block = selectBlock_.lock();
  // A block that left the grid would take the region's points with it.
  if (!block || block->isNeedDelete()) return;
  const int csId = block->getCollectedScientificId();
  const IScienceSpot* spot = staySciArea();
  const IScienceArea* area = stayArea();
  // Both are asked, whichever of them the points would come from.
  if ((spot && spot->getIsCollectedScientific(csId)) || (area && area->getIsCollectedScientific(csId))) {
    if (Vornak::IToast* toast = Vornak::IToast::instance.get()) toast->show(kRefusedKey, kRefusedFrames);
    return;
  }
  // Outside any region the click does nothing, without a message.
  if (!spot && !area) return;
  // A block with zero points has nothing to lose and goes straight to the collection below.
  if (block->getCollectedScientific() > 0) {
    Vornak::IConfigBox* box = Vornak::IConfigBox::instance.get();
    if (!box) return Log::input().warn("science panel: no question box to ask before covering points");
    // The answer can come after this call has returned, so the lambda carries a handle and tests
    // it. The block and region checked here are not passed on: onCollectComfirmClick() looks them
    // up again and uses the region held at that moment.
    engine::Handle<ScientificSelector> self(this);
    box->show(ILang::get(kCoverKey, "menu"),
              [self] {
                if (self) self->onCollectComfirmClick();
              },
              {});
    return;
  }
  onCollectComfirmClick();
}

void ScientificSelector::onCollectComfirmClick() {
  const std::shared_ptr<SolidBlock> block = selectBlock_.lock();
  if (!block || block->isNeedDelete()) return;
  const int csId = block->getCollectedScientificId();
  std::unique_ptr<CollectedScientificInfo> record;
  if (IScienceSpot* spot = staySciArea()) {
    // The record is built before the region is told of the collection, so the points are read as
    // they stood beforehand. A spot uses layer 0 for both the record and the mark, while an area
    // records its current layer.
    record = std::make_unique<CollectedScientificInfo>(spot->GetName(), spot->getBaseSicPoint(), 0);
    spot->addCollectedScientificLayered(csId, 0);
  } else if (IScienceArea* area = stayArea()) {
    record = std::make_unique<CollectedScientificInfo>(area->getAreaName(), area->getLayeredScientific(),
                                                       area->getStayLayered());
    area->addCollectedScientificLayered(csId);
  } else {
    return;
  }
  // Ownership of the record passes to the block; the value text is refreshed afterwards so that it
  // shows the new points.
  block->onCollectScientific(std::move(record));
  updateBlockValue();
}

void ScientificSelector::onCancelButtonClick() { show(false, nullptr); }

}  // namespace game
