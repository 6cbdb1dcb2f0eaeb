// Makes the engine's scene components readable from scene and template documents: each type by
// its class name, with its serialized settings as fields. Call once at start-up, before documents
// load (the UI has its own: engine::ui::registerUiComponents).
#pragma once
#include <memory>
#include <string_view>

namespace engine {

class FieldReader;
class Material;
class Renderer;

void registerEngineComponents();  // all of the below

void registerRenderComponents();    // Camera, MeshRenderer, SpriteRenderer, GridLayer
void registerLightingComponents();  // Light
void registerEffectComponents();    // ParticleSystem, LineRenderer, Outline
void registerWaterComponents();     // WaterSurface
void registerAudioComponents();     // AudioSource
void registerPhysicsComponents();   // Rigidbody, Box/Sphere/Capsule/MeshCollider

// Readers shared by the renderers' fields.
// "sortingOrder", every Renderer has it.
void readRendererFields(Renderer& renderer, FieldReader& r);
// "material": a built-in shader name; null when absent or unknown (reported).
std::shared_ptr<Material> readMaterial(FieldReader& r);

}  // namespace engine
