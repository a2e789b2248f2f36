/*
 * Decodes an Ogg Vorbis file held in memory by giving vorbisfile callbacks that read, seek and
 * tell within the byte span. decodeVorbis opens the stream, takes channels and rate from it, then
 * pulls blocks of float samples and interleaves them into the clip until the stream ends. Samples
 * are written as they are decoded, while channels and sampleRate are set only on success, so a
 * failure can leave out partly filled.
 */
#include "engine/audio/vorbis_decoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

// The file's bytes as the stream vorbisfile reads through its callbacks.
struct Memory {
  std::span<const uint8_t> bytes;
  // Never greater than bytes.size(), which keeps the subtraction in readMemory from wrapping.
  size_t pos = 0;
};

size_t readMemory(void* into, size_t size, size_t count, void* source) {
  auto& m = *static_cast<Memory*>(source);
  if (size == 0) return 0;
  // Only whole items are copied, as with fread: with 10 bytes left and items of 4, two items are
  // read and pos moves by 8.
  const size_t items = std::min(count, (m.bytes.size() - m.pos) / size);
  std::memcpy(into, m.bytes.data() + m.pos, items * size);
  m.pos += items * size;
  return items;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
  auto& m = *static_cast<Memory*>(source);
  const ogg_int64_t base = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m.pos)
                                                : static_cast<ogg_int64_t>(m.bytes.size());
  const ogg_int64_t target = base + offset;
  // The position just past the last byte is allowed, since seeking to the end and asking for the
  // position is how the length is found.
  if (target < 0 || target > static_cast<ogg_int64_t>(m.bytes.size())) return -1;
  m.pos = static_cast<size_t>(target);
  return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<Memory*>(source)->pos); }

std::string openProblem(int code) {
  switch (code) {
    case OV_ENOTVORBIS:
      return "not Ogg Vorbis data";
    case OV_EVERSION:
      return "unsupported Vorbis version";
    case OV_EBADHEADER:
      return "damaged Vorbis header";
    default:
      return "cannot read the Ogg stream (error " + std::to_string(code) + ")";
  }
}

// Closes the decoder however the decode ends.
struct File {
  OggVorbis_File vf;
  bool open = false;
  ~File() {
    if (open) ov_clear(&vf);
  }
};

}  // namespace

bool decodeVorbis(std::span<const uint8_t> bytes, AudioClip& out, std::string& error) {
  Memory memory{bytes};
  // The null entry is the close callback: the bytes belong to the caller, so there is nothing to
  // close.
  const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
  // Declared after memory so that it is destroyed first, while the source that the decoder points
  // to still exists.
  File file;
  const int opened = ov_open_callbacks(&memory, &file.vf, nullptr, 0, callbacks);
  if (opened != 0) {
    error = openProblem(opened);
    return false;
  }
  file.open = true;
  const vorbis_info* info = ov_info(&file.vf, -1);
  if (!info || (info->channels != 1 && info->channels != 2)) {
    error = std::to_string(info ? info->channels : 0) + " channels, 1 or 2 expected";
    return false;
  }
  const int channels = info->channels;
  const long rate = info->rate;
  if (rate <= 0) {
    error = "sample rate " + std::to_string(rate) + " Hz is out of range";
    return false;
  }
  // At 44100 Hz this is 600 * 44100 = 26460000 frames.
  const auto maxFrames = static_cast<size_t>(AudioClip::kMaxSeconds * static_cast<double>(rate));
  out.samples.clear();
  const ogg_int64_t declared = ov_pcm_total(&file.vf, -1);
  // The declared total only serves to reserve space. A missing or excessive one is ignored, and
  // the loop below applies the limit to the frames really decoded.
  if (declared > 0 && static_cast<uint64_t>(declared) <= maxFrames)
    out.samples.reserve(static_cast<size_t>(declared) * channels);
  for (;;) {
    float** pcm = nullptr;
    int link = 0;
    const long frames = ov_read_float(&file.vf, &pcm, 4096, &link);
    if (frames == 0) break;
    if (frames < 0) {
      error = "damaged audio data after " + std::to_string(out.samples.size() / channels) + " frames";
      return false;
    }
    const vorbis_info* linkInfo = ov_info(&file.vf, link);
    // A clip has one channel count and one rate for all its samples, so a chained stream that
    // differs cannot be appended.
    if (!linkInfo || linkInfo->channels != channels || linkInfo->rate != rate) {
      error = "chained stream " + std::to_string(link) + " changes the channels or the sample rate";
      return false;
    }
    if (out.samples.size() / channels + static_cast<size_t>(frames) > maxFrames) {
      error =
          "longer than the " + std::to_string(static_cast<int>(AudioClip::kMaxSeconds)) + " seconds a clip may last";
      return false;
    }
    // vorbisfile returns one array per channel, in buffers it reuses on the next read; copying
    // frame by frame gives the left, right, left, right order of a stereo clip.
    for (long f = 0; f < frames; ++f)
      for (int c = 0; c < channels; ++c) out.samples.push_back(pcm[c][f]);
  }
  out.channels = channels;
  out.sampleRate = static_cast<int>(rate);
  return true;
}

}  // namespace engine
