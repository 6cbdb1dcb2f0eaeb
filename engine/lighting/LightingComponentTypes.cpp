// Document fields of Light. The Environment is scene-wide state, not a component, so documents
// do not carry it.
#include "engine/EngineComponentTypes.h"
#include "engine/lighting/Light.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {
namespace {

constexpr EnumName<LightType> kLightTypes[] = {
    {"Directional", LightType::Directional}, {"Point", LightType::Point}, {"Spot", LightType::Spot}};

void readLight(Light& l, FieldReader& r) {
  // "type" names the component in a document, so the light's type goes by "lightType".
  LightType type = l.type();
  if (r.readEnum("lightType", type, kLightTypes)) l.setType(type);
  // [r, g, b]; an alpha is allowed for colours written like all others, and ignored.
  if (const Json* j = r.member("color")) {
    glm::vec3 rgb;
    glm::vec4 rgba;
    if (fromJson(*j, rgb))
      l.setColor(rgb);
    else if (fromJson(*j, rgba))
      l.setColor(glm::vec3(rgba));
    else
      r.error("color", "value " + j->dump() + " is not [r, g, b] or [r, g, b, a]");
  }
  r.readWith<float>("intensity", [&](float v) { l.setIntensity(v); });
  r.readWith<float>("range", [&](float v) { l.setRange(v); });
  r.readWith<float>("spotAngle", [&](float v) { l.setSpotAngle(v); });
}

}  // namespace

void registerLightingComponents() { ComponentTypes::add<Light>("Light", readLight); }

}  // namespace engine
