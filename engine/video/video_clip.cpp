/*
 * Turns a video file into a clip: the whole file is read into memory, a temporary decoder checks
 * its headers and counts its frames, and the same bytes then move into the clip.
 */
#include "engine/video/video_clip.h"

#include "engine/assets/file_bytes.h"
#include "engine/video/video_decoder.h"

namespace engine {

bool readVideoFile(const std::filesystem::path& file, VideoClip& out, std::string& error, std::string_view label) {
  const std::string name = label.empty() ? file.string() : std::string(label);
  std::vector<uint8_t> bytes;
  if (!readMediaFile(file, label, bytes, error)) return false;
  VideoDecoder decoder;
  std::string problem;
  if (!decoder.open(bytes, problem)) {
    error = name + ": " + problem;
    return false;
  }
  // Right after `open`, the remaining frames are all of them.
  const int frames = decoder.countRemainingFrames();
  // `out` is written only from here on, so a failure above leaves it as it was.
  out.name = file.stem().string();
  out.width = decoder.format().width;
  out.height = decoder.format().height;
  out.frameRate = decoder.format().frameRate;
  out.frameCount = frames;
  // The decoder only views these bytes, so its format and count are taken before they change
  // owner.
  out.data = std::move(bytes);
  return true;
}

std::shared_ptr<Resource> loadVideoClipResource(const std::filesystem::path& file, std::string_view label, Resources&,
                                                std::string& error) {
  auto clip = std::make_shared<VideoClip>();
  if (!readVideoFile(file, *clip, error, label)) return nullptr;
  return clip;
}

}  // namespace engine
