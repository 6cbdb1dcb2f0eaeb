/*
 * Connects SDL's text events to the EventSystem in both directions: the watch forwards typed text
 * and compositions, and the hook turns SDL text input on and off and places its area. Both are set
 * up together by tryInstall and removed together by the destructor.
 */
#include "engine/ui/SdlTextInput.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

SdlTextInput::~SdlTextInput() {
  if (!installed_) return;
  // SDL matches a watch by function and user data, so both must equal those given to
  // SDL_AddEventWatch.
  SDL_DelEventWatch(&SdlTextInput::watch, this);
  events_.setTextInputHook({});
}

void SdlTextInput::tryInstall() {
  // May be called repeatedly: it does nothing until SDL video is up, and installs once.
  if (installed_ || !SDL_WasInit(SDL_INIT_VIDEO)) return;
  installed_ = true;
  SDL_StopTextInput();  // SDL starts with it on; the IME should not pop up over the game
  SDL_AddEventWatch(&SdlTextInput::watch, this);
  events_.setTextInputHook([](bool on, Rect area) {
    if (!on) {
      SDL_StopTextInput();
      return;
    }
    // SDL wants window coordinates from the top-left.
    SDL_Rect r{static_cast<int>(std::lround(area.x)),
               static_cast<int>(std::lround(static_cast<float>(Screen::height()) - area.y - area.height)),
               static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height))};
    SDL_SetTextInputRect(&r);
    SDL_StartTextInput();
  });
}

int SdlTextInput::watch(void* self, SDL_Event* e) {
  auto* me = static_cast<SdlTextInput*>(self);
  if (e->type == SDL_TEXTINPUT)
    me->events_.addTextInput(e->text.text);
  else if (e->type == SDL_TEXTEDITING)
    me->events_.setComposition(e->edit.text, e->edit.start);
  // SDL ignores the result of an event watch, so this does not drop the event.
  return 0;
}

}  // namespace engine::ui
