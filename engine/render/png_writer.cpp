/*
 * Encodes an image to PNG bytes in memory, then writes those bytes out in one go. Because encoding
 * finishes first, an image that cannot be encoded leaves an existing file untouched.
 */
#include "engine/render/png_writer.h"

#include <fstream>

#include <png.h>

namespace engine {

bool encodePng(const Image& image, std::vector<uint8_t>& out, std::string& error) {
  const size_t expected = static_cast<size_t>(image.width) * image.height * image.bytesPerPixel();
  // The pixel count must match exactly, because libpng gets only a pointer and reads as many rows
  // as the header fields promise.
  if (image.width <= 0 || image.height <= 0 || image.pixels.size() != expected) {
    error = "the image is empty or its pixels do not match its size";
    return false;
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = image.format == Image::Format::Rgba8 ? PNG_FORMAT_RGBA : PNG_FORMAT_GRAY;
  // First call measures, second writes.
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr)) {
    error = std::string("cannot encode PNG (") + png.message + ")";
    return false;
  }
  out.resize(size);
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
    error = std::string("cannot encode PNG (") + png.message + ")";
    return false;
  }
  // The second call sets the size to the bytes it really wrote, so the buffer is trimmed to that.
  out.resize(size);
  return true;
}

bool writePng(const Image& image, const std::filesystem::path& file, std::string& error) {
  std::vector<uint8_t> bytes;
  std::string problem;
  if (!encodePng(image, bytes, problem)) {
    error = file.string() + ": " + problem;
    return false;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so the test below also catches a write that fails at
  // the very end, as well as a failed open.
  out.close();
  if (!out) {
    error = file.string() + ": cannot write the file";
    return false;
  }
  return true;
}

}  // namespace engine
