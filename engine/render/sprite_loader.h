#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/sprite.h"

namespace engine {

class Resources;

/// Loads the picture FILE.png as a sprite covering the whole image, pivot at the centre and
/// `defaultPixelsPerUnit`. An optional FILE.sprite.json overrides either:
/// `{"pivot": [0.5, 0], "pixelsPerUnit": 50}`. On failure (missing, corrupt, a bad override
/// file) returns null and sets `error` to one line naming the file.
std::shared_ptr<const Sprite> loadSprite(const std::filesystem::path& fileWithoutExtension, float defaultPixelsPerUnit,
                                         std::string& error);

/// Lets `resources` load sprites from .png files, with its pixels per unit as the default.
void addSpriteLoader(Resources& resources);

}  // namespace engine
