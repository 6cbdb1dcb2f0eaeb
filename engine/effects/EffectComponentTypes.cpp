// Document fields of the effect components. A line's "colorGradient" is a list of keys
// {"position": 0..1, "color": [r, g, b, a]}.
#include "engine/EngineComponentTypes.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/Outline.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {
namespace {

// The shared renderer fields are read first, then the particle settings, each straight into the
// component's own member.
void readParticleSystem(ParticleSystem& p, FieldReader& r) {
  readRendererFields(p, r);
  r.read("emissionRate", p.emissionRate);
  r.read("shapeRadius", p.shapeRadius);
  r.read("startSpeed", p.startSpeed);
  r.read("startLifetime", p.startLifetime);
  r.read("startSize", p.startSize);
  r.read("startColor", p.startColor);
  r.read("gravity", p.gravity);
  r.read("maxParticles", p.maxParticles);
  // The current material is replaced only when readMaterial returns one.
  if (auto material = readMaterial(r)) p.material = std::move(material);
}

void readLineRenderer(LineRenderer& l, FieldReader& r) {
  readRendererFields(l, r);
  r.read("positions", l.positions);
  r.read("useWorldSpace", l.useWorldSpace);
  r.read("startWidth", l.startWidth);
  r.read("endWidth", l.endWidth);
  // Keys are gathered first and handed over in one call, so the gradient is sorted once and the
  // document may list them in any order. If readEach returns false, the line keeps the gradient it
  // had.
  std::vector<ColorKey> keys;
  if (r.readEach("colorGradient", [&](FieldReader& k) {
        // A fresh key per entry, so nothing carries over from the previous one.
        ColorKey key;
        k.read("position", key.position);
        k.read("color", key.color);
        keys.push_back(key);
      }))
    l.colorGradient.setKeys(std::move(keys));
  if (auto material = readMaterial(r)) l.material = std::move(material);
}

void readOutline(Outline& o, FieldReader& r) {
  r.read("color", o.color);
  r.read("width", o.width);
}

}  // namespace

// The readers above are local to this file, so a new effect component needs its own line here to
// be reachable.
void registerEffectComponents() {
  ComponentTypes::add<ParticleSystem>("ParticleSystem", readParticleSystem);
  ComponentTypes::add<LineRenderer>("LineRenderer", readLineRenderer);
  ComponentTypes::add<Outline>("Outline", readOutline);
}

}  // namespace engine
