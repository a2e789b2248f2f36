#include "engine/time/scheduler.h"

#include "engine/object/component.h"

namespace engine {
namespace {
// Tolerance for sums of frame times: sixty steps of 1/60 s must count as one second.
constexpr double kSecondsEpsilon = 1e-9;
}  // namespace

Scheduler::~Scheduler() {
  for (Task& task : tasks_)
    if (task.coroutine) task.coroutine.destroy();
}

RoutineId Scheduler::start(Routine routine, Component* owner) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(tasks_.size());
    tasks_.emplace_back();
  }
  Task& task = tasks_[index];
  task.coroutine = routine.release();
  task.owner = owner ? owner->handle() : Handle{};
  task.cancelled = false;
  ++live_;
  if (owner) ++owner->routineCount_;
  const RoutineId id{index, task.generation};
  run(index);
  return running(id) ? id : RoutineId{};
}

bool Scheduler::running(RoutineId id) const {
  return id.index < tasks_.size() && tasks_[id.index].generation == id.generation && tasks_[id.index].coroutine &&
         !tasks_[id.index].cancelled;
}

void Scheduler::stop(RoutineId id) {
  if (!running(id)) return;
  Task& task = tasks_[id.index];
  task.cancelled = true;
  if (!task.runningNow) finish(id.index);
}

void Scheduler::stopAll(const Component* owner) {
  if (!owner || owner->routineCount_ == 0) return;
  const Handle h = owner->handle();
  for (uint32_t i = 0; i < tasks_.size(); ++i)
    if (tasks_[i].coroutine && tasks_[i].owner == h) stop({i, tasks_[i].generation});
}

Component* Scheduler::ownerOf(const Task& task) {
  return task.owner ? static_cast<Component*>(Object::resolve(task.owner)) : nullptr;
}

void Scheduler::resume(uint32_t index) {
  if (tasks_[index].owner && !ownerOf(tasks_[index])) return finish(index);
  tasks_[index].coroutine.promise().wait.operation.reset();
  run(index);
}

void Scheduler::run(uint32_t index) {
  tasks_[index].runningNow = true;
  tasks_[index].coroutine.resume();
  // `tasks_` may have grown while the routine ran; index again.
  Task& task = tasks_[index];
  task.runningNow = false;
  if (task.cancelled || task.coroutine.done())
    finish(index);
  else
    enlist(index);
}

void Scheduler::enlist(uint32_t index) {
  Task& task = tasks_[index];
  task.waitFrame = clock_.frameCount();
  newlyWaiting_.push_back({index, task.generation});
}

void Scheduler::finish(uint32_t index) {
  Task& task = tasks_[index];
  Routine::CoroutineHandle coroutine = task.coroutine;
  // An owner marked destroyed no longer counts its routines: it never starts another.
  if (Component* owner = ownerOf(task)) --owner->routineCount_;
  task.coroutine = {};
  task.owner = {};
  if (++task.generation == 0) task.generation = 1;
  freeSlots_.push_back(index);
  --live_;
  endedInPass_ = true;
  coroutine.destroy();
}

bool Scheduler::ready(Task& task) {
  if (task.waitFrame == clock_.frameCount()) return false;
  Wait& wait = task.coroutine.promise().wait;
  switch (wait.kind) {
    case Wait::Kind::Frame:
      return true;
    case Wait::Kind::GameSeconds:
      wait.remaining -= clock_.deltaTime();
      return wait.remaining <= kSecondsEpsilon;
    case Wait::Kind::RealSeconds:
      wait.remaining -= clock_.unscaledDeltaTime();
      return wait.remaining <= kSecondsEpsilon;
    case Wait::Kind::Operation:
      return !wait.operation || wait.operation->isDone();
    case Wait::Kind::Routine:
      return !running(wait.routine);
  }
  return true;
}

void Scheduler::resumeReady() {
  // Waits begun before this pass come first, in order; waits begun during it follow.
  waiting_.insert(waiting_.end(), newlyWaiting_.begin(), newlyWaiting_.end());
  newlyWaiting_.clear();
  stillWaiting_.clear();
  endedInPass_ = false;
  for (RoutineId id : waiting_) {
    if (!running(id)) continue;
    if (ready(tasks_[id.index])) {
      resume(id.index);
    } else {
      stillWaiting_.push_back(id);
    }
  }
  waiting_.swap(stillWaiting_);
  // A routine that ended in this pass releases the routines waiting for it in the same frame,
  // even those that were checked before it ended.
  while (endedInPass_) {
    endedInPass_ = false;
    stillWaiting_.clear();
    for (RoutineId id : waiting_) {
      if (!running(id)) continue;
      const Wait& wait = tasks_[id.index].coroutine.promise().wait;
      if (wait.kind == Wait::Kind::Routine && !running(wait.routine))
        resume(id.index);
      else
        stillWaiting_.push_back(id);
    }
    waiting_.swap(stillWaiting_);
  }
}

}  // namespace engine
