// A hidden window with a GL context (SDL's offscreen driver in CI), a runtime with the render
// system, and helpers to render a frame and read its pixels. Skips when no context can be made.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/lighting/Environment.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Window.h"

namespace testing_support {

class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kSize = 64;

  void SetUp() override {
    window_ = engine::Window::open({.title = "test",
                                    .width = kSize,
                                    .height = kSize,
                                    .visible = false,
                                    .resizable = false,
                                    .vsync = false});
    if (!window_) GTEST_SKIP() << "no OpenGL 3.3 context can be created here (see the log line above)";
    engine::Shader::clearGlobals();
    savedEnvironment_ = engine::Environment::current();
    engine::Environment::current() = engine::Environment{};  // each test starts from the defaults
    runtime_ = std::make_unique<engine::Runtime>();
    render_ = runtime_->addSystem(std::make_unique<engine::RenderSystem>(*runtime_, *window_));
  }
  void TearDown() override {
    runtime_.reset();  // before the window: the render system draws into it
    window_.reset();
    engine::Shader::clearGlobals();
    engine::Environment::current() = savedEnvironment_;
  }

  // A camera at `position` looking along +Z.
  engine::Camera* makeCamera(glm::vec3 position = {0, 0, -5}, engine::Color background = {0, 0, 0, 1}) {
    auto* go = engine::GameObject::create("Camera");
    go->transform()->setPosition(position);
    auto* cam = go->addComponent<engine::Camera>();
    cam->backgroundColor = background;
    return cam;
  }

  // Runs one frame and returns the screen as it was presented.
  engine::Image frame() {
    render_->requestCapture();
    runtime_->runFrame(1.0f / 60.0f);
    auto img = render_->takeCapture();
    return img ? *img : engine::Image{};
  }

  static glm::ivec4 px(const engine::Image& img, int x, int y) {
    const uint8_t* p = img.pixel(x, y);
    return {p[0], p[1], p[2], img.channels == 4 ? p[3] : 255};
  }

  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::RenderSystem* render_ = nullptr;
  engine::Environment savedEnvironment_;
};

// Channel-wise closeness, for values that pass through float maths on the GPU.
inline ::testing::AssertionResult near(glm::ivec4 got, glm::ivec4 want, int tolerance = 2) {
  for (int i = 0; i < 4; ++i)
    if (std::abs(got[i] - want[i]) > tolerance)
      return ::testing::AssertionFailure()
             << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a << "), want (" << want.r
             << ", " << want.g << ", " << want.b << ", " << want.a << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace testing_support
