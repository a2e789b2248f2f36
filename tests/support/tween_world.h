#pragma once

#include <vector>

#include "engine/engine.h"
#include "support/code_scenes.h"

namespace test {

/// A component with values that only a getter and a setter reach, the way presentation
/// components expose their colour, alpha or volume for tweening.
class Tinted : public engine::Component {
 public:
  engine::Color color() const { return color_; }
  void setColor(engine::Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void setAlpha(float a) { color_.a = a; }
  void setVolume(float v) { volume = v; }

  float volume = 0;

 private:
  engine::Color color_;
};

/// An engine with one scene and one object to tween, stepped in frames of 0.1 s.
struct TweenWorld {
  static constexpr double kFrame = 0.1;

  CodeScenes scenes;
  engine::Engine engine{settingsWithScenes({}), scenes};
  engine::Scene& scene = engine.createScene("T");
  engine::GameObject* object = scene.createObject("O");
  engine::TweenManager& tweens = engine.tweens();

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }
  float x() const { return object->transform().localPosition().x; }
  void setX(float v) { object->transform().setLocalPosition({v, 0, 0}); }
};

}  // namespace test
