#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

// A delegate bound to an engine object holds that object's checked handle rather than its
// address; the object identity is the one thing this header needs from the object layer.
#include "engine/object/object.h"

namespace engine {

template <typename Signature>
class Delegate;

/// A callable made of a function, its object and at most one bound value (its context): no
/// allocation, copyable, and comparable, so "remove the same object and operation" is an
/// equality test. Functions are bound as template arguments.
///
/// Bound to an engine object (a component or a scene object), a delegate holds the object's
/// checked handle, never its address: once the object is destroyed the delegate reads as
/// expired, and calling it does nothing (a delegate that returns a value returns `R{}`). A
/// context that is an engine object is held and checked the same way. Any other object or
/// context (a plain struct, an `int*`) is held as it is; whoever binds it keeps it alive.
///
///   Delegate<void()>::bind<&Inventory::OnChange>(inventory)           // inventory->OnChange()
///   Delegate<void()>::bind<&Puzzle::OnTileClick>(puzzle, tile)        // puzzle->OnTileClick(tile)
///   Delegate<void(int)>::bind<&Puzzle::OnValue>(puzzle, 3)            // puzzle->OnValue(3, arg)
///   Delegate<void()>::bind<&countUp>(&calls)                          // countUp(&calls)
///
/// A context is passed before the call's own arguments. It is an engine object pointer or a
/// trivially copyable value of at most `kContextSize` bytes (an index, a Vec3, a Color), and it
/// takes part in equality byte for byte.
template <typename R, typename... Args>
class Delegate<R(Args...)> {
 public:
  /// Room for a bound value.
  static constexpr size_t kContextSize = 16;

  Delegate() = default;

  /// Binds member function `Method` of `object`.
  template <auto Method, typename T>
  requires std::is_member_function_pointer_v<decltype(Method)>
  static Delegate bind(T* object) {
    Delegate d = withKey<Method>();
    d.storeTarget(object);
    d.thunk_ = [](const Delegate& self, Args... args) -> R {
      T* target = self.template target<T>();
      if (!target) return skipped();
      return (target->*Method)(args...);
    };
    return d;
  }

  /// Binds member function `Method` of `object` with `context` as its first argument.
  template <auto Method, typename T, typename C>
  requires std::is_member_function_pointer_v<decltype(Method)>
  static Delegate bind(T* object, C context) {
    Delegate d = withKey<Method>();
    d.storeTarget(object);
    d.storeContext(context);
    d.thunk_ = [](const Delegate& self, Args... args) -> R {
      T* target = self.template target<T>();
      if (!target || self.contextGone()) return skipped();
      return (target->*Method)(self.template context<C>(), args...);
    };
    return d;
  }

  /// Binds a free function (or a captureless lambda converted to one).
  template <R (*Function)(Args...)>
  static Delegate bind() {
    Delegate d = withKey<Function>();
    d.thunk_ = [](const Delegate&, Args... args) -> R { return Function(args...); };
    return d;
  }

  /// Binds free function `Function` with `context` as its first argument.
  template <auto Function, typename C>
  requires(!std::is_member_function_pointer_v<decltype(Function)>) static Delegate bind(C context) {
    Delegate d = withKey<Function>();
    d.storeContext(context);
    d.thunk_ = [](const Delegate& self, Args... args) -> R {
      if (self.contextGone()) return skipped();
      return Function(self.template context<C>(), args...);
    };
    return d;
  }

  /// Calls the bound function; does nothing (returns `R{}`) when empty or expired.
  R operator()(Args... args) const { return thunk_ ? thunk_(*this, args...) : skipped(); }
  /// True when bound, even if expired.
  explicit operator bool() const { return thunk_ != nullptr; }
  /// True when an engine object it names (its object or its context) has been destroyed.
  bool expired() const { return (targetChecked_ && !Object::resolve(load<Handle>(target_))) || contextGone(); }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.key_ == b.key_ && std::memcmp(a.target_, b.target_, sizeof a.target_) == 0 &&
           std::memcmp(a.context_, b.context_, sizeof a.context_) == 0;
  }

 private:
  static_assert(sizeof(Handle) <= sizeof(void*), "a handle takes the place of a pointer");

  template <typename T>
  static constexpr bool kIsEngineObject = std::is_base_of_v<Object, std::remove_cv_t<T>>;

  static R skipped() {
    if constexpr (std::is_void_v<R>)
      return;
    else
      return R{};
  }

  // One distinct address per bound function: the thunk pointer alone is not a reliable identity
  // because identical thunks may be folded together by the linker.
  template <auto>
  static const void* methodKey() {
    static const char tag = 0;
    return &tag;
  }

  template <auto Function>
  static Delegate withKey() {
    Delegate d;
    d.key_ = methodKey<Function>();
    return d;
  }

  template <typename V>
  static V load(const unsigned char* bytes) {
    V value;
    std::memcpy(static_cast<void*>(&value), bytes, sizeof(V));
    return value;
  }

  template <typename T>
  void storeTarget(T* object) {
    if constexpr (kIsEngineObject<T>) {
      const Handle h = object ? static_cast<const Object*>(object)->handle() : Handle{};
      std::memcpy(target_, &h, sizeof h);
      targetChecked_ = true;
    } else {
      const void* address = object;
      std::memcpy(target_, &address, sizeof address);
    }
  }

  template <typename T>
  T* target() const {
    if constexpr (kIsEngineObject<T>)
      return static_cast<T*>(Object::resolve(load<Handle>(target_)));
    else
      return static_cast<T*>(const_cast<void*>(load<const void*>(target_)));
  }

  template <typename C>
  void storeContext(C context) {
    if constexpr (std::is_pointer_v<C> && kIsEngineObject<std::remove_pointer_t<C>>) {
      const Handle h = context ? static_cast<const Object*>(context)->handle() : Handle{};
      std::memcpy(context_, &h, sizeof h);
      // A context bound as null stays null; only one that named a live object can go.
      contextChecked_ = bool(h);
    } else {
      static_assert(std::is_trivially_copyable_v<C> && sizeof(C) <= kContextSize && alignof(C) <= alignof(void*),
                    "a context is an engine object pointer or a small trivially copyable value");
      std::memcpy(context_, static_cast<const void*>(&context), sizeof(C));
    }
  }

  template <typename C>
  C context() const {
    if constexpr (std::is_pointer_v<C> && kIsEngineObject<std::remove_pointer_t<C>>)
      return static_cast<C>(Object::resolve(load<Handle>(context_)));
    else
      return load<C>(context_);
  }

  bool contextGone() const { return contextChecked_ && !Object::resolve(load<Handle>(context_)); }

  R (*thunk_)(const Delegate&, Args...) = nullptr;
  const void* key_ = nullptr;
  alignas(void*) unsigned char target_[sizeof(void*)] = {};
  alignas(void*) unsigned char context_[kContextSize] = {};
  bool targetChecked_ = false;
  bool contextChecked_ = false;
};

/// A call without arguments: what callback lists, tween completions, sequence calls and delayed
/// calls run.
using Callback = Delegate<void()>;

}  // namespace engine
