/*
 * Opens one SDL window at a time with an OpenGL context and publishes that context's id to the
 * rest of the renderer. open() starts the SDL subsystems, creates window and context, and
 * registers both only after everything has succeeded; each failure undoes the steps before it. The
 * destructor withdraws the registration first, then releases the context, the window and the
 * subsystems in that order.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {
Window* openWindow = nullptr;
uint64_t liveContext = 0;
// Only ever counts up, so a reopened window gets a new id and objects from the earlier context can
// tell that theirs is gone.
uint64_t contextCounter = 0;
}  // namespace

uint64_t glContextId() { return liveContext; }

namespace {
// Keeps the GL driver modules loaded until exit. Windows open and close many times in one
// process (tests, snapshots); unloading the driver each time costs a reload and leaves its
// one-off allocations pointing into unmapped code, which leak checkers cannot attribute.
void pinGlDriver() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        // RTLD_NOLOAD matches only modules already mapped, and RTLD_NODELETE then keeps them
        // mapped. Returning 0 continues the walk through the remaining modules.
        const char* name = info->dlpi_name;
        if (name &&
            (std::strstr(name, "/dri/") || std::strstr(name, "EGL_mesa") || std::strstr(name, "GLX_mesa")))
          dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}
}  // namespace

Window* Window::current() { return openWindow; }

std::unique_ptr<Window> Window::open(const Options& o) {
  if (openWindow) {
    Log::error("a window is already open; close it before opening another");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::error(std::string("cannot start SDL video: ") + SDL_GetError());
    return nullptr;
  }
  // The accelerometer is optional: tilt reads zero without it.
  SDL_InitSubSystem(SDL_INIT_SENSOR);
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= o.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;

  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                o.height, flags);
  if (!w->window_) {
    Log::error(std::string("cannot open the window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    Log::error(std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError());
    SDL_DestroyWindow(w->window_);
    // Cleared because w's destructor runs on return and would otherwise destroy the window and
    // quit the subsystems a second time.
    w->window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
  // Runs after context creation, which is what loads the driver modules it looks for.
  pinGlDriver();
  liveContext = ++contextCounter;
  openWindow = w.get();
  w->refreshSize();
  Log::info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return w;
}

Window::~Window() {
  if (openWindow == this) openWindow = nullptr;
  // Zeroed before the context is deleted: textures that outlive the window then see a different id
  // and skip their glDeleteTextures call.
  liveContext = 0;
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) {
    // Undoes setSleepDisabled(true), so the display can sleep again once the window is closed.
    SDL_EnableScreenSaver();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

void Window::refreshSize() {
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  // Falls back to the window size, in screen coordinates, when SDL reports an empty drawable.
  if (width_ <= 0 || height_ <= 0) SDL_GetWindowSize(window_, &width_, &height_);
}

void Window::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void Window::setSleepDisabled(bool disabled) {
  if (disabled)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
