#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/random.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shake.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_target.h"

namespace engine {

class Engine;

class GameObject;

/// An axis of a vector.
enum class Axis : unsigned char { X, Y, Z };

/// Starts, keeps and advances every tween, sequence and delayed call of an engine; the engine
/// advances it once per frame step, after routines. Tweens of transforms target the scene
/// object; other values target the component that holds them, through a getter and a setter:
///
///   tweens.to<&Image::color, &Image::setColor>(image, Color{0, 0, 1, 1}, 0.3f);
///
/// A tween, sequence or delayed call whose target, linked object or completion's component has
/// been destroyed is dropped silently at its next advance, without completion, whether it plays,
/// is paused or stays after completing. Tweens live in blocks of preallocated slots, so starting
/// one allocates only when every slot is taken (one new block).
class TweenManager {
 public:
  /// The engine's tweens, sequences and delayed calls, for code that reaches them without including the engine.
  static TweenManager& of(Engine& engine);

  explicit TweenManager(Random& random);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Transforms --------------------------------------------------------------------------------

  /// Moves the world position.
  Tween move(GameObject* target, Vec3 to, float duration);
  /// Moves the world X alone.
  Tween moveX(GameObject* target, float x, float duration);
  /// Moves the local position.
  Tween localMove(GameObject* target, Vec3 to, float duration);
  /// Moves one axis of the local position.
  Tween localMoveAxis(GameObject* target, Axis axis, float to, float duration);
  /// Scales (local scale).
  Tween scale(GameObject* target, Vec3 to, float duration);
  /// Turns the local rotation about z, in degrees.
  Tween rotateZ(GameObject* target, float degrees, float duration);
  /// Shakes the local position around where it stands when the shake first plays; it ends
  /// exactly there.
  Tween shakePosition(GameObject* target, const ShakeSettings& settings);
  /// Shakes the local Euler angles (degrees) likewise.
  Tween shakeRotation(GameObject* target, const ShakeSettings& settings);

  // Any value ---------------------------------------------------------------------------------

  /// Moves the value behind a getter and a setter of `target` (member functions or functions
  /// taking T&; float, Vec2, Vec3 or Color).
  template <auto Get, auto Set, typename T>
  Tween to(T* target, std::type_identity_t<GetterValue<Get, T>> end, float duration) {
    float lanes[4] = {};
    TweenValue<GetterValue<Get, T>>::pack(end, lanes);
    return start(target, accessorOf<Get, Set, T>(), lanes, duration);
  }
  /// Moves a value that has only a setter, from `from` to `end`.
  template <auto Set, typename T>
  Tween fromTo(T* target, SetterValue<Set> from, SetterValue<Set> end, float duration) {
    float lanes[4] = {};
    TweenValue<SetterValue<Set>>::pack(end, lanes);
    return start(target, setterOf<Set, T>(), lanes, duration).from(from);
  }
  /// Moves the value an accessor reaches, towards `end` (as many lanes as the accessor's size).
  /// An empty handle, with one error line, when the target is missing or destroyed.
  Tween start(Object* target, const TweenAccessor& accessor, const float* end, float duration);

  // Timelines ---------------------------------------------------------------------------------

  /// A new, empty sequence; it plays from the next advance.
  Sequence sequence();
  /// Calls `callback` once after `seconds` of real time. A call bound to a component is dropped,
  /// uncalled, once that component is destroyed:
  ///
  ///   tweens.delayedCall(0.5f, Callback::bind<&Door::Close>(this));
  Tween delayedCall(float seconds, Callback callback);

  // Per target --------------------------------------------------------------------------------

  // The tweens "of a scene object" are those of its transform and those of its components (an
  // image's alpha, a group's opacity); the tweens of a component are its own.

  /// Kills every tween of `target` (not those inside sequences); with `complete`, each jumps to
  /// its end and completes. Returns how many.
  int kill(const Object* target, bool complete = false);
  int kill(const GameObject* target, bool complete = false);
  /// Plays every tween of `target` forwards from where it stands. Returns how many.
  int playForward(const Object* target);
  int playForward(const GameObject* target);
  /// Plays every tween of `target` backwards from where it stands. Returns how many.
  int playBackwards(const Object* target);
  int playBackwards(const GameObject* target);
  /// Number of live tweens of `target` (not those inside sequences).
  int count(const Object* target) const;
  int count(const GameObject* target) const;
  /// Number of live tweens, sequences and delayed calls (parts of sequences not counted).
  size_t count() const { return alive_; }
  /// Kills everything, without completion.
  void killAll();

  /// Advances game-time tweens by `deltaTime` and real-time ones by `unscaledDeltaTime`, in the
  /// order they were started; tweens started meanwhile play from the next advance.
  void advance(float deltaTime, float unscaledDeltaTime);

 private:
  template <typename>
  friend class TweenControl;
  friend class Tween;
  friend class Sequence;

  static constexpr uint32_t kBlockBits = 9;
  static constexpr uint32_t kBlockSize = 1u << kBlockBits;

  // While a pass walks the active list, kills and appends only mark slots; the list is tidied
  // when the outermost pass ends, so no walk ever follows a freed or moved slot.
  class Pass {
   public:
    explicit Pass(TweenManager& m) : manager_(m) { ++m.passDepth_; }
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

   private:
    TweenManager& manager_;
  };

  TweenState& at(uint32_t index) const { return blocks_[index >> kBlockBits][index & (kBlockSize - 1)]; }
  TweenState* find(Handle id) const;
  Handle handleOf(uint32_t index) const { return {index, at(index).generation}; }
  uint32_t allocate(TweenKind kind);
  void addBlock();
  void linkActive(uint32_t index);
  void unlinkActive(uint32_t index);
  void release(uint32_t index);
  void tidy();
  template <typename Visit>
  void forEachTop(Visit&& visit);
  // Runs `visit` on each top-level tween whose target handle `matches`; returns how many.
  template <typename Match, typename Visit>
  int forEachMatching(Match&& matches, Visit&& visit);
  // The handle names `object` or one of its components.
  static bool isOf(Handle target, const GameObject& object);
  int countMatching(const GameObject* object, const Object* target) const;
  // Resolves what the tween writes; false when something it depends on has been destroyed.
  static bool resolveLive(const TweenState& tween, Object*& target);

  Tween startShake(GameObject* target, const TweenAccessor& accessor, const ShakeSettings& settings);
  void advanceTween(uint32_t index, float dt);
  void completeTween(uint32_t index);
  void killTween(uint32_t index);
  void finishTween(uint32_t index);
  void killById(Handle id, bool complete);

  // Sequences (sequence.cpp).
  void appendTween(Handle sequence, Handle tween);
  void appendInterval(Handle sequence, float seconds);
  void appendCallback(Handle sequence, Callback callback);
  TweenState* buildable(Handle sequence);
  // Links `part` as the last child of `sequence`, on the timeline or, once it plays, pending.
  void adopt(uint32_t sequence, uint32_t part);
  // Puts the pending parts on the timeline, `loopsDone` loops of the old length behind the
  // playhead; returns how far the playhead moved back.
  double takeInAppended(uint32_t index, int64_t loopsDone);
  // Plays the sequence's timeline from `from` to `to`; with `takeIn`, parts appended while it
  // played join at the next loop they may.
  void playSequence(uint32_t index, double from, double to, bool takeIn);
  void sweepLoop(uint32_t index, int64_t loop, double from, double to, bool fromInclusive);
  void placePart(uint32_t part, double local, bool mayComplete);

  Random& random_;
  std::vector<std::unique_ptr<TweenState[]>> blocks_;
  uint32_t freeHead_ = kNoTween;
  uint32_t head_ = kNoTween;
  uint32_t tail_ = kNoTween;
  size_t alive_ = 0;
  int passDepth_ = 0;
  bool untidy_ = false;
};

}  // namespace engine
