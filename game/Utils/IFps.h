// IFps: a frame-rate label renewed every fpsMeasuringDelta seconds.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game::Vornak {

class IFps : public engine::Component {
 public:
  float fpsMeasuringDelta = 0.5f;
  float timePassed = 0.0f;
  int m_FrameCount = 0;
  float m_FPS = 0.0f;
  engine::Handle<engine::ui::Text> text;  // own text

  void start() override;
  void update() override;
};

}  // namespace game::Vornak
