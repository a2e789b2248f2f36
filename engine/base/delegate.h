#pragma once

namespace engine {

template <typename Signature>
class Delegate;

/// A callable made of a function pointer and an object pointer: no allocation, copyable, and
/// comparable, so "remove the same object and operation" is an equality test. Member functions
/// are bound as template arguments: `Delegate<void(int)>::bind<&Inventory::OnChange>(inv)`.
template <typename R, typename... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;

  /// Binds member function `Method` of `object`.
  template <auto Method, typename T>
  static Delegate bind(T* object) {
    Delegate d;
    d.object_ = object;
    d.thunk_ = [](void* o, Args... args) -> R { return (static_cast<T*>(o)->*Method)(args...); };
    d.key_ = methodKey<Method>();
    return d;
  }

  /// Binds a free function (or a captureless lambda converted to one).
  template <R (*Function)(Args...)>
  static Delegate bind() {
    Delegate d;
    d.thunk_ = [](void*, Args... args) -> R { return Function(args...); };
    d.key_ = methodKey<Function>();
    return d;
  }

  R operator()(Args... args) const { return thunk_(object_, args...); }
  explicit operator bool() const { return thunk_ != nullptr; }
  void* object() const { return object_; }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.object_ == b.object_ && a.key_ == b.key_;
  }

 private:
  // One distinct address per bound function: the thunk pointer alone is not a reliable identity
  // because identical thunks may be folded together by the linker.
  template <auto>
  static const void* methodKey() {
    static const char tag = 0;
    return &tag;
  }

  void* object_ = nullptr;
  R (*thunk_)(void*, Args...) = nullptr;
  const void* key_ = nullptr;
};

}  // namespace engine
