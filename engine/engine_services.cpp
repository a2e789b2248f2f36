// What the narrow headers declare and only the engine can answer: each service's `of`, the
// lifetime calls of engine/object/lifetime.h and the queries of engine/scene/scene_query.h. They
// are out of line here so that the code using them includes those headers, not the engine.

#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/object/lifetime.h"
#include "engine/scene/scene_query.h"
#include "engine/ui/ui_system.h"

namespace engine {

TweenManager& TweenManager::of(Engine& engine) { return engine.tweens(); }
Clock& Clock::of(Engine& engine) { return engine.clock(); }
Scheduler& Scheduler::of(Engine& engine) { return engine.scheduler(); }
Random& Random::of(Engine& engine) { return engine.random(); }
Input& Input::of(Engine& engine) { return engine.input(); }
DumpFields& DumpFields::of(Engine& engine) { return engine.dumpFields(); }
Resources& Resources::of(Engine& engine) { return engine.resources(); }
AudioDevice& AudioDevice::of(Engine& engine) { return engine.audio(); }
Renderer& Renderer::of(Engine& engine) { return engine.renderer(); }
Physics2D& Physics2D::of(Engine& engine) { return engine.physics(); }
ui::UiSystem& ui::UiSystem::of(Engine& engine) { return engine.ui(); }
const GameConfig& GameConfig::of(const Engine& engine) { return engine.config(); }

void destroy(GameObject* object) {
  if (object) object->engine().destroy(object);
}

void destroy(Component* component) {
  if (component) component->engine().destroy(component);
}

void dontDestroyOnLoad(GameObject* object) {
  if (object) object->engine().dontDestroyOnLoad(object);
}

void visitActiveParts(const Engine& engine, ClassId id, Delegate<void(void*)> visit) {
  engine.forEachActiveObject([id, &visit](GameObject& object) {
    for (const auto& component : object.components()) {
      if (component->destroyed()) continue;
      const int32_t offset = component->componentClass().offsetTo(id, *component);
      if (offset != ComponentClass::kNone) visit(reinterpret_cast<char*>(component.get()) + offset);
    }
  });
}

std::vector<GameObject*> findWithTag(const Engine& engine, std::string_view tag) {
  std::vector<GameObject*> found;
  engine.forEachActiveObject([&](GameObject& object) {
    if (object.compareTag(tag)) found.push_back(&object);
  });
  return found;
}

}  // namespace engine
