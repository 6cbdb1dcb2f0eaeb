/*
 * Compiles GLSL programs on demand and feeds their uniforms from named properties. Names become
 * integer ids in a process-wide table, and materials, globals and defaults are all looked up by
 * those ids. For drawing, use comes first: it compiles when the GL context has changed and makes
 * the program current. applyProperties then walks the uniform list that compile recorded and
 * writes a value to each entry.
 */
#include "engine/render/Shader.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// The two members mirror each other: an id is the index of its name in `names`. Entries are never
// removed, so an id stays valid for the whole run.
struct PropertyNames {
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
};
PropertyNames& propertyNames() {
  static PropertyNames p;
  return p;
}
std::unordered_map<int, PropertyValue>& globals() {
  static std::unordered_map<int, PropertyValue> g;
  return g;
}

// Returns the stage's GL name, or 0 after logging the compiler's message.
unsigned compileStage(GLenum stage, const std::string& source, const std::string& shaderName) {
  unsigned s = glCreateShader(stage);
  const char* src = source.c_str();
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Log::error("shader '" + shaderName + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
               ") does not compile: " + log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

int Shader::propertyToId(std::string_view name) {
  auto& p = propertyNames();
  auto it = p.ids.find(std::string(name));
  if (it != p.ids.end()) return it->second;
  int id = static_cast<int>(p.names.size());
  p.names.emplace_back(name);
  p.ids.emplace(std::string(name), id);
  return id;
}

// An id out of range gives an empty string that lives as long as the program, so the reference
// stays valid.
const std::string& Shader::propertyName(int id) {
  static const std::string none;
  auto& p = propertyNames();
  return id >= 0 && id < static_cast<int>(p.names.size()) ? p.names[id] : none;
}

void Shader::setGlobal(int id, PropertyValue value) { globals()[id] = std::move(value); }
const PropertyValue* Shader::global(int id) {
  auto it = globals().find(id);
  return it == globals().end() ? nullptr : &it->second;
}
// Gives 0 when the value is unset or holds another type; asking also registers a name not seen
// before.
float Shader::getGlobalFloat(std::string_view name) {
  const PropertyValue* v = global(propertyToId(name));
  return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : 0.0f;
}
glm::vec4 Shader::getGlobalVector(std::string_view name) {
  const PropertyValue* v = global(propertyToId(name));
  return v && std::holds_alternative<glm::vec4>(*v) ? std::get<glm::vec4>(*v) : glm::vec4(0.0f);
}
void Shader::clearGlobals() { globals().clear(); }

std::shared_ptr<Shader> Shader::fromSource(std::string name, std::string vertex, std::string fragment,
                                           RenderState state, std::vector<ShaderDefault> defaults) {
  std::shared_ptr<Shader> s(new Shader());
  s->name_ = std::move(name);
  s->vertex_ = std::move(vertex);
  s->fragment_ = std::move(fragment);
  s->state_ = state;
  for (auto& d : defaults) s->defaults_.emplace_back(propertyToId(d.property), d.value);
  return s;
}

const PropertyValue* Shader::defaultValue(int id) const {
  for (auto& [pid, v] : defaults_)
    if (pid == id) return &v;
  return nullptr;
}

bool Shader::compile() {
  // The old name is dropped without deletion because use only calls this for a new context, where
  // that name has no meaning.
  program_ = 0;
  uniforms_.clear();
  // Stays true through every early return below and is cleared only after a successful link.
  failed_ = true;
  unsigned vs = compileStage(GL_VERTEX_SHADER, vertex_, name_);
  unsigned fs = vs ? compileStage(GL_FRAGMENT_SHADER, fragment_, name_) : 0;
  if (!fs) {
    if (vs) glDeleteShader(vs);
    return false;
  }
  unsigned p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // The linked program no longer needs the stage objects; GL frees them once the program that
  // holds them is gone.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    Log::error("shader '" + name_ + "' does not link: " + log);
    glDeleteProgram(p);
    return false;
  }
  program_ = p;
  failed_ = false;
  // glUniform1i writes to the current program, so it must be in use before the sampler units are
  // set.
  glUseProgram(p);
  GLint count = 0;
  glGetProgramiv(p, GL_ACTIVE_UNIFORMS, &count);
  int unit = 0;
  for (GLint i = 0; i < count; ++i) {
    char buf[128];
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(p, i, sizeof buf, nullptr, &size, &type, buf);
    std::string uname(buf);
    if (uname.rfind("u_", 0) == 0) continue;  // the renderer's own
    Uniform u{propertyToId(uname), glGetUniformLocation(p, buf), type, -1};
    if (type == GL_SAMPLER_2D) {
      // Samplers get units in the order GL lists them, 0, 1, 2 and so on, and keep them for the
      // program's life, so drawing only has to bind textures.
      u.unit = unit++;
      glUniform1i(u.location, u.unit);
    }
    uniforms_.push_back(u);
  }
  return true;
}

bool Shader::use() {
  if (!glContextId()) return false;
  if (context_ != glContextId()) {
    // Recorded before compiling, so a shader that fails is not compiled again on every draw, only
    // in a new context.
    context_ = glContextId();
    compile();
  }
  if (failed_) return false;
  glUseProgram(program_);
  return true;
}

int Shader::location(const char* uniform) { return program_ ? glGetUniformLocation(program_, uniform) : -1; }

// Requires a preceding successful use, since the glUniform calls act on the current program.
void Shader::applyProperties(const Material* material, int overrideId, const PropertyValue* overrideValue) {
  for (const Uniform& u : uniforms_) {
    const PropertyValue* v = u.property == overrideId ? overrideValue : nullptr;
    if (!v && material) v = material->find(u.property);
    if (!v) v = global(u.property);
    if (!v) v = defaultValue(u.property);
    // A float fills all four components, so 0.5 sent to a vec3 gives (0.5, 0.5, 0.5), while a
    // vector sent to a float uniform gives its x. A missing value or a texture leaves zeros.
    glm::vec4 vec(0.0f);
    if (v && std::holds_alternative<glm::vec4>(*v)) vec = std::get<glm::vec4>(*v);
    if (v && std::holds_alternative<float>(*v)) vec = glm::vec4(std::get<float>(*v));
    switch (u.type) {
      case GL_FLOAT: glUniform1f(u.location, vec.x); break;
      case GL_FLOAT_VEC2: glUniform2f(u.location, vec.x, vec.y); break;
      case GL_FLOAT_VEC3: glUniform3f(u.location, vec.x, vec.y, vec.z); break;
      case GL_FLOAT_VEC4: glUniform4fv(u.location, 1, glm::value_ptr(vec)); break;
      case GL_SAMPLER_2D: {
        Texture* t = v && std::holds_alternative<std::shared_ptr<Texture>>(*v)
                         ? std::get<std::shared_ptr<Texture>>(*v).get()
                         : nullptr;
        // White leaves a colour unchanged when multiplied, so an untextured material can share a
        // shader that samples.
        if (!t) t = Texture2D::white().get();
        glActiveTexture(GL_TEXTURE0 + u.unit);
        glBindTexture(GL_TEXTURE_2D, t->glName());
        break;
      }
      default: break;
    }
  }
  // Leaves unit 0 active, so texture calls made elsewhere do not land on the last sampler's unit.
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
