/*
 * Carries a component's requests to the object that owns it and, through that object, to the
 * engine. Switching a component stores the flag first, then the engine brings the lifecycle state
 * in line with it. Routines go to the engine's scheduler with this component as their owner. The
 * transform, the engine and the two routine stops need an attached component, since they follow
 * the owner unchecked.
 */
#include "engine/object/component.h"

#include "engine/base/log.h"
#include "engine/base/quote.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

Engine& Component::engine() const { return owner_->engine(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // A component without an owner just keeps the flag, because engine() below would follow a null
  // pointer.
  if (!owner_) return;
  owner_->markChanged();
  engine().refreshEnabled(*this);
}

void Component::fieldsWritten() { markObjectChanged(); }

void Component::markObjectChanged() {
  if (owner_) owner_->markChanged();
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed() && owner_ && owner_->activeInHierarchy(); }

RoutineId Component::startRoutine(Routine routine) {
  // The first reason that holds is the one logged. A missing owner counts as an inactive object.
  const char* refusal = destroyed()                               ? "it is destroyed"
                        : disabling_                              ? "it is being disabled"
                        : !owner_ || !owner_->activeInHierarchy() ? "its object is inactive"
                                                                  : nullptr;
  if (refusal) {
#ifndef NDEBUG
    log::error("Routine not started on a component of " + quote(owner_ ? owner_->name() : "") + ": " + refusal);
#endif
    return {};
  }
  return engine().scheduler().start(std::move(routine), this);
}

void Component::stopRoutine(RoutineId id) { engine().scheduler().stop(id); }

void Component::stopAllRoutines() { engine().scheduler().stopAll(this); }

}  // namespace engine
