#include "engine/tween/tween_state.h"

#include <cmath>

#include "engine/base/random.h"

namespace engine {

void beginTween(TweenState& t, Object* target, Random& random) {
  t.started = true;
  if (!target) return;
  if (t.kind == TweenKind::Value && !t.fromSet && t.accessor.read) t.accessor.read(*target, t.start);
  if (t.kind == TweenKind::Shake) {
    t.accessor.read(*target, t.start);
    t.shake.seed = random.next();
  }
}

void renderTween(TweenState& t, Object& target) {
  int64_t loop = 0;
  double progress = 1;
  if (t.duration > 0) {
    if (t.loops >= 0 && t.time >= t.total()) {
      loop = t.loops - 1;
    } else {
      // One division and a truncation (the playhead is never negative): this is the hot path.
      const double loops = t.time / t.duration;
      loop = static_cast<int64_t>(loops);
      progress = loops - static_cast<double>(loop);
    }
  }
  if (t.loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;

  float value[4];
  const int size = t.accessor.size;
  if (t.kind == TweenKind::Shake) {
    // The tween's easing does not apply: a shake's swings carry their own smoothing.
    // Snapping rounds the offset, not the value, so the shake still ends exactly at its origin.
    Vec3 o = t.shake.offset(loop, static_cast<float>(progress));
    if (t.snap) o = {std::round(o.x), std::round(o.y), std::round(o.z)};
    value[0] = t.start[0] + o.x, value[1] = t.start[1] + o.y, value[2] = t.start[2] + o.z;
  } else {
    const float s = evaluate(t.ease, static_cast<float>(progress));
    for (int i = 0; i < size; ++i) {
      value[i] = s == 1 ? t.end[i] : s == 0 ? t.start[i] : t.start[i] + (t.end[i] - t.start[i]) * s;
      if (t.snap) value[i] = std::round(value[i]);
    }
  }
  t.accessor.write(target, value);
}

}  // namespace engine
