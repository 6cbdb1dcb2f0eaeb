/*
 * Collects references between objects while a document is being built and resolves them by path
 * afterwards, when targets declared later exist too. Owners and roots are held as handles, so
 * objects destroyed in the meantime are skipped. A failed reference is logged and the rest still
 * resolve.
 */
#include "engine/scene/BuildContext.h"

#include "engine/core/Log.h"

namespace engine {

void BuildContext::error(std::string_view where, std::string_view message) const {
  Log::error(file_ + ": " + std::string(where) + ": " + std::string(message));
}

void BuildContext::addReference(GameObject* owner, Handle<Component> component, std::string path,
                                std::string where, std::function<bool(GameObject*)> assign) {
  references_.push_back(
      {Handle<GameObject>(owner), component, std::move(path), std::move(where), std::move(assign)});
}

void BuildContext::resolveReferences() {
  // Moved out first, so a reference added by an assign callback cannot disturb this loop; it stays
  // queued for another call.
  auto refs = std::move(references_);
  references_.clear();
  for (auto& r : refs) {
    GameObject* owner = r.owner.get();
    // Index 0 means that no component was named, so only the owner has to be alive.
    if (!owner || (r.component.id().index != 0 && !r.component)) continue;  // built piece was dropped
    GameObject* target = find(owner, r.path);
    if (!target) {
      error(r.where, "missing reference '" + r.path + "'");
      continue;
    }
    if (!r.assign(target)) error(r.where, "object '" + r.path + "' has no component of the field's type");
  }
}

GameObject* BuildContext::find(GameObject* from, std::string_view path) const {
  GameObject* at = from;
  if (path.starts_with('/')) {
    path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    at = nullptr;
    // With duplicate names the first living root wins.
    for (auto& h : roots_)
      if (h && h->name() == first) {
        at = h.get();
        break;
      }
    if (!at) return nullptr;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  while (at && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // Going above a root gives null, which ends the loop and the search. From A, "../B" finds
      // A's sibling B; an empty path gives the start object itself.
      at = at->parent();
      continue;
    }
    GameObject* next = nullptr;
    for (int i = 0; i < at->childCount() && !next; ++i)
      if (at->child(i)->name() == part) next = at->child(i);
    at = next;
  }
  return at;
}

}  // namespace engine
