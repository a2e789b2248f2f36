/*
 * Creates, looks up and frees the objects of a scene, where each root or parent owns the objects
 * below it.
 */
#include "engine/scene/scene.h"

#include "engine/engine.h"

namespace engine {

Scene::~Scene() {
  // Children before parents would also be fine; clearing roots frees each subtree.
  roots_.clear();
}

GameObject* Scene::createObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = object.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    roots_.push_back(std::move(object));
  }
  // Comes after linking, so that the engine sees the object in its final place in the tree.
  if (live_) engine_.refreshActivation(*raw);
  return raw;
}

GameObject* Scene::find(std::string_view path) const {
  GameObject* current = nullptr;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
    GameObject* next = nullptr;
    if (!current) {
      // Takes the first match and never backtracks: with two roots named "Room", "Room/Door" is
      // searched for only under the first one not destroyed.
      for (const auto& root : roots_)
        if (!root->destroyed() && root->name() == part) {
          next = root.get();
          break;
        }
    } else {
      next = current->findChild(part);
    }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return current;
}

}  // namespace engine
