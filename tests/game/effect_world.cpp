/*
 * Builds a one-scene engine for effect tests and drives it with made-up pointer input in
 * fixed-length frames. Call launch first: scene and canvas stay null until its builder has run.
 */
#include "tests/game/effect_world.h"

#include "engine/engine.h"

namespace test {

EffectWorld::EffectWorld() : engine(std::make_unique<engine::Engine>(settings(), scenes, &resources)) {}

// The header only forward-declares engine::Engine, and unique_ptr needs the complete type to
// delete it.
EffectWorld::~EffectWorld() = default;

void EffectWorld::launch(const std::function<void(engine::Scene&, engine::GameObject& canvas)>& content) {
  scenes.add("FX", [&](engine::Scene& s) {
    scene = &s;
    engine::GameObject* sound = s.createObject("Sound");
    sound->addComponent<engine::AudioSource>()->playOnAwake = false;
    sound->addComponent<SoundManager>();
    s.createObject("Events")->addComponent<engine::ui::EventSystem>();
    canvas = s.createObject("Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    content(s, *canvas);
  });
  ASSERT_TRUE(engine->launch());
}

void EffectWorld::frames(int n) {
  for (int i = 0; i < n; ++i) engine->step(kFrame);
}

void EffectWorld::pointer(float x, float y) {
  engine->input().movePointer({x, y});
  frames(1);
}

void EffectWorld::click(float x, float y) {
  engine->input().movePointer({x, y});
  // Both edges come before the single step, so that one frame covers the whole click.
  engine->input().buttonDown();
  engine->input().buttonUp();
  frames(1);
}

std::vector<std::string> EffectWorld::sounds() {
  std::vector<std::string> clips;
  // The reference cast throws std::bad_cast if the engine holds another kind of audio device.
  for (const auto& p : dynamic_cast<engine::RecordingAudioDevice&>(engine->audio()).played()) clips.push_back(p.clip);
  return clips;
}

}  // namespace test
