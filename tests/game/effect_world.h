#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/base/log.h"
#include "engine/engine_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/sound_manager.h"
#include "support/code_scenes.h"

namespace engine {
class Engine;
}

namespace test {

/// One scene "FX" built by the test before launch (so fields are set before anything wakes),
/// with a canvas of 200 x 100 reference pixels (the screen's size), an event system and the
/// sound manager over the game's sounds. Frames last 1/60 s; log lines are kept, not printed.
struct EffectWorld {
  static constexpr double kFrame = 1.0 / 60;

  engine::log::Capture log;
  engine::Resources resources{CONTENT_DIR};
  CodeScenes scenes;
  std::unique_ptr<engine::Engine> engine;
  engine::Scene* scene = nullptr;
  engine::GameObject* canvas = nullptr;

  EffectWorld();
  ~EffectWorld();

  static engine::EngineSettings settings() {
    engine::EngineSettings s = settingsWithScenes({"FX"});
    s.game.referenceResolution = {200, 100};
    return s;
  }

  /// Builds the scene with `content` (called with the scene and the canvas) and launches it.
  void launch(const std::function<void(engine::Scene&, engine::GameObject& canvas)>& content);

  /// A rectangle with an image under `parent`, centred `anchored` pixels off the parent's centre.
  static engine::GameObject* box(engine::Scene& s, const std::string& name, engine::GameObject* parent,
                                 engine::Vec2 anchored = {}, engine::Vec2 size = {40, 20}) {
    engine::GameObject* o = s.createObject(name, parent);
    auto* rect = o->addComponent<engine::ui::RectTransform>();
    rect->setSize(size);
    rect->setAnchoredPosition(anchored);
    o->addComponent<engine::ui::Image>();
    return o;
  }
  /// A scene object with a picture renderer.
  static engine::GameObject* sprite(engine::Scene& s, const std::string& name, engine::Vec3 position = {}) {
    engine::GameObject* o = s.createObject(name);
    o->transform().setLocalPosition(position);
    o->addComponent<engine::SpriteRenderer>();
    return o;
  }

  void frames(int n);
  /// Runs the frames that make up `seconds` (rounded to whole frames).
  void run(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }
  /// Moves the pointer to screen pixel (x, y) (origin top left) and runs a frame.
  void pointer(float x, float y);
  /// A press and release at (x, y) in one frame: a click.
  void click(float x, float y);

  /// The clips started so far, in order.
  std::vector<std::string> sounds();
  /// How many log lines contain `text`.
  int logCount(std::string_view text) const {
    int n = 0;
    for (const auto& line : log.lines())
      if (line.text.find(text) != std::string::npos) ++n;
    return n;
  }
};

}  // namespace test
