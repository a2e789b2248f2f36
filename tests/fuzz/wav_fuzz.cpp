// The WAV decoder on any bytes: it never crashes.

#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/wav_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::AudioClip clip;
  std::string error;
  engine::decodeWav(std::span<const uint8_t>(data, size), clip, error);
  return 0;
}
