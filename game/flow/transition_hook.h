#pragma once

#include <string>

#include "engine/base/delegate.h"

/// The way game code asks for a scene transition: the transition manager binds its `Transition`
/// here when it is created. Until one is bound, a request does nothing, as a refused transition
/// does.
struct TransitionHook {
  /// The bound operation; empty until a transition manager exists.
  static inline engine::Delegate<void(const std::string& from, const std::string& to)> transition;

  /// Unloads scene `from` (none when empty) and loads scene `to`, when the manager accepts.
  static void Transition(const std::string& from, const std::string& to) {
    if (transition) transition(from, to);
  }
};
