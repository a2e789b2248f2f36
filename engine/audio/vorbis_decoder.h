#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

/// Decodes the bytes of an Ogg Vorbis file (mono or stereo; every chained stream with the first
/// one's channels and rate) into `out`'s channels, rate and samples. False, with one line in
/// `error`, for data that is not Vorbis, damaged headers or packets, or a clip that is too long.
bool decodeVorbis(std::span<const uint8_t> bytes, AudioClip& out, std::string& error);

}  // namespace engine
