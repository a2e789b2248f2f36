#pragma once

#include <string>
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

/// Records the calls tweens make, through the delegates it hands out: named lines (with the frame
/// they ran in, when `clock` is set) and a plain count.
struct CallLog {
  explicit CallLog(const engine::Clock* frames = nullptr) : clock(frames) {}

  const engine::Clock* clock;
  std::vector<std::string> lines;
  int count = 0;

  void note(const char* what) {
    lines.push_back(clock ? std::string(what) + "@" + std::to_string(clock->frameCount()) : std::string(what));
  }
  void bump() { ++count; }
  /// A call that records `what`.
  engine::Callback line(const char* what) { return engine::Callback::bind<&CallLog::note>(this, what); }
  /// A call that counts.
  engine::Callback counter() { return engine::Callback::bind<&CallLog::bump>(this); }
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
