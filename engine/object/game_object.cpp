/*
 * Keeps the object tree consistent while objects are switched, reordered, moved between parents
 * and given or stripped of components. Destroyed children stay in the owning lists for a while, so
 * positions are counted over live siblings and then mapped back to list places. Changes to the
 * tree are made first and the engine is told afterwards, so the lifecycle steps it runs see the
 * finished state. Components and their classes sit in two parallel lists that must change
 * together.
 */
#include "engine/object/game_object.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : Object(GameObjectKind{}), scene_(&scene), name_(std::move(name)) {}

// Children first, so that a child never sees a half-destroyed parent.
GameObject::~GameObject() {
  children_.clear();
  components_.clear();
  classes_.clear();
}

Engine& GameObject::engine() const { return scene_->engine(); }

void GameObject::markElement() { engine().ui().markElement(uiBuild_, uiNode_); }

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (scene_->live()) engine().refreshActivation(*this);
}

GameObject* GameObject::findChild(std::string_view name) const {
  for (const auto& c : children_)
    if (!c->destroyed() && c->name() == name) return c.get();
  return nullptr;
}

// Continues where findPart met an unknown entry. A destroyed component still teaches its class's
// table, but is passed over as a result.
void* GameObject::learnPart(ClassId id, size_t from) const {
  for (size_t i = from; i < classes_.size(); ++i) {
    const int32_t offset = classes_[i]->offsetTo(id, *components_[i]);
    if (offset != ComponentClass::kNone && !components_[i]->destroyed())
      return reinterpret_cast<char*>(components_[i].get()) + offset;
  }
  return nullptr;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() {
  return parent_ ? parent_->children_ : scene_->roots_;
}

GameObject* GameObject::child(size_t index) const {
  // With no destroyed children, list places and public positions are the same, so the index is
  // used directly.
  if (destroyedChildren_ == 0) return index < children_.size() ? children_[index].get() : nullptr;
  for (const auto& c : children_)
    if (!c->destroyed() && index-- == 0) return c.get();
  return nullptr;
}

int GameObject::siblingIndex() const {
  if (destroyed()) return -1;
  int index = 0;
  for (const auto& sibling : const_cast<GameObject*>(this)->siblings()) {
    if (sibling.get() == this) return index;
    if (!sibling->destroyed()) ++index;
  }
  return -1;
}

void GameObject::setSiblingIndex(int index) {
  const int from = siblingIndex();
  if (from < 0) return;
  auto& list = siblings();
  const int live =
      static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& o) { return !o->destroyed(); }));
  // This object is itself live, so the count is at least 1 and the clamp's upper bound never falls
  // below 0.
  const int to = std::clamp(index, 0, live - 1);
  if (from == to) return;
  auto at = std::find_if(list.begin(), list.end(), [this](const auto& o) { return o.get() == this; });
  // Ownership is taken out first, so erasing the entry drops an empty pointer and not this object.
  auto self = std::move(*at);
  list.erase(at);
  // Before the sibling that now holds position `to`, or last; destroyed siblings keep their
  // places in between.
  auto before = list.begin();
  // Moving A to 1 in A, B, C leaves B, C; B is seen at 0 and C at 1, so A goes before C.
  for (int seen = 0; before != list.end(); ++before)
    if (!(*before)->destroyed() && seen++ == to) break;
  list.insert(before, std::move(self));
  engine().markOrderChanged();
}

void GameObject::setParent(GameObject* parent) {
  if (parent == parent_ || destroyed()) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Read before the parent changes, and written back once the object is linked in its new place.
  const Vec3 world = transform_.position();
  auto& from = siblings();
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& o) { return o.get() == this; });
  auto self = std::move(*it);
  from.erase(it);
  parent_ = parent;
  if (parent && parent->scene_ != scene_) moveToScene(*parent->scene_);
  siblings().push_back(std::move(self));
  transform_.setPosition(world);
  engine().markOrderChanged();
  if (scene_->live()) engine().refreshActivation(*this);
}

void GameObject::moveToScene(Scene& scene) {
  scene_ = &scene;
  // Destroyed children are included, as they reach the engine through their scene until they are
  // freed.
  for (auto& c : children_) c->moveToScene(scene);
}

std::unique_ptr<Component> GameObject::detach(Component& component) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [&component](const auto& p) { return p.get() == &component; });
  // The component must be on this object. Its class goes first, while the iterator that gives the
  // shared index is still valid.
  classes_.erase(classes_.begin() + (it - components_.begin()));
  std::unique_ptr<Component> taken = std::move(*it);
  components_.erase(it);
  return taken;
}

Component* GameObject::attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  raw->ownerActive_ = activeInHierarchy_;
  // Both lists are filled before the engine is told, so a lookup made while the component wakes
  // already finds it.
  classes_.push_back(&raw->componentClass());
  components_.push_back(std::move(component));
  if (scene_->live()) {
    engine().markOrderChanged();
    if (activeInHierarchy()) engine().refreshEnabled(*raw);
  }
  return raw;
}

}  // namespace engine
