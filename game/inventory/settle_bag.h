#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Registry;
}

/// The button of the sliding bag panel (its parent): a tap slides the panel in or out; leaving a
/// place closes it through `onDepart`.
class SettleBag : public engine::Component {
 public:
  /// The most recently woken bag; other scripts close the bag through it.
  static inline engine::Ref<SettleBag> instance;

  /// Plays the bag sound and slides the panel in, or out again when it is in.
  void OnClick();
  /// Slides the panel out without a sound.
  void onDepart();
  /// True while the panel is slid in (open).
  bool IsIn() const { return isIn; }

 protected:
  void awake() override;
  void start() override;

 private:
  bool hasPanel();

  bool isIn = false;
  engine::Ref<engine::ui::RectTransform> panelTransform;
  bool reportedPanel = false;
};

/// Makes `SettleBag` placeable in scene files.
void registerSettleBag(engine::Registry& reg);
