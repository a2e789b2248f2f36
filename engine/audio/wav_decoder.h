#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

/// Decodes the bytes of a RIFF/WAVE file holding integer PCM (8 or 16 bits) or 32-bit float
/// samples, mono or stereo, into `out`'s channels, rate and samples. False on anything the format
/// does not allow (sizes past the end, a missing or repeated chunk, inconsistent fields), with
/// `error` set to one line saying what and where; nothing is read outside `bytes`.
bool decodeWav(std::span<const uint8_t> bytes, AudioClip& out, std::string& error);

}  // namespace engine
