// Builds objects from scene and template documents (one format; see docs/architecture.md):
//   { "name": "...", "objects": [ object, ... ] }
//   object: { "name", "active", "tag", "layer", "persistent", "template": "Prefabs/...",
//             "transform": {...} (or another TransformReaders member such as "rect"),
//             "components": [ {"type": "Name", fields...} ], "children": [ object, ... ] }
// A template document has one root object. Everything is built inside one AwakeBatch, so awake
// runs after the document's references are set. A bad piece is reported and left out.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"

namespace engine {

class BuildContext;

class DocumentBuilder {
 public:
  // Builds every object of a scene document as roots of the active scene. `file` names the
  // document in messages.
  static std::vector<GameObject*> buildScene(const Json& document, const std::string& file);
  // Builds the template document's root object under `parent` (null: a root of the active scene).
  static GameObject* buildTemplate(const Json& document, const std::string& file, GameObject* parent);
  // Template paths named anywhere in the document, nested templates not followed.
  static std::vector<std::string> templatesOf(const Json& document);

 private:
  static GameObject* buildTemplateIn(const Json& document, const std::string& file, GameObject* parent);
  static GameObject* buildObject(const Json& object, GameObject* parent, BuildContext& context,
                                 const std::string& where, bool isRoot);
  static void readComponents(const Json& list, GameObject& object, BuildContext& context,
                             const std::string& where);
  static bool checkDocument(const Json& document, const std::string& file);
};

// Builds the template at `path` ("Prefabs/Pooler/torpedp3D" -> resources/Prefabs/Pooler/torpedp3D.json)
// under `parent`; null, with a log line, when it cannot.
GameObject* instantiate(std::string_view path, GameObject* parent = nullptr);

}  // namespace engine
