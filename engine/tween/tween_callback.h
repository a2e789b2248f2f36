#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

namespace engine {

/// What a tween calls when it completes (or a sequence at its place): any callable that is
/// trivially copyable and fits in 32 bytes, kept inline, so setting one never allocates. A
/// `Delegate<void()>` fits, and so does a lambda capturing `this` and a few values:
///
///   tween.onComplete([this, s] { shrinkBack(s); });
///
/// Why not a `Delegate` alone: completion chains ("when the grow ends, shrink back to s") need
/// a value or two besides the object, and a delegate carries only the object pointer.
class TweenCallback {
 public:
  /// Room for the callable's captures.
  static constexpr size_t kCapacity = 32;

  TweenCallback() = default;

  template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, TweenCallback> && std::is_invocable_v<const F&>)
  TweenCallback(F f) {  // NOLINT: implicit, so callers pass lambdas and delegates directly
    static_assert(sizeof(F) <= kCapacity, "a tween callback captures at most 32 bytes");
    static_assert(alignof(F) <= alignof(std::max_align_t), "over-aligned captures do not fit");
    static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
                  "a tween callback captures plain values and pointers (use Ref<T> for objects)");
    ::new (static_cast<void*>(storage_)) F(f);
    call_ = [](const void* callable) { (*static_cast<const F*>(callable))(); };
  }

  /// Runs the callable; nothing when empty.
  void operator()() const {
    if (call_) call_(storage_);
  }
  explicit operator bool() const { return call_ != nullptr; }

 private:
  void (*call_)(const void*) = nullptr;
  alignas(std::max_align_t) unsigned char storage_[kCapacity] = {};
};

}  // namespace engine
