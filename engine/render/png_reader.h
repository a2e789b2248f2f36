#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace engine {

/// Decodes PNG bytes (any colour type and depth) into an RGBA8 image with straight alpha. On
/// failure returns null and sets `error` to what is wrong with the data.
std::shared_ptr<Image> decodePng(const void* data, size_t size, std::string& error);

/// Reads and decodes a PNG file; on failure returns null and sets `error` to one line naming
/// the file as `label` (its path when no label is given).
std::shared_ptr<Image> readPng(const std::filesystem::path& file, std::string& error, std::string_view label = {});

}  // namespace engine
