/*
 * Turns a sound file into an AudioClip by reading all its bytes and handing them to the WAV or Ogg
 * Vorbis decoder. Both loaders go through decodeAudioFile: one takes a path that already has its
 * extension, the other tries the extensions itself. Failures come back as text in error, and
 * nothing is logged here.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/assets/file_bytes.h"
#include "engine/audio/vorbis_decoder.h"
#include "engine/audio/wav_decoder.h"
#include "engine/platform/content_files.h"

namespace engine {

bool decodeAudioFile(const std::filesystem::path& file, AudioClip& out, std::string& error, std::string_view label) {
  const std::string name = label.empty() ? file.string() : std::string(label);
  std::vector<uint8_t> bytes;
  if (!readMediaFile(file, label, bytes, error)) return false;
  const auto startsWith = [&bytes](const char* magic) {
    return bytes.size() >= 4 && std::equal(magic, magic + 4, bytes.begin());
  };
  bool ok;
  std::string problem;
  if (startsWith("RIFF")) {
    ok = decodeWav(bytes, out, problem);
  } else if (startsWith("OggS")) {
    ok = decodeVorbis(bytes, out, problem);
  } else {
    ok = false;
    problem = "neither a WAV nor an Ogg Vorbis file";
  }
  if (!ok) {
    // A decoder may have stored samples before it failed, so the caller gets an empty clip rather
    // than half a sound.
    out = AudioClip{};
    error = name + ": " + problem;
    return false;
  }
  out.name = file.stem().string();
  return true;
}

std::shared_ptr<Resource> loadAudioClipResource(const std::filesystem::path& file, std::string_view label, Resources&,
                                                std::string& error) {
  auto clip = std::make_shared<AudioClip>();
  if (!decodeAudioFile(file, *clip, error, label)) return nullptr;
  return clip;
}

std::shared_ptr<const AudioClip> loadAudioClip(const std::filesystem::path& fileWithoutExtension, std::string& error) {
  for (const char* extension : {".wav", ".ogg"}) {
    std::filesystem::path file = fileWithoutExtension;
    // Appends instead of replacing an extension, so "step.v2" becomes "step.v2.wav".
    file += extension;
    if (!contentFiles().exists(file)) continue;
    auto clip = std::make_shared<AudioClip>();
    // A WAV that exists but fails to decode ends the search; the .ogg is not tried.
    if (!decodeAudioFile(file, *clip, error)) return nullptr;
    return clip;
  }
  error = fileWithoutExtension.string() + ": no .wav or .ogg file";
  return nullptr;
}

}  // namespace engine
