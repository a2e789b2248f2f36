#pragma once

#include <vector>

#include "engine/time/clock.h"
#include "engine/time/routine.h"

namespace engine {

class Engine;

class Component;

/// Runs the routines of components. A started routine runs at once up to its first wait; each
/// frame `resumeReady` resumes, in the order they began waiting, the routines whose wait is over.
/// A routine's wait begun in a frame is checked from the next frame on, so seconds count the
/// frame times of the frames after the wait began.
class Scheduler {
 public:
  /// The engine's routines, for code that reaches them without including the engine.
  static Scheduler& of(Engine& engine);

  explicit Scheduler(const Clock& clock) : clock_(clock) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  /// Takes the routine and runs it up to its first wait. Returns an empty id if it ended there.
  /// The owner is held by its checked handle: a routine whose owner is gone is ended, never
  /// resumed (components refuse to start routines they could not keep; see `Component`).
  RoutineId start(Routine routine, Component* owner);
  /// Stops a routine; it is never resumed again. Stopping a running routine (from inside itself)
  /// ends it when it next suspends.
  void stop(RoutineId id);
  /// Stops every routine of `owner`.
  void stopAll(const Component* owner);
  /// True while the routine has neither finished nor been stopped.
  bool running(RoutineId id) const;
  /// Number of routines started and not yet ended.
  size_t count() const { return live_; }

  /// Resumes every routine whose wait is over; one call per frame step.
  void resumeReady();

 private:
  struct Task {
    Routine::CoroutineHandle coroutine;
    Handle owner;  // none for routines without an owner
    uint32_t generation = 1;
    uint64_t waitFrame = 0;  // frame in which the current wait began
    bool cancelled = false;
    bool runningNow = false;
  };

  bool ready(Task& task);
  // The live owner of a task, or null when it has none or it is gone.
  static Component* ownerOf(const Task& task);
  // Resumes the task unless its owner has gone meanwhile, in which case it ends.
  void resume(uint32_t index);
  void run(uint32_t index);
  void finish(uint32_t index);
  void enlist(uint32_t index);

  const Clock& clock_;
  std::vector<Task> tasks_;
  std::vector<uint32_t> freeSlots_;
  std::vector<RoutineId> waiting_;  // in the order the waits began
  std::vector<RoutineId> stillWaiting_;
  std::vector<RoutineId> newlyWaiting_;
  size_t live_ = 0;
  bool endedInPass_ = false;
};

}  // namespace engine
