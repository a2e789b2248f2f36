#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/reflect/registry.h"

/// A find-all-three gate over three marks: `trans` shows exactly while all three are set. The
/// marks last as long as the scene.
class SearchThreeObject : public engine::Component {
 public:
  /// Found-marks; cleared when the component wakes.
  bool OB01 = false;
  bool OB02 = false;
  bool OB03 = false;
  /// Revealed once all three are found.
  engine::Ref<engine::GameObject> trans;

  /// Sets the first mark.
  void clickOB01();
  /// Sets the second mark.
  void clickOB02();
  /// Sets the third mark.
  void clickOB03();

 protected:
  void awake() override;
  void update() override;
};

/// Makes `SearchThreeObject` placeable in scene files, with its three marks bindable.
void registerSearchThreeObject(engine::Registry& reg);
