#include "engine/object/game_object.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

// Children first, so that a child never sees a half-destroyed parent.
GameObject::~GameObject() {
  children_.clear();
  components_.clear();
}

Engine& GameObject::engine() const { return scene_->engine(); }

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

std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() {
  return parent_ ? parent_->children_ : scene_->roots_;
}

int GameObject::siblingIndex() const {
  auto& list = const_cast<GameObject*>(this)->siblings();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::setSiblingIndex(int index) {
  auto& list = siblings();
  const int from = siblingIndex();
  const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == to) return;
  auto self = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(self));
  engine().markOrderChanged();
}

void GameObject::setParent(GameObject* parent) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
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
  for (auto& c : children_) c->moveToScene(scene);
}

Component* GameObject::attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  raw->ownerActive_ = activeInHierarchy_;
  components_.push_back(std::move(component));
  if (scene_->live()) {
    engine().markOrderChanged();
    if (activeInHierarchy()) engine().refreshEnabled(*raw);
  }
  return raw;
}

}  // namespace engine
