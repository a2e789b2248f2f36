#pragma once

#include "engine/base/vec.h"
#include "engine/object/component.h"
#include "engine/tween/sequence.h"

namespace engine {
class Registry;
}

/// From its first frame, its object grows by `scaleAmp`.x and shrinks back every `period`
/// seconds, without end, while `loopWhenValueEqualsNegativeOne` is −1.
class SmoothBreathing : public engine::Component {
 public:
  /// Only X is read: the relative growth, on all three axes.
  engine::Vec3 scaleAmp{0.02f, 0.02f, 0};
  /// Seconds of one breath in and out.
  float period = 3;
  /// The breath runs only when this is −1.
  int loopWhenValueEqualsNegativeOne = -1;

 protected:
  void start() override;
  void onDestroy() override;

 private:
  engine::Sequence breathSequence;
  engine::Vec3 restScale{1, 1, 1};
};

/// Makes `SmoothBreathing` placeable in scene files.
void registerSmoothBreathing(engine::Registry& reg);
