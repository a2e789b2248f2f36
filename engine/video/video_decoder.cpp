#include "engine/video/video_decoder.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>

#include "engine/video/theora_library.h"

namespace engine {
namespace {

// How much of the file is handed to the page reader at a time.
constexpr size_t kFeedBytes = 4096;
// Larger pictures than any the game shows are refused before their buffers are made.
constexpr uint32_t kMaxSide = 4096;

// Studio-range BT.601 to RGB in 8.8 fixed point, by table: each term of the conversion for each
// byte value, rounding included in the luma term, and a saturating table for the sums (they
// stay within -300..560 once shifted): per pixel a few reads and additions, no products and no
// comparisons.
struct Conversion {
  int32_t lum[256], rFromCr[256], gFromCb[256], gFromCr[256], bFromCb[256];
  uint8_t saturate[1024];
  static constexpr int kSaturateOffset = 384;

  constexpr Conversion() : lum(), rFromCr(), gFromCb(), gFromCr(), bFromCb(), saturate() {
    for (int i = 0; i < 256; ++i) {
      lum[i] = 298 * (i - 16) + 128;
      rFromCr[i] = 409 * (i - 128);
      gFromCb[i] = -100 * (i - 128);
      gFromCr[i] = -208 * (i - 128);
      bFromCb[i] = 516 * (i - 128);
    }
    for (int v = 0; v < 1024; ++v) saturate[v] = static_cast<uint8_t>(std::clamp(v - kSaturateOffset, 0, 255));
  }
  uint8_t byte(int sum) const { return saturate[(sum >> 8) + kSaturateOffset]; }
};
constexpr Conversion kConversion;

// One row of the picture. `Shift` is the chroma's horizontal subsampling (1: one chroma sample
// per two pixels) and `Phase` whether the row starts on the second pixel of a sample (an odd
// left edge).
template <int Shift, int Phase>
void rowToRgba(const uint8_t* lum, const uint8_t* cb, const uint8_t* cr, int width, uint8_t* dst) {
  const Conversion& k = kConversion;
  for (int x = 0; x < width; ++x) {
    const int c = k.lum[lum[x]];
    const uint8_t u = cb[(x + Phase) >> Shift], v = cr[(x + Phase) >> Shift];
    dst[4 * x] = k.byte(c + k.rFromCr[v]);
    dst[4 * x + 1] = k.byte(c + k.gFromCb[u] + k.gFromCr[v]);
    dst[4 * x + 2] = k.byte(c + k.bFromCb[u]);
    dst[4 * x + 3] = 255;
  }
}

// The whole picture, with the chroma planes sampled at the picture's subsampling (4:2:0 halves
// both directions, 4:2:2 only the width).
void toRgba(const th_ycbcr_buffer planes, const th_info& info, Image& out) {
  const int xShift = info.pixel_fmt == TH_PF_444 ? 0 : 1;
  const int yShift = info.pixel_fmt == TH_PF_420 ? 1 : 0;
  const int w = static_cast<int>(info.pic_width);
  const int h = static_cast<int>(info.pic_height);
  out.width = w;
  out.height = h;
  out.format = Image::Format::Rgba8;
  out.pixels.resize(static_cast<size_t>(w) * h * 4);
  const int px = static_cast<int>(info.pic_x);
  const auto row = xShift == 0 ? &rowToRgba<0, 0> : (px & 1) ? &rowToRgba<1, 1> : &rowToRgba<1, 0>;
  for (int y = 0; y < h; ++y) {
    const int py = static_cast<int>(info.pic_y) + y;
    const ptrdiff_t cy = py >> yShift, cx = px >> xShift;
    const uint8_t* lum = planes[0].data + static_cast<ptrdiff_t>(py) * planes[0].stride + px;
    const uint8_t* cb = planes[1].data + cy * planes[1].stride + cx;
    const uint8_t* cr = planes[2].data + cy * planes[2].stride + cx;
    uint8_t* dst = out.pixels.data() + static_cast<size_t>(y) * w * 4;
    row(lum, cb, cr, w, dst);
  }
}

}  // namespace

struct VideoDecoder::State {
  const TheoraLibrary& th;
  ogg_sync_state sync;
  ogg_stream_state stream;
  bool haveStream = false;
  th_info info;
  th_comment comment;
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
  size_t fed = 0;
  // The packet `nextPacket` gives next without reading: the first frame, met while reading the
  // headers. Its data stays valid until the stream takes in another page.
  ogg_packet packet;
  bool pending = false;
  // The frame the decoder holds (−1 before the first).
  int position = -1;

  explicit State(const TheoraLibrary& library) : th(library) {
    ogg_sync_init(&sync);
    th.infoInit(&info);
    th.commentInit(&comment);
  }
  ~State() {
    if (decoder) th.decodeFree(decoder);
    if (setup) th.setupFree(setup);
    th.commentClear(&comment);
    th.infoClear(&info);
    if (haveStream) ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
  }
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  bool feed(std::span<const uint8_t> bytes) {
    if (fed >= bytes.size()) return false;
    const size_t n = std::min(kFeedBytes, bytes.size() - fed);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(n));
    if (!buffer) return false;
    std::memcpy(buffer, bytes.data() + fed, n);
    ogg_sync_wrote(&sync, static_cast<long>(n));
    fed += n;
    return true;
  }

  // The next whole page; bytes that are not part of a page are skipped.
  bool nextPage(std::span<const uint8_t> bytes, ogg_page& page) {
    for (;;) {
      const int got = ogg_sync_pageout(&sync, &page);
      if (got == 1) return true;
      if (got < 0) continue;
      if (!feed(bytes)) return false;
    }
  }
};

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::open(std::span<const uint8_t> bytes, std::string& error) {
  bytes_ = bytes;
  format_ = {};
  state_.reset();
  const TheoraLibrary* library = TheoraLibrary::get(error);
  if (!library) return false;
  state_ = std::make_unique<State>(*library);
  State& s = *state_;

  // The streams' first pages come before any other; the Theora one is whichever first packet
  // reads as a Theora header.
  ogg_page page;
  bool anyPage = false;
  while (!s.haveStream) {
    if (!s.nextPage(bytes_, page) || !ogg_page_bos(&page)) {
      error = anyPage ? "the Ogg file holds no Theora video stream" : "not an Ogg file";
      return false;
    }
    anyPage = true;
    ogg_stream_init(&s.stream, ogg_page_serialno(&page));
    ogg_stream_pagein(&s.stream, &page);
    if (ogg_stream_packetout(&s.stream, &s.packet) == 1 &&
        s.th.decodeHeaderin(&s.info, &s.comment, &s.setup, &s.packet) > 0) {
      s.haveStream = true;
    } else {
      ogg_stream_clear(&s.stream);
      s.th.infoClear(&s.info);
      s.th.infoInit(&s.info);
    }
  }

  // The remaining headers; the first packet that is not one is the first frame.
  for (;;) {
    if (!nextPacket()) {
      error = s.setup ? "the video has no frames" : "the file ends inside the Theora headers";
      return false;
    }
    const int read = s.th.decodeHeaderin(&s.info, &s.comment, &s.setup, &s.packet);
    if (read == 0) break;
    if (read < 0) {
      error = "the Theora headers are damaged";
      return false;
    }
  }
  s.pending = true;

  const th_info& info = s.info;
  if (info.pixel_fmt != TH_PF_420 && info.pixel_fmt != TH_PF_422 && info.pixel_fmt != TH_PF_444) {
    error = "unsupported Theora pixel format";
    return false;
  }
  if (info.pic_width == 0 || info.pic_height == 0) {
    error = "the picture is empty";
    return false;
  }
  if (info.frame_width > kMaxSide || info.frame_height > kMaxSide) {
    error = "a frame of " + std::to_string(info.frame_width) + " x " + std::to_string(info.frame_height) +
            " pixels is too large";
    return false;
  }
  if (info.fps_numerator == 0 || info.fps_denominator == 0) {
    error = "the video has no frame rate";
    return false;
  }
  s.decoder = s.th.decodeAlloc(&info, s.setup);
  if (!s.decoder) {
    error = "the Theora decoder does not accept the headers";
    return false;
  }
  format_.width = static_cast<int>(info.pic_width);
  format_.height = static_cast<int>(info.pic_height);
  format_.frameRate = static_cast<double>(info.fps_numerator) / info.fps_denominator;
  return true;
}

bool VideoDecoder::nextPacket() {
  State& s = *state_;
  if (s.pending) {
    s.pending = false;
    return true;
  }
  ogg_page page;
  for (;;) {
    // A hole (a lost page) reads as -1: the packets after it still follow.
    if (ogg_stream_packetout(&s.stream, &s.packet) == 1) return true;
    if (!s.nextPage(bytes_, page)) return false;
    if (ogg_page_serialno(&page) == s.stream.serialno) ogg_stream_pagein(&s.stream, &page);
  }
}

int VideoDecoder::countRemainingFrames() {
  if (!state_ || !state_->decoder) return 0;
  int count = 0;
  while (nextPacket()) ++count;
  state_->position += count;
  return count;
}

bool VideoDecoder::rewind(std::string& error) {
  const std::span<const uint8_t> bytes = bytes_;
  return open(bytes, error);
}

bool VideoDecoder::decode(int index, Image& out, std::string& error) {
  if (!state_ || !state_->decoder) {
    error = "the video is not open";
    return false;
  }
  if (index < 0) {
    error = "frame " + std::to_string(index) + " does not exist";
    return false;
  }
  // Frames after the first depend on the ones before them, so going back starts again.
  if (index < state_->position && !rewind(error)) return false;
  State& s = *state_;
  while (s.position < index) {
    if (!nextPacket()) {
      error = "the video ends before frame " + std::to_string(index);
      return false;
    }
    ogg_int64_t granule = 0;
    const int result = s.th.decodePacketin(s.decoder, &s.packet, &granule);
    ++s.position;
    if (result < 0) {
      error = "frame " + std::to_string(s.position) + " does not decode";
      return false;
    }
  }
  th_ycbcr_buffer planes;
  if (s.th.decodeYcbcrOut(s.decoder, planes) != 0) {
    error = "frame " + std::to_string(index) + " has no picture";
    return false;
  }
  toRgba(planes, s.info, out);
  return true;
}

}  // namespace engine
