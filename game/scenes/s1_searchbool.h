#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/reflect/registry.h"

/// A find-all-three gate over the powder, the book and the report: `trans` shows exactly while
/// all three are found. The marks last as long as the scene.
class S1_Searchbool : public engine::Component {
 public:
  /// Found-marks; cleared when the component wakes.
  bool powder = false;
  bool book = false;
  bool report = false;
  /// Revealed once all three are found.
  engine::Ref<engine::GameObject> trans;

  /// Marks the powder found.
  void clickpowder();
  /// Marks the book found.
  void clickbook();
  /// Marks the report found.
  void clickreport();

 protected:
  void awake() override;
  void update() override;
};

/// Makes `S1_Searchbool` placeable in scene files, with its three marks bindable.
void registerS1_Searchbool(engine::Registry& reg);
