#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/reflect/registry.h"

/// A find-all-three gate whose marks are three objects' own active flags: `trans` shows exactly
/// while all three are active, so hiding any of them hides it again.
class ActiveThreeObjectt : public engine::Component {
 public:
  /// The three objects; they start as the scene authored them.
  engine::Ref<engine::GameObject> OB01;
  engine::Ref<engine::GameObject> OB02;
  engine::Ref<engine::GameObject> OB03;
  /// Revealed while all three are active.
  engine::Ref<engine::GameObject> trans;

  /// Shows the first object.
  void clickOB01();
  /// Shows the second object.
  void clickOB02();
  /// Shows the third object.
  void clickOB03();

 protected:
  void update() override;
};

/// Makes `ActiveThreeObjectt` placeable in scene files, with its three marks bindable.
void registerActiveThreeObjectt(engine::Registry& reg);
