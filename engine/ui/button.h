#pragma once

#include "engine/base/color.h"
#include "engine/object/callback_list.h"
#include "engine/object/component.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
class Registry;
}

namespace engine::ui {

/// A clickable element: a click (press and release over it) runs `onClick` while the button and
/// every enclosing group are interactable. A button that cannot click draws the image on its
/// object dimmed by `kDisabledTint`, without changing the image's own colour.
class Button : public Component, public PointerHandler {
 public:
  /// Multiplies the colour of a non-interactable button's image.
  static constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  /// The button's own switch; an enclosing group can also turn clicking off.
  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  /// Runs on a click. Listeners added by code are checked like every callback list's:
  ///
  ///   button->onClick.addListener(Callback::bind<&Lock::OnDigit>(this, digit));
  CallbackList onClick;

  /// The button and every enclosing enabled group are interactable.
  bool isInteractable() const;

  bool handlesPointer(PointerEvent event) const override { return event == PointerEvent::Click; }
  void onPointer(PointerEvent event) override;

 private:
  friend void registerButton(Registry& registry);

  bool interactable_ = true;
};

/// Registers `Button` for scene files.
void registerButton(Registry& registry);

}  // namespace engine::ui
