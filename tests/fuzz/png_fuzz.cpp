// The PNG decoder on any bytes: it never crashes, and a picture it returns has its pixels.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/render/png_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const std::shared_ptr<engine::Image> image = engine::decodePng(data, size, error);
  if (image && image->pixels.size() != static_cast<size_t>(image->width) * image->height * 4) std::abort();
  return 0;
}
