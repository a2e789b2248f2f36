#include "engine/tween/sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/tween/tween_manager.h"

namespace engine {

Sequence& Sequence::append(Tween tween) {
  if (manager_) manager_->appendTween(id_, tween.id());
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  if (manager_) manager_->appendInterval(id_, seconds);
  return *this;
}

Sequence& Sequence::appendCallback(Callback callback) {
  if (manager_) manager_->appendCallback(id_, callback);
  return *this;
}

double Sequence::duration() const {
  const TweenState* t = state();
  return t ? t->duration : 0;
}

// The manager's side of sequences: building them and playing their timeline. ------------------

TweenState* TweenManager::buildable(Handle sequence) {
  TweenState* s = find(sequence);
  return s && s->kind == TweenKind::Sequence && s->parent == kNoTween ? s : nullptr;
}

void TweenManager::adopt(uint32_t sequence, uint32_t part) {
  TweenState& s = at(sequence);
  TweenState& p = at(part);
  p.parent = sequence;
  p.pending = s.started;
  p.offset = s.started ? s.pendingLength : s.duration;
  p.prevSibling = s.lastChild;
  if (s.lastChild != kNoTween)
    at(s.lastChild).nextSibling = part;
  else
    s.firstChild = part;
  s.lastChild = part;
  s.appended = s.appended || s.started;
}

double TweenManager::takeInAppended(uint32_t index, int64_t loopsDone) {
  TweenState& s = at(index);
  for (uint32_t p = s.firstChild; p != kNoTween; p = at(p).nextSibling) {
    TweenState& part = at(p);
    if (!part.pending) continue;
    part.pending = false;
    // Summed in float, as offsets of parts appended before playing are, so a part at the very
    // end of the timeline sits exactly at its end.
    part.offset = s.duration + static_cast<float>(part.offset);
  }
  const double shift = static_cast<double>(loopsDone) * s.duration;
  s.duration += s.pendingLength;
  s.pendingLength = 0;
  s.appended = false;
  s.time = std::max(0.0, s.time - shift);
  s.timeBase += shift;
  if (s.loops >= 0) s.loops -= static_cast<int>(loopsDone);
  s.loopsDone += static_cast<int>(loopsDone);
  return shift;
}

void TweenManager::appendTween(Handle sequence, Handle tween) {
  TweenState* t = find(tween);
  if (!t) return;
  TweenState* s = buildable(sequence);
  if (!s) return;
  if (t->kind == TweenKind::Sequence || t->kind == TweenKind::Call || t->parent != kNoTween || t->started) {
    log::error("Tween sequence: only a tween that has not played yet and is in no sequence can be appended");
    return;
  }
  if (t->loops < 0) t->loops = 1;
  const auto length = static_cast<float>(t->extent());
  adopt(sequence.index, tween.index);
  (s->started ? s->pendingLength : s->duration) += length;
  --alive_;
  if (passDepth_ > 0)
    untidy_ = true;
  else
    unlinkActive(tween.index);
}

void TweenManager::appendInterval(Handle sequence, float seconds) {
  if (TweenState* s = buildable(sequence)) {
    (s->started ? s->pendingLength : s->duration) += std::max(0.0f, seconds);
    s->appended = s->appended || s->started;
  }
}

void TweenManager::appendCallback(Handle sequence, Callback callback) {
  if (!buildable(sequence)) return;
  const uint32_t index = allocate(TweenKind::Call);
  // Allocation may add a block but never moves slots, so the sequence is found again by index.
  at(index).onComplete = callback;
  adopt(sequence.index, index);
}

void TweenManager::playSequence(uint32_t index, double from, double to, bool takeIn) {
  TweenState& s = at(index);
  double length = s.duration;
  if (length <= 0) {
    // Only calls and instant parts: each loop runs them all at once, an endless sequence one
    // loop per advance, so what was appended meanwhile joins now.
    if (s.backwards) return;
    if (takeIn && s.appended && s.loops < 0) {
      takeInAppended(index, 0);
      if (s.duration > 0) return;  // it has length now: it plays from the next advance
    }
    const int runs = s.loops < 0 ? 1 : s.loops;
    for (int r = 0; r < runs && !s.dead; ++r) sweepLoop(index, r, 0, 0, true);
    return;
  }
  // Split the move into pieces within one loop each; the loop index is carried along rather
  // than recomputed, so rounding never assigns a loop boundary to the wrong loop.
  if (to > from) {
    auto loop = static_cast<int64_t>(std::floor(from / length));
    for (double t = from; t < to && !s.dead;) {
      const double loopStart = static_cast<double>(loop) * length;
      const double loopEnd = static_cast<double>(loop + 1) * length;
      if (t >= loopEnd) {
        ++loop;
        continue;
      }
      // Parts appended while it played join when a loop begins, if a loop follows at all; a
      // back-and-forth sequence takes them in at a forward loop, so they are played in order.
      if (takeIn && s.appended && loop > 0 && t <= loopStart && (s.loops < 0 || loop < s.loops) &&
          (s.loopType == LoopType::Restart || loop % 2 == 0)) {
        const double shift = takeInAppended(index, loop);
        t = std::max(0.0, t - shift);
        to -= shift;
        loop = 0;
        length = s.duration;
        continue;
      }
      const double pieceEnd = std::min(to, loopEnd);
      sweepLoop(index, loop, t - loopStart, pieceEnd - loopStart, t <= loopStart);
      t = pieceEnd;
    }
  } else if (to < from) {
    auto loop = static_cast<int64_t>(std::ceil(from / length)) - 1;
    for (double t = from; t > to && !s.dead;) {
      const double loopStart = static_cast<double>(loop) * length;
      if (t <= loopStart) {
        --loop;
        continue;
      }
      const double pieceEnd = std::max(to, loopStart);
      sweepLoop(index, loop, t - loopStart, pieceEnd - loopStart, false);
      t = pieceEnd;
    }
  }
}

void TweenManager::sweepLoop(uint32_t index, int64_t loop, double from, double to, bool fromInclusive) {
  TweenState& s = at(index);
  const double length = s.duration;
  if (s.loopType == LoopType::Yoyo && loop % 2 == 1) {
    from = length - from;
    to = length - to;
  }
  const bool calls = !s.backwards;
  const bool ahead = to >= from;
  // Walking ahead, parts are placed in order, so a later part writes last; walking back, the
  // other way round.
  for (uint32_t p = ahead ? s.firstChild : s.lastChild; p != kNoTween && !s.dead;) {
    TweenState& part = at(p);
    const uint32_t following = ahead ? part.nextSibling : part.prevSibling;
    if (part.pending) {
      p = following;
      continue;
    }
    const double begin = part.offset;
    const double end = begin + (part.kind == TweenKind::Call ? 0 : part.extent());
    bool reached;
    if (ahead)
      reached = begin <= to && (end > from || (fromInclusive && end >= from));
    else
      reached = end >= to && (begin < from || (fromInclusive && begin <= from));
    if (reached) {
      if (part.kind == TweenKind::Call) {
        if (calls) {
          const Callback callback = part.onComplete;
          callback();
        }
      } else {
        placePart(p, to - begin, ahead && calls);
      }
    }
    p = following;
  }
}

void TweenManager::placePart(uint32_t index, double local, bool mayComplete) {
  TweenState& part = at(index);
  Object* target = Object::resolve(part.target);
  // A part whose target is gone stops writing; the sequence goes on.
  if (!target || (part.link && !Object::resolve(part.link))) return;
  double time = local - part.delay;
  if (time < 0) {
    if (!part.started) return;
    time = 0;
  }
  const double total = part.total();
  time = std::min(time, total);
  if (!part.started) beginTween(part, target, random_);
  const double before = part.time;
  part.time = time;
  renderTween(part, *target);
  if (mayComplete && time >= total && (before < total || total <= 0)) {
    const Callback callback = part.onComplete;
    callback();
  }
}

}  // namespace engine
