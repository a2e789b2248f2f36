#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resource.h"

namespace engine {

class Resources;

/// A decoded sound: interleaved float samples (nominally in [-1, 1]) at the clip's own rate.
struct AudioClip : Resource {
  /// Longest clip a decoder accepts; a longer one is refused rather than filling memory.
  static constexpr double kMaxSeconds = 600;

  /// The file name without folder and extension ("sound_Click").
  std::string name;
  /// 1 (mono) or 2 (stereo, left sample first).
  int channels = 0;
  /// Frames per second.
  int sampleRate = 0;
  /// `frames() * channels` samples.
  std::vector<float> samples;

  /// Number of sample frames (one sample per channel each).
  size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  /// Duration in seconds.
  double length() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0; }
};

/// Decodes a WAV (8/16-bit integer or 32-bit float PCM) or Ogg Vorbis file, told apart by their
/// first bytes, into `out` (named after the file). False on failure, with `error` set to one line
/// that names the file as `label` (the file's path when empty) and says what is wrong.
bool decodeAudioFile(const std::filesystem::path& file, AudioClip& out, std::string& error,
                     std::string_view label = {});

/// Loads the clip at `fileWithoutExtension` + ".wav", or + ".ogg" when there is no WAV file. Null
/// when neither exists or the file does not decode, with `error` set to one line naming it; the
/// caller decides whether and how to report it.
std::shared_ptr<const AudioClip> loadAudioClip(const std::filesystem::path& fileWithoutExtension, std::string& error);

/// The clip loader of `Resources` (.wav, then .ogg): decodes `file`, naming it `label` in errors.
std::shared_ptr<Resource> loadAudioClipResource(const std::filesystem::path& file, std::string_view label,
                                                Resources& resources, std::string& error);

}  // namespace engine
