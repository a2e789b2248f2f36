/*
 * Implements the chainable controls shared by tweens and sequences, plus the settings only a
 * single tween has. A handle holds just a manager and an id, so each call looks the state up again
 * and does nothing when it is gone. Settings and playback controls go through own(), which also
 * turns away parts of a sequence, while queries use state() and still answer for parts. Controls
 * only change fields of the state; the manager reads them when it advances.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cassert>

#include "engine/tween/sequence.h"
#include "engine/tween/tween_manager.h"

namespace engine {

template <typename Self>
TweenState* TweenControl<Self>::state() const {
  return manager_ ? manager_->find(id_) : nullptr;
}

template <typename Self>
TweenState* TweenControl<Self>::own() const {
  TweenState* t = state();
  return t && t->parent == kNoTween ? t : nullptr;
}

template <typename Self>
Self& TweenControl<Self>::loops(int count, LoopType type) {
  // A count of 5 after 2 such loops stores 3. The minimum of 1 keeps a finite tween from ending up
  // with no loop at all.
  if (TweenState* t = own()) {
    // Loops played before a sequence took in appended parts count towards `count`.
    t->loops = count < 0 ? -1 : std::max(1, count - t->loopsDone);
    t->loopType = type;
  }
  return self();
}

template <typename Self>
Self& TweenControl<Self>::delay(float seconds) {
  if (TweenState* t = own()) {
    t->delay = std::max(0.0f, seconds);
    // Once started, a new delay leaves the current run alone and counts from the next restart.
    if (!t->started) t->delayLeft = t->delay;
  }
  return self();
}

template <typename Self>
Self& TweenControl<Self>::realTime(bool on) {
  if (TweenState* t = own()) t->realTime = on;
  return self();
}

template <typename Self>
Self& TweenControl<Self>::autoKill(bool on) {
  if (TweenState* t = own()) t->autoKill = on;
  return self();
}

template <typename Self>
Self& TweenControl<Self>::onComplete(Callback callback) {
  if (TweenState* t = own()) t->onComplete = callback;
  return self();
}

template <typename Self>
Self& TweenControl<Self>::link(const Object* guard) {
  // A null guard clears an earlier link.
  if (TweenState* t = own()) t->link = guard ? guard->handle() : Handle{};
  return self();
}

template <typename Self>
Self& TweenControl<Self>::pause() {
  if (TweenState* t = own()) t->playing = false;
  return self();
}

template <typename Self>
Self& TweenControl<Self>::play() {
  // With nothing left in its direction the tween stays stopped: one finished forwards does not
  // resume here.
  if (TweenState* t = own()) t->playing = t->backwards ? t->time > 0 : t->time < t->total();
  return self();
}

template <typename Self>
Self& TweenControl<Self>::playForward() {
  if (TweenState* t = own()) {
    t->backwards = false;
    t->playing = t->time < t->total();
  }
  return self();
}

template <typename Self>
Self& TweenControl<Self>::playBackwards() {
  if (TweenState* t = own()) {
    t->backwards = true;
    t->playing = t->time > 0;
  }
  return self();
}

template <typename Self>
Self& TweenControl<Self>::restart() {
  if (TweenState* t = own()) {
    // Gives back the loops that were deducted when appended parts joined, so 3 left and 2 done
    // become 5 again. An endless count of -1 must stay as it is.
    if (t->loops >= 0) t->loops += t->loopsDone;
    t->loopsDone = 0;
    t->timeBase = 0;
    t->time = 0;
    t->delayLeft = t->delay;
    t->backwards = false;
    t->playing = true;
  }
  return self();
}

template <typename Self>
void TweenControl<Self>::kill(bool complete) {
  if (manager_) manager_->killById(id_, complete);
}

template <typename Self>
bool TweenControl<Self>::isPlaying() const {
  const TweenState* t = state();
  return t && t->playing;
}

template <typename Self>
bool TweenControl<Self>::isComplete() const {
  const TweenState* t = state();
  return t && !t->backwards && t->time >= t->total();
}

template <typename Self>
double TweenControl<Self>::elapsed() const {
  const TweenState* t = state();
  // When appended parts join, the playhead moves back by the loops already played and timeBase
  // grows by that amount; the sum therefore runs on without a jump.
  return t ? t->timeBase + t->time : 0;
}

// The member templates are defined in this source file, so each handle type needs its
// instantiation here for other sources to link.
template class TweenControl<Tween>;
template class TweenControl<Sequence>;

Tween& Tween::ease(Ease ease) {
  if (TweenState* t = own()) t->ease = ease;
  return *this;
}

Tween& Tween::setFrom(const float* value, int size) {
  if (TweenState* t = own()) {
    assert(size == t->accessor.size && "from() takes the type of value the tween moves");
    // Where asserts are compiled out, the smaller of the two sizes bounds the copy.
    std::copy(value, value + std::min(size, static_cast<int>(t->accessor.size)), t->start);
    // Marks the start value as given, so it is not read from the target.
    t->fromSet = true;
  }
  return *this;
}

Tween& Tween::from(float value) { return setFrom(&value, 1); }

Tween& Tween::from(Vec2 value) {
  float lanes[2];
  TweenValue<Vec2>::pack(value, lanes);
  return setFrom(lanes, 2);
}

Tween& Tween::from(Vec3 value) {
  float lanes[3];
  TweenValue<Vec3>::pack(value, lanes);
  return setFrom(lanes, 3);
}

Tween& Tween::from(Color value) {
  float lanes[4];
  TweenValue<Color>::pack(value, lanes);
  return setFrom(lanes, 4);
}

Tween& Tween::snap(bool on) {
  if (TweenState* t = own()) t->snap = on;
  return *this;
}

}  // namespace engine
