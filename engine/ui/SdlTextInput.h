// Feeds the OS text input to the EventSystem: committed text (SDL_TEXTINPUT) and the IME's
// composition (SDL_TEXTEDITING), caught with an SDL event watch as the window pumps its events.
// Text input (and the IME) is on only while a text field is focused.
#pragma once

union SDL_Event;

namespace engine::ui {

class EventSystem;

class SdlTextInput {
 public:
  explicit SdlTextInput(EventSystem& events) : events_(events) {}
  ~SdlTextInput();
  SdlTextInput(const SdlTextInput&) = delete;
  SdlTextInput& operator=(const SdlTextInput&) = delete;

  // Installs the watch once SDL's video is up; cheap to call every frame.
  void tryInstall();
  bool installed() const { return installed_; }

 private:
  static int watch(void* self, SDL_Event* event);
  EventSystem& events_;
  bool installed_ = false;
};

}  // namespace engine::ui
