#pragma once

#include <cstdint>
#include <limits>

#include "engine/base/delegate.h"
#include "engine/object/slot_table.h"
#include "engine/tween/easing.h"
#include "engine/tween/shake.h"
#include "engine/tween/tween_target.h"

namespace engine {

class Random;

/// How a looping tween goes through its loops.
enum class LoopType : unsigned char {
  /// Every loop starts again from the start value.
  Restart,
  /// Every loop reverses the direction of the last; a loop is one direction.
  Yoyo,
};

/// What a tween slot holds.
enum class TweenKind : unsigned char { Value, Shake, Sequence, Call };

/// Index that names no tween slot.
inline constexpr uint32_t kNoTween = std::numeric_limits<uint32_t>::max();

/// One tween as a plain value: what it moves and how, where its playhead stands, and its place
/// in the manager's lists. The manager keeps these in stable blocks; handles reach them through
/// a slot index and generation.
struct TweenState {
  // What every advance reads comes first, so a running tween costs two cache lines.
  TweenKind kind = TweenKind::Value;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  bool autoKill = true;
  bool playing = true;  // false when paused, rewound, or done
  bool backwards = false;
  bool started = false;  // start values read
  bool fromSet = false;  // start value given, not read
  bool snap = false;
  bool dead = false;         // killed; the slot is freed after the current pass
  uint32_t next = kNoTween;  // the manager's active list, or its free list
  uint32_t prev = kNoTween;
  uint32_t parent = kNoTween;  // the owning sequence
  int loops = 1;               // -1: endless
  float duration = 0;          // one loop, seconds
  float delayLeft = 0;
  double time = 0;  // playhead over all loops, seconds
  Handle target;    // what the tween writes; none for sequences and delayed calls
  Handle link;      // optional second object the tween lives no longer than
  TweenAccessor accessor;
  float start[4] = {};  // for shakes: the origin
  float end[4] = {};

  float delay = 0;
  uint32_t generation = 1;
  ShakeState shake;
  Callback onComplete;  // for callback entries of a sequence and delayed calls: the call itself
  uint32_t nextSibling = kNoTween;
  uint32_t prevSibling = kNoTween;
  uint32_t firstChild = kNoTween;
  uint32_t lastChild = kNoTween;
  double offset = 0;  // where the tween starts within its sequence
  // Appending to a sequence that plays: the parts wait, flagged `pending`, with offsets counted
  // from the end of the timeline, until the sequence takes them in at its next loop; it then
  // counts its playhead and loops from there on, keeping what lies behind in `timeBase` and
  // `loopsDone`.
  bool pending = false;     // a part appended while its sequence played, not yet on the timeline
  bool appended = false;    // a sequence with pending parts
  float pendingLength = 0;  // length of the pending parts and intervals
  int loopsDone = 0;        // loops played before the parts last taken in
  double timeBase = 0;      // playhead time before the parts last taken in

  /// Length of all loops; infinite for endless loops.
  double total() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(loops) * duration;
  }
  /// Time the tween takes inside a sequence, delay included.
  double extent() const { return delay + total(); }
};

/// Called when the tween first plays: reads the start value (or a shake's origin) from the
/// target and draws a shake's seed.
void beginTween(TweenState& tween, Object* target, Random& random);

/// Writes into the target the value the tween has at its playhead (values and shakes only).
void renderTween(TweenState& tween, Object& target);

}  // namespace engine
