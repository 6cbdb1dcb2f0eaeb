/*
 * Turns one goal into a visible row: the constructor instantiates the template and finds its image
 * and texts, then init() fills them from the goal's state and the language table.
 */
#include "game/Achievement/ACCell.h"

#include "engine/scene/DocumentBuilder.h"
#include "game/Achievement/ACBasic.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

// Only a pointer to the goal is kept, so the goal must outlive the cell.
ACCell::ACCell(const ACBasic& goal) : achievement(&goal) {
  engine::GameObject* o = engine::instantiate(kTemplate);
  if (!o) {
    Log::input().warn(std::string("no template \"") + kTemplate + "\": achievement \"" + goal.name +
                      "\" not listed");
    // The handles are still empty here, so the owner has to check cellObject before placing the
    // row.
    return;
  }
  cellObject = o;
  cardImage = o->getComponent<engine::ui::Image>();
  // The order must match the template's children: child 0 is the title, child 3 the description.
  engine::Handle<engine::ui::Text>* texts[] = {&titleText, &conditionText, &completionText, &describeText};
  for (int i = 0; i < 4; ++i)
    if (engine::GameObject* child = o->child(i)) *texts[i] = child->getComponent<engine::ui::Text>();
  init();
}

// Can be called again to refresh the row after the goal's state changes; a part the template lacks
// is skipped.
void ACCell::init() {
  if (!achievement) return;
  const bool done = achievement->isCompletion();
  if (engine::ui::Image* card = cardImage.get())
    card->setSprite(engine::ui::Image::loadSprite(done ? activityCardSprite : unactivityCardSprite));
  if (engine::ui::Text* t = completionText.get()) {
    t->setText(ILang::get(done ? "Completion" : "Not reached"));
    t->setColor(done ? kCompletedColor : kOpenColor);
  }
  if (engine::ui::Text* t = titleText.get()) t->setText(achievement->getName());
  if (engine::ui::Text* t = conditionText.get())
    t->setText(ILang::get("condition") + ":" + achievement->getCondition());
  if (engine::ui::Text* t = describeText.get()) t->setText(achievement->getDescribe());
}

}  // namespace game
