#pragma once

#include "engine/base/vec.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace engine {

class BoxCollider2D;
class Engine;

/// A pointer press or release that the user-interface layer hands on to the scene.
struct ScenePress {
  /// Down: a press that no user-interface element took. Up: any release of the button.
  enum class Kind { Down, Up };
  Kind kind;
  /// Where, in screen pixels (origin top left).
  Vec2 screen;
  /// An element that blocks input lies under the pointer (only ever true for Up).
  bool overUi = false;
};

/// Implemented by components that take presses on a scene object's collider: those on the
/// object whose collider is under the pointer, or, when it has none, on its nearest ancestor
/// that has some.
class ScenePointerHandler {
 public:
  virtual ~ScenePointerHandler() = default;

  /// The button went down over the object.
  virtual void onPointerDown() {}
  /// The button came up after going down over the object, wherever the pointer is now.
  virtual void onPointerUp() {}
  /// The button went down and came up over the object, with no blocking element over it.
  virtual void onPointerClick() {}
};

/// Delivers scene presses (the pointer phase of the frame step, after the user-interface
/// layer): the point query through the main camera picks the collider under the pointer, and
/// the enabled handlers of its object (or of the nearest ancestor with handlers) receive down,
/// up and click. Without a main camera, and on the bars around the reference area, nothing in
/// the scene is under the pointer.
class ScenePointer {
 public:
  /// The scene pointer of `engine`'s loaded scenes (the engine owns one and binds it to
  /// `Engine::scenePointer`).
  explicit ScenePointer(Engine& engine) : engine_(engine) {}

  /// Takes one press or release.
  void deliver(const ScenePress& press);
  /// The collider the player taps at `screen`: the point query through the main camera; null
  /// without one, or on the bars around the reference area.
  BoxCollider2D* colliderAt(Vec2 screen);
  /// The object that would take a press at `screen`, or null.
  GameObject* handlerAt(Vec2 screen);
  /// The object whose handlers took the press the button now holds down, or null (none took it,
  /// or the button is up).
  GameObject* holder() const { return pressed_.get(); }

 private:
  enum class Event { Down, Up, Click };
  static void send(GameObject& object, Event event);

  Engine& engine_;
  Ref<GameObject> pressed_;  // where the press went down
};

}  // namespace engine
