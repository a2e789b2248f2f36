#pragma once

#include "engine/base/vec.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
class Registry;
}

/// The lighter button feel: a quick zoom pulse when the pointer enters, a return to the resting
/// size when it leaves.
class ButtonHoverEffect : public engine::Component, public engine::ui::PointerHandler {
 public:
  bool handlesPointer(engine::ui::PointerEvent event) const override;
  void onPointer(engine::ui::PointerEvent event) override;

 protected:
  void start() override;

 private:
  friend void registerButtonHoverEffect(engine::Registry& reg);

  void zoomBack();

  engine::Ref<engine::ui::Button> button;
  engine::Vec3 originalScale{1, 1, 1};
  static constexpr float zoomScale = 1.1f;
  engine::Tween pulse;   // the enter pulse's grow or return step
  engine::Tween settle;  // the leave's return
};

/// Makes `ButtonHoverEffect` placeable in scene files.
void registerButtonHoverEffect(engine::Registry& reg);
