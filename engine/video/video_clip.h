#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resource.h"

namespace engine {

class Resources;

/// An Ogg Theora video: its picture size, frame rate and length, read once when it loads, and
/// the file itself, which players decode frame by frame as they go (no frame is kept here).
struct VideoClip : Resource {
  /// The file name without folder and extension ("opening").
  std::string name;
  /// Picture size in pixels.
  int width = 0;
  int height = 0;
  /// Frames per second.
  double frameRate = 0;
  /// Number of frames.
  int frameCount = 0;
  /// The file's bytes.
  std::vector<uint8_t> data;

  /// Duration in seconds.
  double length() const { return frameRate > 0 ? frameCount / frameRate : 0; }
};

/// Reads the Theora headers of `file` into `out` (named after the file) and counts its frames.
/// False on failure, with `error` set to one line that names the file as `label` (the file's
/// path when empty) and says what is wrong.
bool readVideoFile(const std::filesystem::path& file, VideoClip& out, std::string& error, std::string_view label = {});

/// The video loader of `Resources` (.ogv): reads `file`, naming it `label` in errors.
std::shared_ptr<Resource> loadVideoClipResource(const std::filesystem::path& file, std::string_view label,
                                                Resources& resources, std::string& error);

}  // namespace engine
