#include "engine/object/component.h"

#include "engine/engine.h"
#include "engine/object/game_object.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

Engine& Component::engine() const { return owner_->engine(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_) engine().refreshEnabled(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed() && owner_ && owner_->activeInHierarchy();
}

RoutineId Component::startRoutine(Routine routine) {
  return engine().scheduler().start(std::move(routine), this);
}

void Component::stopRoutine(RoutineId id) { engine().scheduler().stop(id); }

void Component::stopAllRoutines() { engine().scheduler().stopAll(this); }

}  // namespace engine
