#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "game/core/event_handler.h"
#include "game/flow/save_load_manager.h"
#include "game/flow/transition_manager.h"
#include "../tests/support/code_scenes.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The persistent scene with the transition manager (fades of no duration, so each takes the one
// frame that sees it done) and, when asked, the save manager; two story scenes of a few objects
// built by code, so no scene file is read.
struct TransitionBench {
  engine::log::Capture quiet;
  test::CodeScenes scenes;
  std::unique_ptr<engine::Engine> engine;
  TransitionManager* transitions = nullptr;

  explicit TransitionBench(bool withSave) {
    EventHandler::Reset();
    scenes.add("P", [this, withSave](engine::Scene& s) {
      auto* overlay = s.createObject("Fade")->addComponent<engine::ui::CanvasGroup>();
      overlay->setAlpha(0);
      transitions = s.createObject("TransitionManager")->addComponent<TransitionManager>();
      transitions->fadeCanvasGroup = overlay;
      transitions->fadeDuration = 0;
      if (withSave) s.createObject("SaveLoadManager")->addComponent<SaveLoadManager>();
    });
    for (const char* name : {"A", "B"})
      scenes.add(name, [](engine::Scene& s) {
        for (int i = 0; i < 20; ++i) s.createObject("Prop");
      });
    engine::EngineSettings settings = test::settingsWithScenes({"P", "A", "B"});
    settings.dataFolder = std::filesystem::temp_directory_path() / "adventure_transition_bench";
    engine = std::make_unique<engine::Engine>(settings, scenes);
    engine->launch();
    engine->loadScene("A");
    engine->step(kFrame);
    engine->step(kFrame);
    EventHandler::CallGameStateChangeEvent(GameState::GamePlay);
  }
  ~TransitionBench() { EventHandler::Reset(); }

  // One whole transition, from the call to the frame in which its fade-in ends; returns frames.
  int go(const char* from, const char* to) {
    transitions->Transition(from, to);
    int frames = 0;
    while (engine->scheduler().count() > 0) {
      engine->step(kFrame);
      ++frames;
    }
    return frames;
  }
};

// A transition's own work: the frames from the call to the end of the fade-in, with fades of no
// duration and scenes built by code. The time per iteration is one transition: the whole of those
// frame steps, so it also holds the engine's own per-frame work (and, with the save, its fsyncs).
void TransitionOwnWork(benchmark::State& state) {
  TransitionBench b(state.range(0) != 0);
  int frames = 0;
  bool there = false;
  for (auto _ : state) {
    frames = there ? b.go("B", "A") : b.go("A", "B");
    there = !there;
  }
  state.counters["frames"] = frames;
  state.SetLabel(state.range(0) ? "with the save" : "without a save manager");
}
BENCHMARK(TransitionOwnWork)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
