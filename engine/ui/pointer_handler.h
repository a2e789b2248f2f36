#pragma once

namespace engine::ui {

/// The pointer events the user-interface layer delivers.
enum class PointerEvent { Enter, Exit, Down, Up, Click };

/// Implemented by components that react to pointer events on their object (buttons, trigger
/// lists, and game components such as an inventory slot). An event goes to the topmost element
/// under the pointer and bubbles up to the first object with an enabled handler that takes it;
/// every such handler on that object receives it.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  /// Whether this handler takes `event`; an object whose handlers take it stops the bubbling.
  virtual bool handlesPointer(PointerEvent event) const = 0;
  /// Receives an event it takes, during the pointer phase of the frame step.
  virtual void onPointer(PointerEvent event) = 0;
};

}  // namespace engine::ui
