#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/vec.h"
#include "engine/platform/input.h"

union SDL_Event;

namespace engine {

/// The engine key of an SDL key code, if the game reads that key.
std::optional<Key> keyFromSdl(int32_t keycode);

/// Turns SDL events into the engine's input: the mouse and the first finger down are the pointer
/// (in drawable pixels, which differ from window units on high-density screens), the left button
/// and the touch are the primary button, and key presses (not their auto-repeats) are keys, held
/// until they come up. Two fingers down hold H, the key that shows what can be clicked.
class SdlInput {
 public:
  /// What an event means to the window.
  enum class Effect {
    /// Nothing the game sees.
    None,
    /// Pointer, button or key input.
    Input,
    /// The window must be drawn again (resized, exposed, shown).
    Redraw,
    /// The renderer lost its textures; they must be uploaded again.
    DeviceReset,
    /// The player closed the window.
    Quit,
    /// The game is to pause: the window lost the focus or was minimised.
    Suspend,
    /// The app is going to the background (the phone's home or another app): the game is to
    /// save and pause.
    Background,
    /// The game may go on: the window has the focus again, or the app is in the foreground.
    Resume
  };

  /// Applies `event` to `input` (null: input events are only reported, as when a script drives
  /// the window) and says what it meant. `drawable` is the drawable size in pixels and `window`
  /// the window's size in its own units.
  Effect apply(const SDL_Event& event, Input* input, Vec2 drawable, Vec2 window);

 private:
  // The finger that acts as the pointer while it touches; other fingers only count.
  std::optional<int64_t> finger_;
  int fingersDown_ = 0;
};

}  // namespace engine
