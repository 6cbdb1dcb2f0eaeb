// CanvasScaler: picks the canvas scale from a reference resolution, so layouts made for one screen
// size fit others. match 0 follows the width, 1 the height, between blends them in log space.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine::ui {

class CanvasScaler : public Component {
 public:
  enum class Mode { ConstantPixelSize, ScaleWithScreenSize };

  Mode mode() const { return mode_; }
  void setMode(Mode m) { mode_ = m; }
  glm::vec2 referenceResolution() const { return reference_; }
  void setReferenceResolution(glm::vec2 r) { reference_ = r; }
  float matchWidthOrHeight() const { return match_; }
  void setMatchWidthOrHeight(float m);
  float scaleFactor() const { return constantScale_; }  // ConstantPixelSize
  void setScaleFactor(float s) { constantScale_ = s; }

  float scaleFor(glm::vec2 screenSize) const;

 private:
  Mode mode_ = Mode::ScaleWithScreenSize;
  glm::vec2 reference_{800.0f, 600.0f};
  float match_ = 0.0f;
  float constantScale_ = 1.0f;
};

}  // namespace engine::ui
