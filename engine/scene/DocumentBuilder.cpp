/*
 * Turns a parsed scene or template document into live objects in one walk down the JSON tree.
 * buildObject creates an object or builds the template it names, then reads transform members,
 * attaches components and recurses into children. References met on the way collect in a
 * BuildContext and are resolved once the roots are known. A nested template goes through
 * buildTemplateIn with a context of its own, so its references are settled before the outer
 * document continues. templateStack is shared by all of this and bounds the recursion.
 */
#include "engine/scene/DocumentBuilder.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/FieldReader.h"

namespace engine {
namespace {
// Templates being built right now, to stop one that contains itself, or a chain of distinct
// ones deeper than any document nests (each step recurses through the builder).
std::vector<std::string> templateStack;
// buildObject compares before it pushes, so sixteen paths may be on the stack and a seventeenth is
// refused. The path given to instantiate counts as one of them.
constexpr size_t kMaxTemplateNesting = 16;

// Keys the builder handles itself. The transform lookup skips them, so a TransformReaders entry
// registered under one of these names is never called.
const std::string_view objectMembers[] = {"name",       "active",   "tag",        "layer",
                                          "persistent", "template", "components", "children"};

std::string fileOf(std::string_view path) { return std::string(path) + ".json"; }

// A wrong type quietly counts as false here, because buildObject has already read the same member
// and reported it.
bool wantsPersist(const Json& object) {
  auto it = object.is_object() ? object.find("persistent") : object.end();
  return object.is_object() && it != object.end() && it->is_boolean() && it->get<bool>();
}
}  // namespace

bool DocumentBuilder::checkDocument(const Json& document, const std::string& file) {
  if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
    Log::error(file + ": not a scene or template document: expected {\"objects\": [...]}");
    return false;
  }
  // An extra top-level member is logged but does not refuse the document; only a missing or
  // malformed "objects" does.
  for (auto it = document.begin(); it != document.end(); ++it)
    if (it.key() != "name" && it.key() != "objects") Log::error(file + ": " + it.key() + ": unknown field");
  return true;
}

std::vector<GameObject*> DocumentBuilder::buildScene(const Json& document, const std::string& file) {
  std::vector<GameObject*> roots;
  if (!checkDocument(document, file)) return roots;
  Runtime& rt = Runtime::current();
  std::vector<Handle<GameObject>> persistent;
  {
    // The inner block closes the batch before the persistence step below, so awake runs between
    // the two. Whatever awake relies on, reference resolution included, has to stay inside the
    // block.
    Runtime::AwakeBatch batch(rt);
    BuildContext context(file);
    const Json& objects = document["objects"];
    for (size_t i = 0; i < objects.size(); ++i) {
      const std::string where = "objects[" + std::to_string(i) + "]";
      if (GameObject* g = buildObject(objects[i], nullptr, context, where, true)) {
        context.addRoot(g);
        if (wantsPersist(objects[i])) persistent.emplace_back(g);
      }
    }
    // Waits until every root is added, so a path in objects[0] can lead to something under
    // objects[3].
    context.resolveReferences();
    for (auto& h : context.roots())
      if (h) roots.push_back(h.get());
  }
  // Awake has run by now and may have removed a root, which is why handles are kept and tested
  // again instead of raw pointers.
  for (auto& h : persistent)
    if (h) rt.dontDestroyOnLoad(h.get());
  return roots;
}

GameObject* DocumentBuilder::buildTemplate(const Json& document, const std::string& file,
                                           GameObject* parent) {
  Runtime& rt = Runtime::current();
  Handle<GameObject> root;
  bool persistent = false;
  {
    Runtime::AwakeBatch batch(rt);
    root = buildTemplateIn(document, file, parent);
    // root is tested first: when it is null the document may have been refused, and objects[0] may
    // not exist to be looked at.
    persistent = root && wantsPersist(document["objects"][0]);
  }
  if (persistent && root) rt.dontDestroyOnLoad(root.get());
  return root.get();
}

// Inside an AwakeBatch: builds and resolves the template's own references.
GameObject* DocumentBuilder::buildTemplateIn(const Json& document, const std::string& file,
                                             GameObject* parent) {
  if (!checkDocument(document, file)) return nullptr;
  const Json& objects = document["objects"];
  if (objects.empty()) {
    Log::error(file + ": objects: a template needs one root object");
    return nullptr;
  }
  if (objects.size() > 1)
    Log::error(file + ": objects: a template has one root object; the others are left out");
  // A fresh context makes paths starting with "/" begin at this template's root, not at the roots
  // of the document that names it.
  BuildContext context(file);
  GameObject* root = buildObject(objects[0], parent, context, "objects[0]", true);
  if (!root) return nullptr;
  context.addRoot(root);
  context.resolveReferences();
  return root;
}

GameObject* DocumentBuilder::buildObject(const Json& object, GameObject* parent, BuildContext& context,
                                         const std::string& where, bool isRoot) {
  if (!object.is_object()) {
    context.error(where, "expected an object, got " + jsonPreview(object));
    return nullptr;
  }
  // The owner is null because the object does not exist yet; this reader handles plain values and
  // error messages, while references go through the readers made later with g.
  FieldReader r(object, context, where, nullptr);
  std::string name = "GameObject", tag, templatePath;
  bool active = true, persistent = false;
  int layer = 0;
  r.read("name", name);
  r.read("active", active);
  // Remembered separately from the value, so a template instance keeps the tag and layer its own
  // document gave it when this entry sets none.
  const bool hasTag = r.read("tag", tag);
  const bool hasLayer = r.read("layer", layer);
  if (r.read("persistent", persistent) && persistent && !isRoot)
    r.error("persistent", "only root objects can persist; ignored");

  GameObject* g = nullptr;
  if (r.read("template", templatePath)) {
    // Compares against the templates still open, not all those used: A naming B naming A is
    // stopped at the second A, while two siblings may both name A.
    if (std::find(templateStack.begin(), templateStack.end(), templatePath) != templateStack.end()) {
      r.error("template", "template '" + templatePath + "' contains itself; left out");
      return nullptr;
    }
    if (templateStack.size() >= kMaxTemplateNesting) {
      r.error("template", "templates nested deeper than " + std::to_string(kMaxTemplateNesting) + " at '" +
                              templatePath + "'; left out");
      return nullptr;
    }
    auto doc = Resources::json(templatePath);
    if (!doc) {
      r.error("template", "cannot load template '" + templatePath + "'; left out");
      return nullptr;
    }
    // Pushed before the build so that objects inside the template see the path, and popped
    // straight after so that later siblings can use it again.
    templateStack.push_back(templatePath);
    g = buildTemplateIn(doc->json, fileOf(templatePath), parent);
    templateStack.pop_back();
    if (!g) return nullptr;
    if (object.contains("name")) g->setName(name);
    // A template whose root is inactive stays so unless the document says otherwise.
    if (object.contains("active")) g->setActive(active);
  } else {
    g = GameObject::create(name, parent);
    // Off before any component is attached, so nothing under it wakes.
    if (!active) g->setActive(false);
  }
  if (hasTag) g->setTag(tag);
  if (hasLayer) g->setLayer(layer);

  std::vector<std::string_view> transformKeys;
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (std::find(std::begin(objectMembers), std::end(objectMembers), it.key()) != std::end(objectMembers))
      continue;
    const TransformReaders::Reader* read = TransformReaders::find(it.key());
    if (!read) continue;
    // Marks the key as read; otherwise reportUnknown at the end would complain about a member that
    // was handled.
    r.member(it.key());
    FieldReader tr(it.value(), context, where + "." + it.key(), g);
    if (!it.value().is_object()) {
      context.error(where + "." + it.key(), "expected an object");
      continue;
    }
    // A reader that throws costs its own member alone: the error is logged and the object still
    // gets its components and children.
    try {
      (*read)(*g, tr);
    } catch (const std::exception& e) {
      context.error(where + "." + it.key(), e.what());
    }
    tr.reportUnknown();
  }

  // Components and children come after the transform members, since a reader may replace the
  // transform. For a template instance, the entries listed here go onto the object the template
  // has already built.
  if (const Json* list = r.member("components")) readComponents(*list, *g, context, where + ".components");
  if (const Json* children = r.member("children")) {
    if (!children->is_array()) {
      r.error("children", "expected an array");
    } else {
      for (size_t i = 0; i < children->size(); ++i)
        buildObject((*children)[i], g, context, where + ".children[" + std::to_string(i) + "]", false);
    }
  }
  r.reportUnknown();
  return g;
}

void DocumentBuilder::readComponents(const Json& list, GameObject& object, BuildContext& context,
                                     const std::string& where) {
  if (!list.is_array()) {
    context.error(where, "expected an array");
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& entry = list[i];
    std::string at = where + "[" + std::to_string(i) + "]";
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      context.error(at, "a component needs {\"type\": name}; left out");
      continue;
    }
    const std::string typeName = entry["type"].get<std::string>();
    const ComponentTypes::Type* type = ComponentTypes::find(typeName);
    if (!type) {
      context.error(at, "unknown component type '" + typeName + "'; left out");
      continue;
    }
    // From here on messages carry the type as well, as in "objects[2].components[0] (Spinner)".
    at += " (" + typeName + ")";
    std::unique_ptr<Component> made;
    try {
      made = type->make();
    } catch (const std::exception& e) {
      context.error(at, std::string("cannot create: ") + e.what());
    }
    if (!made) continue;
    // Attached before its fields are read, because references need both the owner and the
    // component. Ownership moves to the object, and the batch holds awake back until the fields
    // are set.
    Component* c = object.addComponentPtr(std::move(made));
    FieldReader r(entry, context, at, &object, c);
    r.member("type");
    if (type->read) {
      // If the reader throws, the component stays attached with whatever fields were set before
      // the exception.
      try {
        type->read(*c, r);
      } catch (const std::exception& e) {
        context.error(at, std::string("cannot read fields: ") + e.what());
      }
    }
    r.reportUnknown();
  }
}

// Lists an object's own template before those of its children and keeps repeats: a root naming A
// with a child naming B, then a second root naming A, gives A, B, A. The lambda takes itself as a
// parameter so that it can recurse.
std::vector<std::string> DocumentBuilder::templatesOf(const Json& document) {
  std::vector<std::string> out;
  auto walk = [&](auto& self, const Json& objects) -> void {
    if (!objects.is_array()) return;
    for (const Json& o : objects) {
      if (!o.is_object()) continue;
      if (auto it = o.find("template"); it != o.end() && it->is_string())
        out.push_back(it->get<std::string>());
      if (auto it = o.find("children"); it != o.end()) self(self, *it);
    }
  };
  if (document.is_object() && document.contains("objects")) walk(walk, document["objects"]);
  return out;
}

GameObject* instantiate(std::string_view path, GameObject* parent) {
  auto doc = Resources::json(path);
  if (!doc) {
    Log::error("instantiate: no template '" + std::string(path) + "'");
    return nullptr;
  }
  // Records the outermost path too, so a template that names itself is caught at the first nested
  // use instead of after one extra copy.
  templateStack.emplace_back(path);
  GameObject* g = DocumentBuilder::buildTemplate(doc->json, fileOf(path), parent);
  templateStack.pop_back();
  return g;
}

}  // namespace engine
