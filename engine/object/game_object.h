#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/object/transform.h"

namespace engine {

class Engine;
class Scene;
namespace ui {
class UiSystem;
}

/// A node of a scene: name, tag, active flag, parent and ordered children, a transform and its
/// components. Objects are created through `Scene::createObject` and destroyed through
/// `Engine::destroy`; the scene (for roots) or the parent owns them.
class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  /// The object's own active flag.
  bool activeSelf() const { return activeSelf_; }
  /// Its own flag and every ancestor's are set, in a loaded scene, and it is not destroyed.
  bool activeInHierarchy() const { return activeInHierarchy_ && !destroyed(); }
  /// Sets the own flag; the lifecycle steps of everything that changes state run at once.
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  Scene& scene() const { return *scene_; }
  Engine& engine() const;
  /// The children that are not destroyed. A destroyed child leaves the count and the sibling
  /// order at once, though it stays allocated (and its pointer valid) until the frame ends.
  size_t childCount() const { return children_.size() - destroyedChildren_; }
  /// The child at `index` among those that are not destroyed, or null past the end.
  GameObject* child(size_t index) const;
  /// The direct child with that name, or null.
  GameObject* findChild(std::string_view name) const;
  /// Position among the siblings that are not destroyed (or among the scene's roots); -1 for a
  /// destroyed object.
  int siblingIndex() const;
  /// Moves the object to that position among its siblings, clamped to the first and last
  /// (nothing happens to a destroyed object).
  void setSiblingIndex(int index);
  /// Moves the object under `parent` (null: to its scene's roots), keeping its world position
  /// (nothing happens to a destroyed object).
  void setParent(GameObject* parent);

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Adds a component; if the object is live and active, it wakes and is enabled at once.
  template <typename T, typename... Args>
  T* addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    attach(std::move(component));
    return raw;
  }

  /// The first component that is a T (or derives from T), or null; destroyed ones are skipped.
  template <typename T>
  T* getComponent() const {
    return static_cast<T*>(findPart(classIdOf<T>()));
  }
  /// The first T on this object or its active descendants, depth first.
  template <typename T>
  T* getComponentInChildren() const {
    if (T* t = getComponent<T>()) return t;
    for (const auto& c : children_)
      if (c->activeInHierarchy())
        if (T* t = c->getComponentInChildren<T>()) return t;
    return nullptr;
  }

  /// Adds an already built component (used by the scene loader).
  Component* attach(std::unique_ptr<Component> component);

  /// Tells the user-interface layer that what this object shows may have changed, or where it
  /// shows it (and with that everything below it). Transform writes, component switches and
  /// the interface components' setters call it; for an object that is no element it costs one
  /// test.
  void markChanged() {
    if (uiBuild_ != 0) markElement();
  }

 private:
  friend class Engine;
  friend class Scene;
  friend class ui::UiSystem;

  void markElement();

  /// The part of class `id` of the first live component that is one, or null. Inline, as the
  /// lookup behind `getComponent`: the walk reads only the class table of each component, with
  /// one comparison for each component that is not one, and leaves the rare first-time questions to `learnPart`.
  void* findPart(ClassId id) const {
    const ComponentClass* const* classes = classes_.data();
    const size_t count = classes_.size();
    for (size_t i = 0; i < count; ++i) {
      const int32_t offset = classes[i]->known(id);
      if (offset != ComponentClass::kNone) [[unlikely]] {
        if (offset == ComponentClass::kUnknown) return learnPart(id, i);
        if (!components_[i]->destroyed()) return reinterpret_cast<char*>(components_[i].get()) + offset;
      }
    }
    return nullptr;
  }
  /// `findPart` from component `from` on, learning table entries as it goes.
  void* learnPart(ClassId id, size_t from) const;
  std::vector<std::unique_ptr<GameObject>>& siblings();
  /// Takes a component off the object (the engine's tear-down frees it).
  std::unique_ptr<Component> detach(Component& component);
  void moveToScene(Scene& scene);

  Scene* scene_;
  GameObject* parent_ = nullptr;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  Transform transform_{*this};
  // Destroyed children stay in `children_` until the frame's tear-down frees them, so that the
  // engine's walks over a list that a step may change never see an element vanish;
  // `destroyedChildren_` counts them, and the public view leaves them out.
  std::vector<std::unique_ptr<GameObject>> children_;
  size_t destroyedChildren_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  // The class of each component, side by side with `components_`: a lookup walks this one
  // array and touches a component only when its class matches.
  std::vector<const ComponentClass*> classes_;
  // Where the user-interface layer keeps this object as an element: the layer's build that
  // listed it (0: never listed) and its index there. A build after that one may have dropped
  // the object, so the layer checks the build before it follows the index.
  uint32_t uiBuild_ = 0;
  uint32_t uiNode_ = 0;
};

}  // namespace engine
