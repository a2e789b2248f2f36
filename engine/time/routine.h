#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/object/slot_table.h"
#include "engine/time/async_operation.h"

namespace engine {

/// Identity of a started routine; reads as not running once the routine ended or was stopped.
using RoutineId = Handle;

/// What a suspended routine waits for.
struct Wait {
  enum class Kind { Frame, GameSeconds, RealSeconds, Operation, Routine };
  Kind kind = Kind::Frame;
  double remaining = 0;         // seconds still to pass, for the two seconds kinds
  AsyncOperationPtr operation;  // kept alive while waited on
  RoutineId routine;
};

/// A timed routine: the return type of a coroutine that a component starts. It owns its
/// coroutine frame until it is handed to the scheduler (`Component::startRoutine`).
///
///   Routine Fade(float target) { while (...) { ...; co_await NextFrame{}; } }
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    // Suspended at first so the scheduler registers it before it runs up to its first wait.
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    // Exceptions must not cross the frame loop.
    void unhandled_exception() { std::terminate(); }
  };
  using CoroutineHandle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Gives up ownership of the coroutine frame.
  CoroutineHandle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(CoroutineHandle h) : handle_(h) {}
  CoroutineHandle handle_;
};

namespace detail {
/// Base of the awaitables: never ready at once, records its wait in the promise.
struct WaitAwaiter {
  Wait wait;
  explicit WaitAwaiter(Wait::Kind kind) { wait.kind = kind; }
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoroutineHandle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits until the next frame step.
struct NextFrame : detail::WaitAwaiter {
  NextFrame() : WaitAwaiter(Wait::Kind::Frame) {}
};

/// Waits until `seconds` of game (scaled) time have passed.
struct WaitSeconds : detail::WaitAwaiter {
  explicit WaitSeconds(double seconds) : WaitAwaiter(Wait::Kind::GameSeconds) { wait.remaining = seconds; }
};

/// Waits until `seconds` of real (unscaled) time have passed.
struct WaitRealSeconds : detail::WaitAwaiter {
  explicit WaitRealSeconds(double seconds) : WaitAwaiter(Wait::Kind::RealSeconds) { wait.remaining = seconds; }
};

/// Waits until an asynchronous operation is done (a null operation counts as done).
struct WaitFor : detail::WaitAwaiter {
  explicit WaitFor(AsyncOperationPtr op) : WaitAwaiter(Wait::Kind::Operation) { wait.operation = std::move(op); }
};

/// Waits until another routine has finished or was stopped.
struct WaitRoutine : detail::WaitAwaiter {
  explicit WaitRoutine(RoutineId id) : WaitAwaiter(Wait::Kind::Routine) { wait.routine = id; }
};

}  // namespace engine
