// IScrollView: a scrolling list of caller-built cells; the content grows one row per
// perRowCellCount cells.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game::Vornak {

// One wheel notch over the list moves its scroll rect (on the object or above it) by one row.
void scrollByRows(engine::GameObject& list, float rowHeight);

class IScrollView : public engine::Component {
 public:
  int perRowCellCount = 1;
  engine::Handle<engine::Transform> contentTransform;  // child 0 of child 0, found on the first addCell
  engine::Handle<engine::ui::RectTransform> contentRectTransform;
  float perCellHeight = 32.0f;

  // Moves the cell under the content (world position kept, scale 1) and sets the content's
  // height to perCellHeight x cells / perRowCellCount (fractional rows count).
  void addCell(engine::Transform* cell);
  void setPerCellHeight(float h);
  // Destroy at the frame's end; the content's height stays.
  void removeCell(int index);
  void removeAllCell();
};

}  // namespace game::Vornak
