#pragma once

#include "engine/object/component.h"
#include "engine/object/lifetime.h"
#include "engine/object/ref.h"

/// Base of the manager components that exist once; `T` is the deriving class. The first
/// instance to wake registers itself; a later one destroys its own scene object when it wakes,
/// so it is never enabled or started.
template <typename T>
class Singleton : public engine::Component {
 public:
  /// The registered instance; null before the first wakes and once it is destroyed.
  static T* Instance() { return instance.get(); }
  /// True while the registered instance exists.
  static bool IsInitialized() { return instance.get() != nullptr; }

 protected:
  /// Registers this instance, or destroys this duplicate's object. Derived classes run it first.
  void awake() override {
    if (IsInitialized()) {
      engine::destroy(gameObject());
      return;
    }
    instance = static_cast<T*>(this);
  }

  /// A duplicate leaves the registered instance alone.
  void onDestroy() override {
    if (instance.handle() == handle()) instance = nullptr;
  }

 private:
  // A weak reference: a destroyed instance reads as absent even before its destroy step runs.
  static inline engine::Ref<T> instance;
};
