/*
 * Turns game time into a frame index and shows that frame on the target. `play` fixes the clip and
 * the start time, and `update` works the index out from the clock instead of counting steps, so a
 * slow step skips frames rather than delaying the video. Decoding happens in `present`, which
 * `update` calls only when the target can show a picture. A decoding failure ends the decoding
 * until the next `play`, while the index still advances with time.
 */
#include "engine/video/video_player.h"

#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_config.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_decoder.h"

namespace engine {
namespace {

// Game time is a sum of frame times, so a frame boundary reached exactly can read a hair short.
constexpr double kFrameSlack = 1e-6;

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

int VideoPlayer::frameCount() const {
  const VideoClip* counted = current_ ? current_.get() : clip.get();
  return counted ? counted->frameCount : 0;
}

void VideoPlayer::play() {
  stop();
  // Kept apart from `clip`, so assigning another clip during playback changes nothing until the
  // next `play`.
  current_ = clip;
  if (!current_) return;
  if (!isActiveAndEnabled()) {
    log::error("VideoPlayer on \"" + objectPath(*gameObject()) + "\": cannot play while disabled or inactive");
    return;
  }
  preparePicture();
  playing_ = current_->frameCount > 0;
  startTime_ = Clock::of(engine()).time();
  broken_ = false;
}

void VideoPlayer::stop() {
  playing_ = false;
  frame_ = -1;
}

// Needs a non-null `current_`. Forgetting the shown frame forces a decode even when the picture is
// reused, since its pixels may be another clip's.
void VideoPlayer::preparePicture() {
  shownFrame_ = -1;
  if (image_ && image_->width == current_->width && image_->height == current_->height) {
    sprite_->name = current_->name;
    return;
  }
  // A new picture rather than a resized one: whoever shows the old one keeps a valid image.
  image_ = std::make_shared<Image>();
  image_->width = current_->width;
  image_->height = current_->height;
  image_->pixels.assign(static_cast<size_t>(current_->width) * current_->height * 4, 0);
  sprite_ = std::make_shared<Sprite>();
  sprite_->name = current_->name;
  sprite_->image = image_;
  sprite_->width = current_->width;
  sprite_->height = current_->height;
  sprite_->pixelsPerUnit = GameConfig::of(engine()).pixelsPerUnit;
}

void VideoPlayer::update() {
  if (!playing_) return;
  const int count = current_->frameCount;
  const double elapsed = Clock::of(engine()).time() - startTime_;
  // Kept as a double until it is known to be in range. At 30 frames per second, a time a hair
  // under 0.1 s gives 2.9999999 and still counts as frame 3 thanks to the slack.
  const double position = std::floor(elapsed * current_->frameRate + kFrameSlack);
  if (position < count) {
    frame_ = static_cast<int>(position);
  } else if (loop) {
    // With 10 frames, position 12 wraps to frame 2.
    frame_ = static_cast<int>(std::fmod(position, count));
  } else {
    frame_ = count - 1;
    playing_ = false;
  }
  // Also runs in the step that ends the clip, so the last frame gets shown.
  if (putOnScreen(nullptr)) present();
}

// The picture the frames go into: the target's user-interface image, else its sprite renderer
// (both draw what their sprite holds).
bool VideoPlayer::putOnScreen(const std::shared_ptr<const Sprite>* frame) const {
  GameObject* shown = target.get();
  if (!shown || !shown->activeInHierarchy()) return false;
  if (ui::Image* image = shown->getComponent<ui::Image>(); image && image->isActiveAndEnabled()) {
    if (frame) image->setSprite(*frame);
    return true;
  }
  SpriteRenderer* renderer = shown->getComponent<SpriteRenderer>();
  if (!renderer || !renderer->isActiveAndEnabled()) return false;
  if (frame) renderer->sprite = *frame;
  return true;
}

bool VideoPlayer::present() {
  if (frame_ < 0 || !current_ || broken_) return false;
  if (shownFrame_ != frame_) {
    // A replay of the same clip keeps its decoder, which starts again by itself when asked for an
    // earlier frame.
    if (!decoder_ || decoderClip_ != current_) {
      decoder_ = std::make_unique<VideoDecoder>();
      decoderClip_ = current_;
      std::string error;
      if (!decoder_->open(current_->data, error)) {
        fail(error);
        return false;
      }
    }
    std::string error;
    if (!decoder_->decode(frame_, *image_, error)) {
      fail(error);
      return false;
    }
    // The pixels change in place behind the same pointer, so the version marks the new content.
    ++image_->version;
    shownFrame_ = frame_;
  }
  // The result is ignored: the picture is decoded even if no target takes it.
  const std::shared_ptr<const Sprite> frame = sprite_;
  putOnScreen(&frame);
  return true;
}

// Sets `broken_`, so later steps neither retry nor log again. The decoder goes before the clip
// whose bytes it reads.
void VideoPlayer::fail(const std::string& problem) {
  broken_ = true;
  decoder_.reset();
  decoderClip_.reset();
  const std::string& path = current_->resourcePath().empty() ? current_->name : current_->resourcePath();
  log::error("VideoPlayer on \"" + objectPath(*gameObject()) + "\": " + path + ": " + problem);
}

void VideoPlayer::onEnable() {
  if (playOnAwake) play();
}

// Enabling again never resumes midway: the clip restarts if `playOnAwake` is set, or stays
// stopped.
void VideoPlayer::onDisable() { stop(); }

void registerVideoPlayer(Registry& reg) {
  reg.component<VideoPlayer>("VideoPlayer")
      .field<&VideoPlayer::clip>("clip", "The video `Play` plays; a change applies from the next `Play`.")
      .field<&VideoPlayer::playOnAwake>("playOnAwake", "Plays the clip each time the component becomes enabled.")
      .field<&VideoPlayer::loop>("loop", "Whether the clip starts over after its last frame instead of holding it.")
      .field<&VideoPlayer::target>(
          "target",
          "The object that shows the video: its user-interface image is given the frames, or else its sprite renderer.")
      .method<&VideoPlayer::play>("Play", "Starts the clip from its first frame.")
      .method<&VideoPlayer::stop>("Stop", "Stops the clip.");
}

}  // namespace engine
