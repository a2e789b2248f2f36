/*
 * Stores tweens, sequences and delayed calls in slots that never move and steps them along a
 * doubly linked active list, in the order they were started. Every walk that may run callbacks
 * holds a `Pass`; while one exists, kills only mark slots, and the outermost `Pass` unlinks and
 * frees them as it ends. Each advance checks that a tween's dependencies still exist, uses up its
 * delay, reads the start value on first play, moves the playhead, writes the value and then
 * completes. Slot generations tie handles to one use of a slot, so a killed tween's handles fail
 * at once, even before its slot is freed.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/object/game_object.h"

namespace engine {
namespace {

// Generation 0 means "no tween" to `find`, so a counter that wraps past its maximum goes to 1
// instead.
void bump(uint32_t& generation) {
  if (++generation == 0) generation = 1;
}

}  // namespace

TweenManager::TweenManager(Random& random) : random_(random) {
  // Room for the block list of tens of thousands of tweens, and the first block, so that
  // ordinary scenes never allocate when starting a tween.
  blocks_.reserve(64);
  addBlock();
}

TweenManager::~TweenManager() = default;

// Passes nest, for instance when a completion called from `advance` kills other tweens. Only the
// outermost may tidy, because the walks further out still hold indices into the list.
TweenManager::Pass::~Pass() {
  if (--manager_.passDepth_ == 0 && manager_.untidy_) manager_.tidy();
}

// Slots -------------------------------------------------------------------------------------

void TweenManager::addBlock() {
  // The slot count so far is the first index of the new block, so it must be read before the block
  // is added: with one block present, the new slots start at 512.
  const auto first = static_cast<uint32_t>(blocks_.size()) << kBlockBits;
  blocks_.push_back(std::make_unique<TweenState[]>(kBlockSize));
  // Thread the new slots onto the free list, lowest index first.
  for (uint32_t i = kBlockSize; i-- > 0;) {
    at(first + i).next = freeHead_;
    freeHead_ = first + i;
  }
}

uint32_t TweenManager::allocate(TweenKind kind) {
  if (freeHead_ == kNoTween) addBlock();
  const uint32_t index = freeHead_;
  TweenState& slot = at(index);
  freeHead_ = slot.next;
  // The generation has to outlive the reset. If it went back to its default, an old handle to this
  // slot could match the new tween.
  const uint32_t generation = slot.generation;
  slot = TweenState{};
  slot.generation = generation;
  slot.kind = kind;
  return index;
}

// Turns a handle into its slot, or null when the generation is 0, the index lies past the last
// block, or the slot has since been killed or reused.
TweenState* TweenManager::find(Handle id) const {
  if (id.generation == 0 || (id.index >> kBlockBits) >= blocks_.size()) return nullptr;
  TweenState& t = at(id.index);
  return t.generation == id.generation && !t.dead ? &t : nullptr;
}

void TweenManager::linkActive(uint32_t index) {
  TweenState& t = at(index);
  t.prev = tail_;
  t.next = kNoTween;
  if (tail_ != kNoTween)
    at(tail_).next = index;
  else
    head_ = index;
  tail_ = index;
}

void TweenManager::unlinkActive(uint32_t index) {
  TweenState& t = at(index);
  if (t.prev != kNoTween)
    at(t.prev).next = t.next;
  else
    head_ = t.next;
  if (t.next != kNoTween)
    at(t.next).prev = t.prev;
  else
    tail_ = t.prev;
  t.next = t.prev = kNoTween;
}

// Puts a slot on the free list, its parts first. The generation is left alone here; `killTween`
// has already changed it for the tween it kills.
void TweenManager::release(uint32_t index) {
  TweenState& t = at(index);
  for (uint32_t part = t.firstChild; part != kNoTween;) {
    const uint32_t following = at(part).nextSibling;
    release(part);
    part = following;
  }
  t.firstChild = t.lastChild = kNoTween;
  t.onComplete = {};
  t.next = freeHead_;
  freeHead_ = index;
}

void TweenManager::tidy() {
  // Unlink first, free after: a killed sequence frees its parts, and a part appended during the
  // pass may still sit further down the active list.
  uint32_t graveyard = kNoTween;
  for (uint32_t i = head_; i != kNoTween;) {
    TweenState& t = at(i);
    const uint32_t following = t.next;
    // A living part of a sequence only leaves the active list. Its slot belongs to the sequence
    // and is freed along with it by `release`.
    if (t.dead || t.parent != kNoTween) {
      unlinkActive(i);
      if (t.parent == kNoTween) {
        // Once unlinked, `next` is unused, so it can chain the slots waiting to be freed without
        // allocating.
        t.next = graveyard;
        graveyard = i;
      }
    }
    i = following;
  }
  while (graveyard != kNoTween) {
    const uint32_t following = at(graveyard).next;
    release(graveyard);
    graveyard = following;
  }
  untidy_ = false;
}

// Visits each living tween that is not part of a sequence. The visitor may start, kill or complete
// tweens, since the pass keeps every slot of the walk linked until it ends.
template <typename Visit>
void TweenManager::forEachTop(Visit&& visit) {
  Pass pass(*this);
  if (head_ == kNoTween) return;
  // Tweens started while walking are appended after `last` and wait for the next walk.
  const uint32_t last = tail_;
  for (uint32_t i = head_;;) {
    const TweenState& t = at(i);
    const uint32_t following = t.next;
    if (!t.dead && t.parent == kNoTween) visit(i);
    if (i == last) break;
    i = following;
  }
}

// Starting ----------------------------------------------------------------------------------

Tween TweenManager::start(Object* target, const TweenAccessor& accessor, const float* end, float duration) {
  if (!target || target->destroyed()) {
    log::error("Tween: the target is missing or destroyed; nothing moves");
    return {};
  }
  const uint32_t index = allocate(TweenKind::Value);
  TweenState& t = at(index);
  // Kept as a handle rather than a pointer, so `resolveLive` can notice that the target has been
  // destroyed.
  t.target = target->handle();
  t.accessor = accessor;
  std::copy(end, end + accessor.size, t.end);
  // Negative durations become 0. Such a tween, played once, writes its end value and completes at
  // its first advance after any delay.
  t.duration = std::max(0.0f, duration);
  linkActive(index);
  ++alive_;
  return {this, handleOf(index)};
}

Tween TweenManager::move(GameObject* target, Vec3 to, float duration) {
  const float lanes[3] = {to.x, to.y, to.z};
  return start(target, transform_access::position, lanes, duration);
}

Tween TweenManager::moveX(GameObject* target, float x, float duration) {
  return start(target, transform_access::positionX, &x, duration);
}

Tween TweenManager::localMove(GameObject* target, Vec3 to, float duration) {
  const float lanes[3] = {to.x, to.y, to.z};
  return start(target, transform_access::localPosition, lanes, duration);
}

// The enum value is used directly as an index, so the accessors in `localAxis` must stay in the
// order X, Y, Z.
Tween TweenManager::localMoveAxis(GameObject* target, Axis axis, float to, float duration) {
  return start(target, transform_access::localAxis[static_cast<int>(axis)], &to, duration);
}

Tween TweenManager::scale(GameObject* target, Vec3 to, float duration) {
  const float lanes[3] = {to.x, to.y, to.z};
  return start(target, transform_access::localScale, lanes, duration);
}

Tween TweenManager::rotateZ(GameObject* target, float degrees, float duration) {
  return start(target, transform_access::rotationZ, &degrees, duration);
}

Tween TweenManager::startShake(GameObject* target, const TweenAccessor& accessor, const ShakeSettings& settings) {
  const float none[3] = {};
  Tween tween = start(target, accessor, none, settings.duration);
  // If `start` refused the target, the empty handle finds nothing and is returned as it is.
  // Otherwise the tween becomes a shake before any advance can play it; its zero end values are
  // not used for rendering.
  if (TweenState* t = find(tween.id())) {
    t->kind = TweenKind::Shake;
    t->snap = settings.snapping;
    t->shake.setUp(settings);
  }
  return tween;
}

Tween TweenManager::shakePosition(GameObject* target, const ShakeSettings& settings) {
  return startShake(target, transform_access::localPosition, settings);
}

Tween TweenManager::shakeRotation(GameObject* target, const ShakeSettings& settings) {
  return startShake(target, transform_access::localEulerAngles, settings);
}

Sequence TweenManager::sequence() {
  const uint32_t index = allocate(TweenKind::Sequence);
  linkActive(index);
  ++alive_;
  return {this, handleOf(index)};
}

Tween TweenManager::delayedCall(float seconds, Callback callback) {
  const uint32_t index = allocate(TweenKind::Call);
  TweenState& t = at(index);
  // The wait is the tween's duration and the call is its completion, so the ordinary advance fires
  // it. Zero or negative seconds fire at the next advance.
  t.duration = std::max(0.0f, seconds);
  t.realTime = true;
  t.onComplete = callback;
  linkActive(index);
  ++alive_;
  return {this, handleOf(index)};
}

// Per target --------------------------------------------------------------------------------

template <typename Match, typename Visit>
int TweenManager::forEachMatching(Match&& matches, Visit&& visit) {
  int n = 0;
  forEachTop([&](uint32_t i) {
    // Sequences and delayed calls have no target, so they are neither visited nor counted.
    if (!at(i).target || !matches(at(i).target)) return;
    ++n;
    visit(i);
  });
  return n;
}

bool TweenManager::isOf(Handle target, const GameObject& object) {
  if (target == object.handle()) return true;
  for (const auto& c : object.components())
    if (c->handle() == target) return true;
  return false;
}

namespace {
// What the per-target operations match: one object's own handle, or a scene object and its
// components. Null matches nothing.
auto only(const Object* target) {
  const Handle h = target ? target->handle() : Handle{};
  return [h](Handle t) { return h && t == h; };
}
}  // namespace

// The pointer's static type picks the overload: a scene object passed as `Object*` matches its own
// handle only, not those of its components. Tweens that completions start during the walk are not
// killed by it.
int TweenManager::kill(const Object* target, bool complete) {
  return forEachMatching(only(target), [&](uint32_t i) { complete ? finishTween(i) : killTween(i); });
}

int TweenManager::kill(const GameObject* target, bool complete) {
  if (!target) return 0;
  return forEachMatching([target](Handle t) { return isOf(t, *target); },
                         [&](uint32_t i) { complete ? finishTween(i) : killTween(i); });
}

int TweenManager::playForward(const Object* target) {
  return forEachMatching(only(target), [&](uint32_t i) { Tween(this, handleOf(i)).playForward(); });
}

int TweenManager::playForward(const GameObject* target) {
  if (!target) return 0;
  return forEachMatching([target](Handle t) { return isOf(t, *target); },
                         [&](uint32_t i) { Tween(this, handleOf(i)).playForward(); });
}

int TweenManager::playBackwards(const Object* target) {
  return forEachMatching(only(target), [&](uint32_t i) { Tween(this, handleOf(i)).playBackwards(); });
}

int TweenManager::playBackwards(const GameObject* target) {
  if (!target) return 0;
  return forEachMatching([target](Handle t) { return isOf(t, *target); },
                         [&](uint32_t i) { Tween(this, handleOf(i)).playBackwards(); });
}

// With `object` set, its components match too and `target` is ignored; otherwise `target` must not
// be null. Nothing is called back here, so the walk needs no pass.
int TweenManager::countMatching(const GameObject* object, const Object* target) const {
  int n = 0;
  for (uint32_t i = head_; i != kNoTween; i = at(i).next) {
    const TweenState& t = at(i);
    if (t.dead || t.parent != kNoTween || !t.target) continue;
    if (object ? isOf(t.target, *object) : t.target == target->handle()) ++n;
  }
  return n;
}

int TweenManager::count(const Object* target) const { return target ? countMatching(nullptr, target) : 0; }

int TweenManager::count(const GameObject* target) const { return target ? countMatching(target, target) : 0; }

void TweenManager::killAll() {
  forEachTop([this](uint32_t i) { killTween(i); });
}

// Playing -----------------------------------------------------------------------------------

void TweenManager::advance(float deltaTime, float unscaledDeltaTime) {
  forEachTop([&](uint32_t i) { advanceTween(i, at(i).realTime ? unscaledDeltaTime : deltaTime); });
}

// Having no target is fine and yields a null `target` with true. Only a target or link that was
// set and no longer resolves, or an expired completion, gives false.
bool TweenManager::resolveLive(const TweenState& t, Object*& target) {
  target = t.target ? Object::resolve(t.target) : nullptr;
  if (t.target && !target) return false;
  return !(t.link && !Object::resolve(t.link)) && !t.onComplete.expired();
}

void TweenManager::advanceTween(uint32_t index, float dt) {
  TweenState& t = at(index);
  // Checked before the pause: a paused tween, or one kept after completing, goes with its
  // target as a playing one does.
  Object* target = nullptr;
  if (!resolveLive(t, target)) return killTween(index);
  if (!t.playing) return;

  double step = dt;
  if (!t.backwards && t.delayLeft > 0) {
    t.delayLeft -= dt;
    if (t.delayLeft > 0) return;
    // The part of the frame beyond the delay goes into playing: with 0.05 s left and a 0.1 s
    // frame, the playhead moves 0.05 s.
    step = -t.delayLeft;
    t.delayLeft = 0;
  }
  // Done after the delay, so the start value is what the target holds when movement begins, not
  // when the tween was created.
  if (!t.started) beginTween(t, target, random_);

  const double before = t.time;
  const double total = t.total();
  // A zero-length loop has no time to pass through: its playhead stays at 0. A playhead within
  // a microsecond of an end is at that end: durations and frame times are floats, and nine
  // loops of 0.3 s should end in the 27th frame of 0.1 s.
  constexpr double kSnap = 1e-6;
  if (t.duration > 0) {
    t.time = t.backwards ? std::max(0.0, before - step) : std::min(total, before + step);
    if (total - t.time < kSnap) t.time = total;
    if (t.time < kSnap) t.time = 0;
  }
  if (t.kind == TweenKind::Sequence) {
    playSequence(index, before, t.time, true);
    // A callback on the timeline may have killed the sequence. The slot is still readable because
    // the running pass postpones freeing it.
    if (t.dead) return;
  } else if (target) {
    renderTween(t, *target);
  }
  if (t.backwards) {
    // Reaching the start only stops the tween: no completion is called and `autoKill` does not
    // apply, so it can be played forwards again.
    if (t.time <= 0) t.playing = false;
  } else if (t.time >= t.total()) {  // a sequence that took in parts has a new total
    completeTween(index);
  }
}

void TweenManager::completeTween(uint32_t index) {
  TweenState& t = at(index);
  // Cleared before the call, so that `playing` being true afterwards means the callback set the
  // tween going again, and it is then kept.
  t.playing = false;
  const Handle self = handleOf(index);
  const Callback callback = t.onComplete;
  callback();
  // The call may have killed or restarted the tween.
  if (find(self) && at(index).autoKill && !at(index).playing) killTween(index);
}

// Marks the tween and its direct parts dead and invalidates their handles at once. A second kill
// returns early, which keeps `alive_` from being lowered twice. Outside a pass the slot is freed
// immediately, so callers must not touch it afterwards.
void TweenManager::killTween(uint32_t index) {
  TweenState& t = at(index);
  if (t.dead) return;
  t.dead = true;
  bump(t.generation);
  if (t.parent == kNoTween) --alive_;
  for (uint32_t part = t.firstChild; part != kNoTween; part = at(part).nextSibling) {
    at(part).dead = true;
    bump(at(part).generation);
  }
  if (passDepth_ > 0) {
    untidy_ = true;
    return;
  }
  unlinkActive(index);
  release(index);
}

void TweenManager::finishTween(uint32_t index) {
  // Held until the function returns, so `t` stays valid even if a callback kills the tween while
  // its sequence plays.
  Pass pass(*this);
  TweenState& t = at(index);
  Object* target = nullptr;
  if (!resolveLive(t, target)) return killTween(index);
  if (!t.started) beginTween(t, target, random_);
  // An endless tween ends with the loop it is in.
  if (t.loops < 0) t.loops = t.duration > 0 ? static_cast<int>(std::floor(t.time / t.duration)) + 1 : 1;
  const double before = t.time;
  // Finite by now even for endless tweens: with 0.5 s loops and the playhead at 1.2 s, `loops`
  // became 3 and the tween ends at 1.5 s.
  t.time = t.total();
  t.delayLeft = 0;
  t.backwards = false;
  if (t.kind == TweenKind::Sequence) {
    playSequence(index, before, t.time, false);
    if (t.dead) return;
  } else if (target) {
    renderTween(t, *target);
  }
  const Callback callback = t.onComplete;
  // Killed before the call, whatever `autoKill` says, so inside its own completion the tween's
  // handle already reads as dead and cannot restart it. The callback was copied because freeing a
  // slot clears it.
  killTween(index);
  callback();
}

void TweenManager::killById(Handle id, bool complete) {
  TweenState* t = find(id);
  // Stale handles and parts of sequences are ignored; a part goes only with its sequence.
  if (!t || t->parent != kNoTween) return;
  if (complete)
    finishTween(id.index);
  else
    killTween(id.index);
}

}  // namespace engine
