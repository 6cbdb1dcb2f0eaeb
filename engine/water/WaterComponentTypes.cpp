// Document fields of WaterSurface: the fields of its WaterMaterial, "color" and "waves" (a list
// of {"direction", "wavelength", "amplitude", "steepness", "speed"}). Each surface read from a
// document gets a material of its own.
#include "engine/EngineComponentTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/water/WaterSurface.h"

namespace engine {
namespace {

void readWaterSurface(WaterSurface& w, FieldReader& r) {
  readRendererFields(w, r);
  if (!r.has("color") && !r.has("waves")) return;
  auto material = std::make_shared<WaterMaterial>(w.material() ? *w.material() : WaterMaterial{});
  r.read("color", material->color);
  std::vector<GerstnerWave> waves;
  if (r.readEach("waves", [&](FieldReader& f) {
        GerstnerWave wave;
        f.read("direction", wave.direction);
        f.read("wavelength", wave.wavelength);
        f.read("amplitude", wave.amplitude);
        f.read("steepness", wave.steepness);
        f.read("speed", wave.speed);
        waves.push_back(wave);
      }))
    material->waves.setWaves(std::move(waves));
  w.setMaterial(std::move(material));
}

}  // namespace

void registerWaterComponents() { ComponentTypes::add<WaterSurface>("WaterSurface", readWaterSurface); }

}  // namespace engine
