#pragma once

#include "engine/tween/tween.h"

namespace engine {

/// A weak handle to a sequence: tweens, pauses and calls one after another on one timeline,
/// which loops and is killed as one. The sequence owns what is appended: those tweens play
/// only as its parts and go when it goes. What is appended before it first plays (in the frame
/// it is made) is on the timeline from the start. What is appended once it plays waits, in the
/// order appended, and joins at the end of the timeline when the next loop begins (the next
/// forward loop of a back-and-forth sequence); the loop count then includes the loops played
/// so far. Appended after its last loop began, it never plays, and goes with the sequence:
///
///   wave.append(tweens.localMoveAxis(picture, Axis::Y, amplitude, half)).loops(-1);
///   ...                                  // later, while it plays:
///   wave.append(tweens.localMoveAxis(picture, Axis::Y, -amplitude, half));  // from the next loop
///
///   Sequence blink = tweens.sequence();
///   blink.append(tweens.to<&Image::alpha, &Image::setAlpha>(image, 0.0f, 0.25f).ease(Ease::InQuad))
///        .append(tweens.to<&Image::alpha, &Image::setAlpha>(image, 1.0f, 0.25f))
///        .loops(3);
///
/// Inside a sequence, an endless tween plays one loop; a part's completion runs each time the
/// sequence passes its end playing forwards; calls run whenever the playhead passes them, in
/// either direction of a back-and-forth loop, but not while playing backwards.
class Sequence : public TweenControl<Sequence> {
 public:
  Sequence() = default;

  /// Puts a tween that has not played yet at the end of the timeline (from the next loop, once
  /// the sequence plays). A tween that has played or is in a sequence is refused with an error
  /// line and plays on as it was.
  Sequence& append(Tween tween);
  /// Lengthens the timeline by a pause (from the next loop, once the sequence plays).
  Sequence& appendInterval(float seconds);
  /// Puts a call at the end of the timeline (from the next loop, once the sequence plays). A call
  /// bound to a component is skipped once that component is destroyed.
  Sequence& appendCallback(Callback callback);
  /// Seconds of one loop.
  double duration() const;

 private:
  friend class TweenManager;
  Sequence(TweenManager* manager, Handle id) : TweenControl(manager, id) {}
};

}  // namespace engine
