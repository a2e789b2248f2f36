#pragma once

#include "engine/base/delegate.h"
#include "engine/base/color.h"
#include "engine/base/vec.h"
#include "engine/object/object.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_state.h"

namespace engine {

class TweenManager;

/// The controls every running tween and sequence shares, on a weak handle: once the tween is
/// killed (or removed after completing) the handle reads as dead and every call on it does
/// nothing. A tween that has been appended to a sequence belongs to it: its handle stays alive
/// with the sequence, but settings and controls on it do nothing.
///
/// Settings are meant to be made right after starting, before the tween first plays (from the
/// next tween advance on).
template <typename Self>
class TweenControl {
 public:
  /// True until the tween is killed or removed.
  bool alive() const { return state() != nullptr; }
  explicit operator bool() const { return alive(); }
  /// The slot identity; equal handles name the same tween.
  Handle id() const { return id_; }

  /// Number of loops (-1: endless, 0 counts as 1) and how each loop runs.
  Self& loops(int count, LoopType type = LoopType::Restart);
  /// Seconds to wait before playing the first time (and after a restart).
  Self& delay(float seconds);
  /// Runs on real time, unaffected by the time scale, instead of game time.
  Self& realTime(bool on = true);
  /// Whether the tween is removed when it completes (the default). One kept can be played
  /// again, backwards, restarted or paused.
  Self& autoKill(bool on);
  /// Called once after the final value is written, when all loops are done (never for endless
  /// loops). Tweens started from here chain after this one. A completion bound to a component
  /// (or with a component as its context) also guards the tween: once that component is
  /// destroyed, the tween is dropped at its next advance, without completion.
  ///
  ///   tweens.scale(gameObject(), big, 0.15f).onComplete(Callback::bind<&Pulse::ShrinkBack>(this, small));
  Self& onComplete(Callback callback);
  /// Drops the tween (silently, without completion) once `guard` is destroyed as well as when
  /// its target or its completion's component is.
  Self& link(const Object* guard);

  /// Stops the playhead where it stands.
  Self& pause();
  /// Resumes in the direction it last played.
  Self& play();
  /// Plays towards the end from where it stands.
  Self& playForward();
  /// Plays towards the start from where it stands; stops (paused) on reaching it.
  Self& playBackwards();
  /// Goes back to the start (keeping the start value read the first time) and plays forwards,
  /// delay included.
  Self& restart();
  /// Removes the tween where it stands, without completion; with `complete`, jumps to the end
  /// (of the current loop, for endless loops), writes it and calls the completion first.
  void kill(bool complete = false);

  /// True while alive and not paused, rewound or done.
  bool isPlaying() const;
  /// True while alive and stopped at its end after playing forwards.
  bool isComplete() const;
  /// Playhead over all loops, seconds.
  double elapsed() const;

 protected:
  TweenControl() = default;
  TweenControl(TweenManager* manager, Handle id) : manager_(manager), id_(id) {}
  TweenState* state() const;
  // The state when it may be changed through this handle: alive and not inside a sequence.
  TweenState* own() const;
  Self& self() { return static_cast<Self&>(*this); }

  TweenManager* manager_ = nullptr;
  Handle id_;
};

/// A weak handle to one tween: one value of one target, from a start value to an end value over
/// a duration, shaped by an easing. Start one through the `TweenManager`:
///
///   engine().tweens().localMove(gameObject(), {-400, 0, 0}, 1.0f);
///   engine().tweens().scale(gameObject(), s * 1.1f, 0.15f).ease(Ease::InOutQuad).loops(-1, LoopType::Yoyo);
class Tween : public TweenControl<Tween> {
 public:
  Tween() = default;

  /// The easing (default quad out). Shakes ignore it.
  Tween& ease(Ease ease);
  /// Starts from this value instead of reading it from the target when first playing. The
  /// value type must be the one the tween moves.
  Tween& from(float value);
  Tween& from(Vec2 value);
  Tween& from(Vec3 value);
  Tween& from(Color value);
  /// Writes whole units only.
  Tween& snap(bool on = true);

 private:
  friend class TweenManager;
  Tween(TweenManager* manager, Handle id) : TweenControl(manager, id) {}
  Tween& setFrom(const float* value, int size);
};

}  // namespace engine
