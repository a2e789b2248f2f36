#pragma once

#include "engine/base/vec.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace engine {
class Registry;
}

/// From its first frame, bobs a dialog's cursor button back and forth between where it starts
/// and `endPosition`, one second each way, without end.
class DiaCursorTik : public engine::Component {
 public:
  /// The cursor that bobs.
  engine::Ref<engine::ui::Button> dialogueIndexButton;
  /// Not read: the bob starts where the button stands.
  engine::Vec2 startPosition;
  /// The far end of the bob (local position).
  engine::Vec2 endPosition;

 protected:
  void start() override;
  void onDestroy() override;

 private:
  engine::Tween bob;
  engine::Vec3 restPosition;
};

/// Makes `DiaCursorTik` placeable in scene files.
void registerDiaCursorTik(engine::Registry& reg);
