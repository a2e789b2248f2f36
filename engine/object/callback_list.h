#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace engine {

struct ComponentType;
struct Method;

/// The kind of the one argument a bindable operation takes.
enum class ArgKind { None, Bool, Int, Float, Text, Object };

/// An argument for a bindable operation; the alternative matches its `ArgKind` in order.
using CallArgument = std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>>;

/// A list of calls set in a scene file plus listeners added by code. Invoking runs the scene-set
/// calls in order, then the listeners in the order they were added.
///
/// Listeners are delegates, so one bound to a component is held through its checked handle and
/// skipped (and dropped from the list) once the component is destroyed; a context binds one
/// value with it, so one handler serves many tiles without an allocation per call:
///
///   button->onClick.addListener(Callback::bind<&Puzzle::OnTileClick>(this, tile));
///   button->onClick.removeListener(Callback::bind<&Puzzle::OnTileClick>(this, tile));
///
/// Calls point at the registry's type and operation entries, so the registry must outlive every
/// scene built with it (the application keeps one for its whole run).
class CallbackList {
 public:
  /// One scene-set call: operation `method` of the `component`-type component on `target`.
  struct Call {
    Ref<GameObject> target;
    const ComponentType* component = nullptr;
    const Method* method = nullptr;
    CallArgument arg;
  };

  /// Runs every call whose target object and component still exist, then every listener whose
  /// object (and context object) still exists.
  void invoke();

  /// Adds a run-time listener; one added while the list runs is first called next time.
  void addListener(Callback listener);
  /// Removes the first listener equal to `listener` (same object, function and context); safe
  /// while the list runs.
  void removeListener(Callback listener);
  /// Removes every run-time listener; safe while the list runs.
  void removeAllListeners();
  /// How many run-time listeners are attached whose objects still exist.
  size_t listenerCount() const;

  /// The scene-set calls, in order.
  const std::vector<Call>& calls() const { return calls_; }
  /// Replaces the scene-set calls. Moving a vector keeps its elements where they are, which the
  /// scene loader relies on to fill in references after the calls are stored.
  void setCalls(std::vector<Call> calls);

 private:
  std::vector<Call> calls_;
  // Removed and expired listeners are blanked while the list runs and erased when it ends.
  void prune();

  std::vector<Callback> listeners_;
  int running_ = 0;
};

}  // namespace engine
