// Dropdown: shows one of its options in the caption; a click opens the list (over a blocker
// covering the canvas) and picking an item sets the value. A click beside the list closes it.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Dropdown : public Selectable, public PointerClickHandler {
 public:
  struct Option {
    std::string text;
    SpritePtr image;
  };
  // Look of the list it opens.
  struct ListStyle {
    float itemHeight = 0.0f;  // 0: the dropdown's own height
    int fontSize = 0;         // 0: the caption's
    glm::vec4 background{1.0f};
    glm::vec4 item{1.0f};
    glm::vec4 selectedItem{0.8f, 0.9f, 1.0f, 1.0f};
    glm::vec4 textColor{0.1f, 0.1f, 0.1f, 1.0f};
    int maxVisibleItems = 8;
  };
  UiEvent<int> onValueChanged;

  const std::vector<Option>& options() const { return options_; }
  void setOptions(std::vector<Option> options);
  void addOptions(const std::vector<std::string>& texts);
  void clearOptions();
  int value() const { return value_; }
  void setValue(int v) { set(v, true); }
  void setValueWithoutNotify(int v) { set(v, false); }
  // Shows the current option's text and image in the caption.
  void refreshShownValue();

  Text* captionText() const { return caption_.get(); }
  void setCaptionText(Text* t);
  Image* captionImage() const { return captionImage_.get(); }
  void setCaptionImage(Image* i);
  const ListStyle& listStyle() const { return style_; }
  void setListStyle(const ListStyle& s) { style_ = s; }

  void show();
  void hide();
  bool isExpanded() const { return static_cast<bool>(list_); }
  // The open list's object (its items are its children, in option order), or null.
  GameObject* list() const { return list_.get(); }

  void onPointerClick(PointerEventData& e) override;
  void awake() override;
  void onDisable() override;

 private:
  friend void registerUiComponents();
  void set(int v, bool notify);

  std::vector<Option> options_;
  int value_ = 0;
  Handle<Text> caption_;
  Handle<Image> captionImage_;
  ListStyle style_;
  Handle<GameObject> list_, blocker_;
};

}  // namespace engine::ui
