#pragma once

#include <type_traits>

#include "engine/object/object.h"

namespace engine {

/// A weak, checked reference to a scene object or component. It reads as empty (null) as soon
/// as the target is marked destroyed, and never touches freed memory.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? static_cast<const Object*>(target)->handle() : Handle{}) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  /// The target, or null when unset or destroyed.
  T* get() const {
    // The handle was taken from a T, so a live object behind it is that same T.
    return static_cast<T*>(Object::resolve(handle_));
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  Handle handle() const { return handle_; }

  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  Handle handle_;
};

}  // namespace engine
