/*
 * Holds the options and the chosen index, and builds the open list from scratch on each show. The
 * list and a blocker behind it are created under the outermost canvas, not under the dropdown, so
 * hide has to destroy them explicitly. Value changes go through set, which clamps, updates the
 * caption and then notifies; clearOptions resets the value directly, without an event. Item and
 * blocker listeners hold a handle to the dropdown, so they do nothing once it is gone.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

void Dropdown::setOptions(std::vector<Option> options) {
  // The old index is clamped to the new options without an event: index 5 with 3 options becomes
  // 2.
  options_ = std::move(options);
  set(value_, false);
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
  for (auto& t : texts) options_.push_back({t, nullptr});
  refreshShownValue();
}

void Dropdown::clearOptions() {
  options_.clear();
  value_ = 0;
  refreshShownValue();
}

void Dropdown::set(int v, bool notify) {
  v = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
  bool changed = v != value_;
  value_ = v;
  // Refreshed even if the index is unchanged, since setOptions may have put another text under it.
  // Listeners run after this, so they see the new value and caption.
  refreshShownValue();
  if (changed && notify) onValueChanged.invoke(v);
}

void Dropdown::refreshShownValue() {
  const Option* o =
      value_ < static_cast<int>(options_.size()) ? &options_[static_cast<size_t>(value_)] : nullptr;
  // With no options o is null, which empties the caption.
  if (Text* t = caption_.get()) t->setText(o ? o->text : std::string());
  if (Image* i = captionImage_.get()) {
    i->setSprite(o ? o->image : nullptr);
    // Switched off without a sprite, so no blank image shows.
    i->setEnabled(o && o->image);
  }
}

void Dropdown::setCaptionText(Text* t) {
  caption_ = t;
  refreshShownValue();
}
void Dropdown::setCaptionImage(Image* i) {
  captionImage_ = i;
  refreshShownValue();
}

void Dropdown::onPointerClick(PointerEventData&) {
  if (!isInteractable()) return;
  if (isExpanded())
    hide();
  else
    show();
}

void Dropdown::show() {
  if (isExpanded() || !isInteractable() || options_.empty()) return;
  Canvas* canvas = gameObject()->getComponentInParent<Canvas>();
  auto* self = dynamic_cast<RectTransform*>(gameObject()->transform());
  if (!canvas || !self) return;
  // Climbs to the outermost canvas, so the list is not confined to a nested one and the blocker
  // can cover the whole root.
  while (Canvas* up = canvas->gameObject()->parent()
                          ? canvas->gameObject()->parent()->getComponentInParent<Canvas>()
                          : nullptr)
    canvas = up;
  GameObject* root = canvas->gameObject();
  RectTransform* rootRect = canvas->rectTransform();

  // The blocker catches clicks beside the list and closes it.
  GameObject* blocker = GameObject::create("Blocker", root);
  ensureRectTransform(blocker)->stretchToParent();
  // Fully transparent, yet still a raycast target. It is created before the list, so the list lies
  // above it and gets its own clicks first.
  blocker->addComponent<Image>()->setColor(glm::vec4(0.0f));
  Handle<Dropdown> me(this);
  blocker->addComponent<Button>()->onClick.addListener([me] {
    if (Dropdown* d = me.get()) d->hide();
  });
  blocker_ = blocker;

  const float itemH = style_.itemHeight > 0 ? style_.itemHeight : std::max(20.0f, self->height());
  const int fontSize = style_.fontSize > 0 ? style_.fontSize : caption_ ? caption_->fontSize() : 14;
  // The list's height in rows. With 12 options and a limit of 8, 4 rows remain to scroll; option 3
  // then opens at 1 - 3/4 = 0.25, where 1 is the top.
  const int visible = std::clamp(static_cast<int>(options_.size()), 1, std::max(1, style_.maxVisibleItems));
  const float width = self->width();
  const float listH = itemH * static_cast<float>(visible);

  // Below the dropdown, or above it when the canvas has no room below.
  glm::vec2 bottomLeft = rootRect->screenToLocal(self->localToScreen(self->rect().min()));
  glm::vec2 topLeft =
      rootRect->screenToLocal(self->localToScreen({self->rect().x, self->rect().y + self->rect().height}));
  Rect rr = rootRect->rect();
  // Above is used only if the list fails to fit below and does fit above. On a canvas from -300 to
  // 300, a 240 high list under a bottom edge at -100 would reach -340; from a top edge at -70 it
  // reaches 170, so it goes above.
  bool below = bottomLeft.y - listH >= rr.y || topLeft.y + listH > rr.y + rr.height;

  GameObject* list = GameObject::create("Dropdown List", root);
  auto* listRect = ensureRectTransform(list);
  listRect->setAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
  // The pivot is the corner touching the dropdown: the list's top left when below, its bottom left
  // when above.
  listRect->setPivot({0.0f, below ? 1.0f : 0.0f});
  listRect->setSizeDelta({width, listH});
  glm::vec2 at = below ? bottomLeft : topLeft;
  listRect->setAnchoredPosition(at - rr.center());
  list->addComponent<Image>()->setColor(style_.background);
  // Clips the rows beyond the visible ones, for drawing and for the EventSystem's raycast alike.
  list->addComponent<Mask>();
  auto* scroll = list->addComponent<ScrollRect>();
  scroll->setHorizontal(false);
  scroll->setMovementType(ScrollRect::MovementType::Clamped);

  GameObject* content = GameObject::create("Content", list);
  auto* contentRect = ensureRectTransform(content);
  // Pinned to the top edge and stretched to the list's width, so it grows downwards and starts at
  // the first option.
  contentRect->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  contentRect->setPivot({0.5f, 1.0f});
  contentRect->setSizeDelta({0.0f, itemH * static_cast<float>(options_.size())});
  contentRect->setAnchoredPosition({0.0f, 0.0f});
  scroll->setContent(contentRect);

  for (size_t i = 0; i < options_.size(); ++i) {
    GameObject* item = GameObject::create("Item " + std::to_string(i) + ": " + options_[i].text, content);
    auto* r = ensureRectTransform(item);
    r->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    r->setPivot({0.5f, 1.0f});
    r->setSizeDelta({0.0f, itemH});
    r->setAnchoredPosition({0.0f, -itemH * static_cast<float>(i)});
    auto* bg = item->addComponent<Image>();
    bg->setColor(static_cast<int>(i) == value_ ? style_.selectedItem : style_.item);
    auto* button = item->addComponent<Button>();
    int index = static_cast<int>(i);
    button->onClick.addListener([me, index] {
      if (Dropdown* d = me.get()) {
        // Closed before the value is set, so onValueChanged listeners find isExpanded false and
        // may call show again.
        d->hide();
        d->setValue(index);
      }
    });
    GameObject* label = GameObject::create("Item Label", item);
    auto* lr = ensureRectTransform(label);
    lr->stretchToParent();
    lr->setOffsets({8.0f, 0.0f}, {-8.0f, 0.0f});
    auto* text = label->addComponent<Text>();
    text->setText(options_[i].text);
    text->setFontSize(fontSize);
    text->setColor(style_.textColor);
    text->setAlignment(TextAnchor::MiddleLeft);
    // Clicks on the text land on the item's own image and button.
    text->setRaycastTarget(false);
    if (caption_ && caption_->font()) text->setFont(caption_->font());
  }
  // Open on the chosen item.
  if (static_cast<int>(options_.size()) > visible)
    scroll->setVerticalNormalizedPosition(
        1.0f -
        std::clamp(static_cast<float>(value_) / static_cast<float>(options_.size() - visible), 0.0f, 1.0f));
  // From here on isExpanded is true.
  list_ = list;
}

void Dropdown::hide() {
  // Either object may be gone already, for instance with its canvas; the handle then gives null.
  // Calling hide on a closed list does nothing.
  if (GameObject* l = list_.get()) destroy(l);
  if (GameObject* b = blocker_.get()) destroy(b);
  // Reset at once, so isExpanded does not depend on when destroy takes effect.
  list_.reset();
  blocker_.reset();
}

void Dropdown::awake() {
  Selectable::awake();
  refreshShownValue();
}

void Dropdown::onDisable() {
  // The list hangs under the root canvas and would otherwise stay open after the dropdown is
  // disabled.
  hide();
  Selectable::onDisable();
}

}  // namespace engine::ui
