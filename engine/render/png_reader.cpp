#include "engine/render/png_reader.h"

#include <cstdint>
#include <vector>

#include <png.h>

#include "engine/assets/file_bytes.h"
#include "engine/platform/content_files.h"

namespace engine {
namespace {

// Pictures larger than this on either side, or in all, are refused before anything is
// allocated: a corrupt or hostile header must not make us reserve gigabytes.
constexpr png_uint_32 kMaxSide = 16384;
constexpr uint64_t kMaxPixels = 64u << 20;

}  // namespace

std::shared_ptr<Image> decodePng(const void* data, size_t size, std::string& error) {
  // The simplified API keeps libpng's longjmp error handling inside libpng.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, data, size)) {
    error = std::string("not a readable PNG (") + png.message + ")";
    return nullptr;
  }
  if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide ||
      static_cast<uint64_t>(png.width) * png.height > kMaxPixels) {
    png_image_free(&png);
    error = "PNG size " + std::to_string(png.width) + "x" + std::to_string(png.height) + " is out of range";
    return nullptr;
  }
  png.format = PNG_FORMAT_RGBA;
  auto image = std::make_shared<Image>();
  image->width = static_cast<int>(png.width);
  image->height = static_cast<int>(png.height);
  image->format = Image::Format::Rgba8;
  image->pixels.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr)) {
    error = std::string("corrupt PNG data (") + png.message + ")";
    png_image_free(&png);
    return nullptr;
  }
  return image;
}

std::shared_ptr<Image> readPng(const std::filesystem::path& file, std::string& error, std::string_view label) {
  const std::string name = label.empty() ? file.string() : std::string(label);
  std::vector<uint8_t> bytes;
  std::string problem;
  if (!contentFiles().read(file, kMaxContentFileBytes, bytes, problem)) {
    error = name + ": " + problem;
    return nullptr;
  }
  std::shared_ptr<Image> image = decodePng(bytes.data(), bytes.size(), problem);
  if (!image) error = name + ": " + problem;
  return image;
}

}  // namespace engine
