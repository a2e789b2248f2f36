#pragma once

#include <memory>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

namespace engine {

class GameObject;
class Registry;
class VideoDecoder;
struct VideoClip;

/// Plays a video clip by game time: the frame index follows the time since `play` (frame =
/// floor(seconds × frame rate)), and the frames are decoded into one picture only while the
/// `target` object shows it, so a player that nothing shows (a headless test) costs no decoding.
/// Without a clip (a missing or broken video) there are no frames: the index stays −1, which is
/// `frameCount() - 1`, so a test for the last frame holds at once and the game goes on.
class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  /// What `play` plays (a change applies from the next `play`); null plays as nothing.
  std::shared_ptr<const VideoClip> clip;
  /// Plays the clip each time the component becomes enabled.
  bool playOnAwake = true;
  /// Whether the clip starts over after its last frame instead of holding it.
  bool loop = false;
  /// The object that shows the video: its sprite renderer is given the video's picture.
  Ref<GameObject> target;

  /// Starts the clip from its first frame (the index moves to 0 at the next frame step).
  void play();
  /// Stops the clip; the frame index goes back to −1.
  void stop();

  /// True from `play` until the last frame's time is over (always, for a looping clip).
  bool isPlaying() const { return playing_; }
  /// The current frame index: −1 before the first frame step of a play and after `stop`; a clip
  /// that ended without looping holds its last frame, `frameCount() - 1`.
  int frame() const { return frame_; }
  /// The number of frames of the clip last played, or before any `play` of `clip` (0 for none).
  int frameCount() const;

  /// The picture the frames are decoded into, the clip's size in pixels; null before the first
  /// `play` of a clip.
  std::shared_ptr<const Sprite> sprite() const { return sprite_; }
  /// Decodes the current frame into the picture now (what showing it does each frame step);
  /// false when there is no frame to show or the clip's data does not decode.
  bool present();

 protected:
  void onEnable() override;
  void update() override;
  void onDisable() override;

 private:
  friend void registerVideoPlayer(Registry& registry);

  /// Puts `frame` (when given) into the target's picture; false when the target shows none.
  bool putOnScreen(const std::shared_ptr<const Sprite>* frame) const;
  void preparePicture();
  void fail(const std::string& problem);

  std::shared_ptr<const VideoClip> current_;  // the clip of the last `play`
  bool playing_ = false;
  int frame_ = -1;
  double startTime_ = 0;  // game time of `play`
  std::shared_ptr<Image> image_;
  std::shared_ptr<Sprite> sprite_;
  int shownFrame_ = -1;                    // the frame `image_` holds
  std::unique_ptr<VideoDecoder> decoder_;  // reads the bytes of `decoderClip_`, which it keeps alive
  std::shared_ptr<const VideoClip> decoderClip_;
  bool broken_ = false;  // the clip failed to decode in this play; said once
};

/// Registers `VideoPlayer` for scene files: fields clip, playOnAwake, loop and target; operations
/// Play and Stop.
void registerVideoPlayer(Registry& registry);

}  // namespace engine
