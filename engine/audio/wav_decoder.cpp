/*
 * Decodes a RIFF/WAVE file by walking its chunks: the fmt chunk is checked and stored, then the
 * data chunk is converted to float samples with it. Exactly one of each is required, fmt first,
 * and chunks with other ids are skipped. Sizes are checked against the RIFF size, and that against
 * the real byte count, before anything inside a chunk is read. The small byte readers do no checks
 * of their own and rely on this.
 */
#include "engine/audio/wav_decoder.h"

#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint32_t kMinRate = 1000;
constexpr uint32_t kMaxRate = 384000;

// Little-endian whatever the machine: the bytes 0x44 0xAC give 0xAC44, which is 44100. The caller
// makes sure that both bytes exist.
uint16_t u16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

uint32_t u32(std::span<const uint8_t> b, size_t at) {
  // Each byte is widened before the shift; otherwise a high top byte would be shifted into the
  // sign bit of an int.
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 | static_cast<uint32_t>(b[at + 2]) << 16 |
         static_cast<uint32_t>(b[at + 3]) << 24;
}

bool hasTag(std::span<const uint8_t> b, size_t at, const char* tag) { return std::memcmp(&b[at], tag, 4) == 0; }

// A chunk id for an error line; bytes of a damaged file may be anything, so keep the line printable.
std::string chunkId(std::span<const uint8_t> b, size_t at) {
  std::string id = "\"";
  for (size_t i = 0; i < 4; ++i) id += b[at + i] >= 0x20 && b[at + i] < 0x7f ? static_cast<char>(b[at + i]) : '?';
  return id + "\"";
}

struct Format {
  uint16_t tag;
  uint16_t channels;
  uint32_t rate;
  uint16_t blockAlign;
  uint16_t bits;
};

bool readFormat(std::span<const uint8_t> chunk, Format& f, std::string& error) {
  // A longer chunk is accepted and the bytes after the first 16 are ignored.
  if (chunk.size() < 16) {
    error = "fmt chunk: " + std::to_string(chunk.size()) + " bytes, at least 16 expected";
    return false;
  }
  f.tag = u16(chunk, 0);
  f.channels = u16(chunk, 2);
  f.rate = u32(chunk, 4);
  const uint32_t byteRate = u32(chunk, 8);
  f.blockAlign = u16(chunk, 12);
  f.bits = u16(chunk, 14);
  if (f.tag != kFormatPcm && f.tag != kFormatFloat) {
    error = "fmt chunk: sample format " + std::to_string(f.tag) + " is not supported (1 = integer PCM, 3 = float)";
    return false;
  }
  if (f.channels != 1 && f.channels != 2) {
    error = "fmt chunk: " + std::to_string(f.channels) + " channels, 1 or 2 expected";
    return false;
  }
  if (f.rate < kMinRate || f.rate > kMaxRate) {
    error = "fmt chunk: sample rate " + std::to_string(f.rate) + " Hz is out of range";
    return false;
  }
  const bool bitsOk = f.tag == kFormatPcm ? f.bits == 8 || f.bits == 16 : f.bits == 32;
  if (!bitsOk) {
    error = "fmt chunk: " + std::to_string(f.bits) + " bits per sample is not supported (" +
            (f.tag == kFormatPcm ? "8 or 16 for integer PCM)" : "32 for float)");
    return false;
  }
  // For 16-bit stereo at 44100 Hz the block must be 2 * 16 / 8 = 4 bytes and the byte rate 176400.
  // Passing this check also means blockAlign is at least 1, so readSamples can divide by it.
  if (f.blockAlign != f.channels * f.bits / 8 || byteRate != f.rate * f.blockAlign) {
    error = "fmt chunk: block size " + std::to_string(f.blockAlign) + " and byte rate " + std::to_string(byteRate) +
            " do not match the channels, rate and sample size";
    return false;
  }
  return true;
}

bool readSamples(std::span<const uint8_t> data, const Format& f, AudioClip& out, std::string& error) {
  if (data.size() % f.blockAlign != 0) {
    error = "data chunk: " + std::to_string(data.size()) + " bytes is not a whole number of " +
            std::to_string(f.blockAlign) + "-byte frames";
    return false;
  }
  const size_t frames = data.size() / f.blockAlign;
  // Checked before the samples are allocated, so an overlong clip costs no memory.
  if (static_cast<double>(frames) / f.rate > AudioClip::kMaxSeconds) {
    error = "data chunk: longer than the " + std::to_string(static_cast<int>(AudioClip::kMaxSeconds)) +
            " seconds a clip may last";
    return false;
  }
  const size_t count = frames * f.channels;
  out.samples.resize(count);
  for (size_t i = 0; i < count; ++i) {
    float s;
    if (f.bits == 8) {
      // 8-bit samples are unsigned with silence at 128: 0 becomes -1, 128 becomes 0 and 255 about
      // 0.992.
      s = (static_cast<float>(data[i]) - 128.0f) / 128.0f;
    } else if (f.bits == 16) {
      // 16-bit samples are signed; dividing by 32768 maps the lowest value to exactly -1 and the
      // highest, 32767, to just below 1.
      s = static_cast<float>(static_cast<int16_t>(u16(data, i * 2))) / 32768.0f;
    } else {
      // Assembling the bits as an integer first keeps the byte order right, and memcpy then
      // reinterprets them without an aliasing or alignment problem.
      const uint32_t raw = u32(data, i * 4);
      std::memcpy(&s, &raw, sizeof s);
      // A mixer must never see NaN or infinity; damaged float data reads as silence there.
      if (!std::isfinite(s)) s = 0;
    }
    out.samples[i] = s;
  }
  out.channels = f.channels;
  out.sampleRate = static_cast<int>(f.rate);
  return true;
}

}  // namespace

bool decodeWav(std::span<const uint8_t> bytes, AudioClip& out, std::string& error) {
  if (bytes.size() < 12) {
    error = "too short for a RIFF/WAVE header (" + std::to_string(bytes.size()) + " bytes)";
    return false;
  }
  if (!hasTag(bytes, 0, "RIFF") || !hasTag(bytes, 8, "WAVE")) {
    error = "not a RIFF/WAVE file";
    return false;
  }
  // The RIFF size leaves out the 8 bytes of tag and size field, so a 44-byte file states 36. The
  // sum is 64-bit because a size near the 32-bit maximum would wrap. Bytes after riffEnd are
  // ignored.
  const uint64_t riffEnd = 8 + static_cast<uint64_t>(u32(bytes, 4));
  if (riffEnd > bytes.size() || riffEnd < 12) {
    error = "RIFF size " + std::to_string(riffEnd - 8) + " does not fit the file's " + std::to_string(bytes.size()) +
            " bytes";
    return false;
  }
  Format format{};
  bool haveFormat = false;
  bool haveData = false;
  uint64_t pos = 12;
  // The pad byte can carry pos one past riffEnd when the last chunk has an odd size and no pad,
  // which ends the loop normally.
  while (pos < riffEnd) {
    const std::string where = " at byte " + std::to_string(pos);
    if (riffEnd - pos < 8) {
      error = "chunk header" + where + " is cut off";
      return false;
    }
    const uint64_t size = u32(bytes, pos + 4);
    const uint64_t body = pos + 8;
    // Compared with what remains instead of adding size to body; the header check above guarantees
    // that body is not beyond riffEnd.
    if (size > riffEnd - body) {
      error = "chunk " + chunkId(bytes, pos) + where + " declares " + std::to_string(size) + " bytes but only " +
              std::to_string(riffEnd - body) + " remain";
      return false;
    }
    const std::span<const uint8_t> chunk = bytes.subspan(body, size);
    if (hasTag(bytes, pos, "fmt ")) {
      if (haveFormat) {
        error = "second fmt chunk" + where;
        return false;
      }
      if (!readFormat(chunk, format, error)) return false;
      haveFormat = true;
    } else if (hasTag(bytes, pos, "data")) {
      // The samples cannot be interpreted without the format, so fmt has to come first.
      if (!haveFormat || haveData) {
        error = std::string(haveData ? "second data chunk" : "data chunk before the fmt chunk") + where;
        return false;
      }
      if (!readSamples(chunk, format, out, error)) return false;
      haveData = true;
    }
    // Chunks are padded to an even size; writers often leave out the pad after the last one.
    pos = body + size + (size & 1);
  }
  if (!haveFormat || !haveData) {
    error = haveFormat ? "no data chunk" : "no fmt chunk";
    return false;
  }
  return true;
}

}  // namespace engine
