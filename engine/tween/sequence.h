#pragma once

#include "engine/tween/tween.h"

namespace engine {

/// A weak handle to a sequence: tweens, pauses and calls one after another on one timeline,
/// which loops and is killed as one. The sequence owns what is appended: those tweens play
/// only as its parts and go when it goes. Build it before it first plays (in the frame it is
/// made); appending to a sequence that has started playing is refused with an error line and
/// leaves the tween playing on its own.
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

  /// Puts a tween that has not played yet at the end of the timeline.
  Sequence& append(Tween tween);
  /// Lengthens the timeline by a pause.
  Sequence& appendInterval(float seconds);
  /// Puts a call at the end of the timeline.
  Sequence& appendCallback(Callback callback);
  /// Seconds of one loop.
  double duration() const;

 private:
  friend class TweenManager;
  Sequence(TweenManager* manager, Handle id) : TweenControl(manager, id) {}
};

}  // namespace engine
