// Text: a label drawn from a Font's glyph atlas, in its rect with alignment, word wrap (shrunk to
// fit), bold and the rich-text subset of RichText.h. Glyphs are rasterised at the canvas's scale so they stay
// sharp; the layout is cached until the text, style, rect, scale or atlas size change.
#pragma once
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text);
  // The default font when none was set.
  const FontPtr& font() const;
  void setFont(FontPtr font);
  int fontSize() const { return fontSize_; }
  void setFontSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor a);
  // Wrapped text that does not fit its rect (a word wider than the rect, more lines than it
  // holds) is drawn smaller, down to half its size, and clipped below that. false: one line per
  // paragraph, running past the rect.
  bool wrap() const { return wrap_; }
  void setWrap(bool wrap);
  bool bold() const { return bold_; }
  void setBold(bool bold);
  bool richText() const { return richText_; }
  void setRichText(bool on);
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float spacing);

  // Size the text wants: its unwrapped width, and its height when wrapped in the current width.
  float preferredWidth();
  float preferredHeight();

  // The current layout, in raster pixels (see pixelScale()); refreshed when stale.
  const TextLayoutResult& layout();
  // Raster pixels per local unit (the canvas scale).
  float pixelScale() const;
  // A layout point (raster pixels, box space) in this rect's local space.
  glm::vec2 layoutToLocal(glm::vec2 p) const;

  UiTextureRef texture() const override;
  void populate(UiMeshBuilder& out) override;

 private:
  void markChanged() { dirty_ = true; }
  bool refresh();
  static bool fits(const TextLayoutResult& layout, glm::vec2 box);
  static void clip(TextLayoutResult& layout, glm::vec2 box);

  std::string text_;
  mutable FontPtr font_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool wrap_ = true;
  bool bold_ = false;
  bool richText_ = true;
  float lineSpacing_ = 1.0f;

  bool dirty_ = true;
  std::vector<StyledChar> chars_;
  TextLayoutResult layout_;
  glm::vec2 laidOutBox_{-1.0f};
  float laidOutScale_ = 0.0f;
  uint64_t laidOutAtlas_ = 0;
};

}  // namespace engine::ui
