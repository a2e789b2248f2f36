#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace engine {

/// Encodes an image as PNG bytes (RGBA8 as RGBA, Alpha8 as grey); false with `error` set when
/// the image is empty or does not hold width × height pixels.
bool encodePng(const Image& image, std::vector<uint8_t>& out, std::string& error);

/// Writes an image as a PNG file (screenshots); false with one error line naming the file.
bool writePng(const Image& image, const std::filesystem::path& file, std::string& error);

}  // namespace engine
