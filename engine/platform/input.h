#pragma once

#include <bitset>
#include <optional>
#include <string_view>

#include "engine/base/vec.h"

namespace engine {

class Engine;

/// Keys the game and its tools read.
enum class Key {
  Space,
  Escape,
  Enter,
  Backspace,
  Tab,
  Left,
  Right,
  Up,
  Down,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Alt,
  Count
};

/// The key with that lower-case name ("space", "escape", "f1", "a", "0"), if any.
std::optional<Key> keyFromName(std::string_view name);
/// The lower-case name of a key.
std::string_view keyName(Key key);

/// Pointer and keys as the game sees them during one frame step. A platform feeds raw events in
/// between steps; `beginFrame` turns them into this frame's state, so a press and release that
/// both happen between two steps are still seen (pressed and released in the same frame).
class Input {
 public:
  /// The engine's input, for code that reaches it without including the engine.
  static Input& of(Engine& engine);

  /// Pointer position in screen pixels (origin top left).
  Vec2 pointer() const { return pointer_; }
  /// The primary button (or a touch) went down during this frame.
  bool pointerPressed() const { return pressed_; }
  /// The primary button is down.
  bool pointerHeld() const { return held_; }
  /// The primary button went up during this frame.
  bool pointerReleased() const { return released_; }
  /// The key was pressed during this frame.
  bool keyPressed(Key key) const { return keys_.test(static_cast<size_t>(key)); }
  /// The key is held down (or was pressed during this frame).
  bool keyHeld(Key key) const { return heldKeys_.test(static_cast<size_t>(key)) || keyPressed(key); }

  // Platform side: raw events between steps.
  void movePointer(Vec2 position) { pointer_ = position; }
  void buttonDown();
  void buttonUp();
  /// A press and release, as a tap of the key: pressed in the next frame, not held after it.
  void pressKey(Key key) { pendingKeys_.set(static_cast<size_t>(key)); }
  /// The key goes down and stays held until `releaseKey`.
  void holdKey(Key key);
  /// The key comes up.
  void releaseKey(Key key) { rawHeldKeys_.reset(static_cast<size_t>(key)); }

  /// Latches the events since the previous step; the engine calls it first in every step.
  void beginFrame();

 private:
  using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;
  Vec2 pointer_{};
  bool held_ = false, pressed_ = false, released_ = false;
  bool rawHeld_ = false, pendingPress_ = false, pendingRelease_ = false;
  KeySet keys_, pendingKeys_, heldKeys_, rawHeldKeys_;
};

}  // namespace engine
