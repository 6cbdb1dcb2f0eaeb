// The shared lighting GLSL against Environment's CPU factors, one fragment at a time in the
// render fixture's GL context.
#include "engine/lighting/LightingGlsl.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/lighting/Environment.h"
#include "engine/lighting/Light.h"
#include "tests/support/RenderFixture.h"

using namespace engine;

namespace {
// Compiles one stage. A failure is reported with the driver's log but does not stop the test, so
// the shader is returned either way.
GLuint compile(GLenum type, const std::string& text) {
  GLuint s = glCreateShader(type);
  const char* src = text.c_str();
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  char log[2048] = {};
  glGetShaderInfoLog(s, sizeof log, nullptr, log);
  EXPECT_TRUE(ok) << log;
  return s;
}

// Shades one fragment at `worldPos` with normal `normal` and albedo 1, and reads it back.
glm::vec3 shadeOnGpu(glm::vec3 worldPos, glm::vec3 normal, glm::vec3 eye) {
  // Vertices 0, 1 and 2 come out at (-1, -1), (3, -1) and (-1, 3): one triangle that covers the
  // whole viewport, made from the vertex number without a buffer.
  const std::string vs =
      "#version 330 core\nvoid main() {\n"
      "  vec2 p = vec2((gl_VertexID & 1) * 4 - 1, (gl_VertexID & 2) * 2 - 1);\n"
      "  gl_Position = vec4(p, 0, 1);\n}\n";
  // The #version line must come before the shared source. Position and normal are uniforms, so the
  // fragment is shaded at exactly the given point, with no interpolation.
  const std::string fs = std::string("#version 330 core\n") + LightingGlsl::source() +
                         "uniform vec3 u_pos; uniform vec3 u_normal; out vec4 colour;\n"
                         "void main() { colour = vec4(applyUnderwater(applyLights(vec3(1), u_pos,"
                         " u_normal), u_pos), 1); }\n";
  GLuint program = glCreateProgram();
  GLuint v = compile(GL_VERTEX_SHADER, vs), f = compile(GL_FRAGMENT_SHADER, fs);
  glAttachShader(program, v);
  glAttachShader(program, f);
  glLinkProgram(program);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  EXPECT_TRUE(ok);

  GLuint fbo, tex, vao;
  glGenFramebuffers(1, &fbo);
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  // A float target keeps values above 1, which the spot check relies on; a normalized format would
  // clamp them.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 1, 1, 0, GL_RGBA, GL_FLOAT, nullptr);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
  glViewport(0, 0, 1, 1);
  // The core profile draws only with a vertex array bound, even one without attributes.
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  // glUniform calls act on the program in use, so this has to come before the uniforms are set.
  glUseProgram(program);
  LightingGlsl::upload(program, eye);
  glUniform3fv(glGetUniformLocation(program, "u_pos"), 1, &worldPos.x);
  glUniform3fv(glGetUniformLocation(program, "u_normal"), 1, &normal.x);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  float px[4] = {};
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_FLOAT, px);
  glDeleteVertexArrays(1, &vao);
  glDeleteFramebuffers(1, &fbo);
  glDeleteTextures(1, &tex);
  // The program is still in use, so GL only marks it and its attached shaders here and frees them
  // once it is no longer current.
  glDeleteShader(v);
  glDeleteShader(f);
  glDeleteProgram(program);
  return {px[0], px[1], px[2]};
}
}  // namespace

using LightingShader = testing_support::RenderFixture;

TEST_F(LightingShader, ShadesPointSpotDirectionalAndTheUnderwaterLook) {
  // A reference to the current environment, so changes made through it reach the shader at the
  // next upload.
  Environment& env = Environment::current();
  env.ambient = glm::vec3(0.1f);

  auto* sun = GameObject::create("Sun")->addComponent<Light>(LightType::Directional);
  sun->transform()->setEulerAngles({90, 0, 0});  // straight down
  sun->setIntensity(0.5f);
  // Straight overhead light on an upward face: ambient + sun.
  EXPECT_NEAR(shadeOnGpu({0, 0, 0}, {0, 1, 0}, {0, 5, -5}).r, 0.6f, 1e-3f);
  // Each light is switched off before the next one is made, so its share alone adds to the ambient
  // 0.1.
  sun->setEnabled(false);

  auto* lamp = GameObject::create("Lamp")->addComponent<Light>(LightType::Point);
  lamp->transform()->setPosition({0, 5, 0});
  lamp->setRange(10);
  lamp->setColor({1, 0, 0});
  // Half the range away: (1 - 0.25)^2 of full strength.
  glm::vec3 c = shadeOnGpu({0, 0, 0}, {0, 1, 0}, {0, 5, -5});
  EXPECT_NEAR(c.r, 0.1f + 0.5625f, 1e-3f);
  EXPECT_NEAR(c.g, 0.1f, 1e-3f);
  // The point is 11 m below the lamp, whose range is 10, so only the ambient is left.
  EXPECT_NEAR(shadeOnGpu({0, -6, 0}, {0, 1, 0}, {0, 5, -5}).r, 0.1f, 1e-3f);  // out of range
  lamp->setEnabled(false);

  auto* spot = GameObject::create("Spot")->addComponent<Light>(LightType::Spot);
  spot->transform()->setPosition({0, 4, 0});
  spot->transform()->setEulerAngles({90, 0, 0});
  spot->setRange(100);
  spot->setSpotAngle(30);
  EXPECT_GT(shadeOnGpu({0, 0, 0}, {0, 1, 0}, {0, 5, -5}).r, 1.0f);           // in the cone
  // From 4 m up, a point 4 m to the side lies 45 degrees off the axis, while the cone reaches 15
  // degrees to each side.
  EXPECT_NEAR(shadeOnGpu({4, 0, 0}, {0, 1, 0}, {0, 5, -5}).r, 0.1f, 1e-3f);  // outside
  spot->setEnabled(false);

  env.depthDarkening = true;
  env.darkeningPerMetre = 0.1f;
  env.fog = true;
  env.fogStart = 0;
  env.fogEnd = 100;
  env.fogColor = {0, 0, 1};
  // 10 m deep and 50 m away: darkened by e^-1, then halfway into the fog.
  c = shadeOnGpu({0, -10, 50}, {0, 1, 0}, {0, -10, 0});
  // With all three lights off, the ambient is all there is to darken. The factor e^-1 leaves about
  // 0.037, and half of that, about 0.018, remains after the fog; blue gains 0.5 more from the fog
  // colour.
  EXPECT_NEAR(c.r, 0.1f * env.depthFactor(-10) * 0.5f, 1e-3f);
  EXPECT_NEAR(c.b, 0.1f * env.depthFactor(-10) * 0.5f + 0.5f, 1e-3f);
}
