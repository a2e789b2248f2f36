#pragma once

#include <string>
#include <vector>

#include "engine/base/vec.h"

namespace engine {

class Engine;

/// The application's settings from content/game.json.
struct GameConfig {
  /// The settings the engine was started with, for code that reaches them without including the
  /// engine.
  static const GameConfig& of(const Engine& engine);

  /// Application name; it names the private data folder.
  std::string name;
  /// Scene names in order; each is the file scenes/NAME.scene.json. The first is persistent.
  std::vector<std::string> scenes;
  /// The user-interface reference resolution in pixels.
  Vec2 referenceResolution{1920, 1080};
  /// Default pixels per world unit of pictures.
  float pixelsPerUnit = 100;
  /// Default font, relative to the content folder.
  std::string font;
  /// The resource folder, relative to the content folder: a content folder that only adds
  /// scenes (the sandbox) shares another's resources by naming them ("../Resources").
  std::string resources = "Resources";
};

}  // namespace engine
