// The Ogg Theora video decoder on any bytes: opening, counting the frames and decoding the first
// and the last never crash.

#include <cstdint>
#include <span>
#include <string>

#include "engine/render/image.h"
#include "engine/video/video_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::VideoDecoder decoder;
  std::string error;
  if (!decoder.open(std::span<const uint8_t>(data, size), error)) return 0;
  const int frames = decoder.countRemainingFrames();
  engine::Image picture;
  decoder.decode(0, picture, error);
  if (frames > 1) decoder.decode(frames - 1, picture, error);
  return 0;
}
