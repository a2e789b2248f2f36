#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/reflect/engine_components.h"
#include "engine/reflect/registry.h"
#include "game/audio/sound_manager.h"
#include "game/game_components.h"
#include "support/code_scenes.h"

namespace test {

/// Scene "P" with the object "Sound" carrying a looping output at volume 0.5 (not playing on
/// its own) and a `SoundManager`, over the resources of `content` (the game's by default).
/// Frames last 0.1 s of real time; log lines are kept, not printed.
struct SoundWorld {
  static constexpr double kFrame = 0.1;

  engine::log::Capture quiet;  // keeps the manager's lines off the test output
  engine::Registry registry;
  engine::Resources resources;
  CodeScenes scenes;
  std::unique_ptr<engine::Engine> engine;
  engine::AudioSource* output = nullptr;
  SoundManager* manager = nullptr;

  explicit SoundWorld(const std::filesystem::path& content = CONTENT_DIR) : resources(content, &registry) {
    engine::registerEngineComponents(registry);
    registerGameComponents(registry);
    scenes.add("P", [this](engine::Scene& s) {
      engine::GameObject* sound = s.createObject("Sound");
      output = sound->addComponent<engine::AudioSource>();
      output->playOnAwake = false;
      output->loop = true;
      output->setVolume(0.5f);
      manager = sound->addComponent<SoundManager>();
    });
    engine = std::make_unique<engine::Engine>(settingsWithScenes({"P"}), scenes, &resources);
    EXPECT_TRUE(engine->launch());
  }

  engine::RecordingAudioDevice& device() { return dynamic_cast<engine::RecordingAudioDevice&>(engine->audio()); }
  const std::vector<engine::RecordingAudioDevice::Played>& played() { return device().played(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step(kFrame);
  }
  /// What sounds now, as clip names, one-shots marked with a '*'.
  std::vector<std::string> sounding() {
    std::vector<std::string> names;
    for (const auto* p : device().sounding()) names.push_back(p->clip + (p->oneShot ? "*" : ""));
    return names;
  }
};

}  // namespace test
