/*
 * Keeps one shared list of enabled renderers, appended to in onEnable and erased from in
 * onDisable, which active() exposes read-only.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Renderer*>& list() {
  static std::vector<Renderer*> l;
  return l;
}
}  // namespace

const std::vector<Renderer*>& Renderer::active() { return list(); }
void Renderer::onEnable() { list().push_back(this); }
void Renderer::onDisable() { std::erase(list(), this); }

}  // namespace engine
