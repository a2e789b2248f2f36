#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "allocation_counter.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/render/screen_centre.h"
#include "engine/scene/game_config_loader.h"
#include "game/game_content.h"
#include "game/localization/localization_sys.h"

namespace {

// A whole headless frame of the play fixture, in process, built the way the runner builds it:
// a new game is started from the menu and the room has settled (the target is 2 us and no
// allocation). The pointer rests over the room, so every frame routes it and draws the scene and
// the interface.
void PlayFixtureFrame(benchmark::State& state) {
  engine::log::Capture quiet;
  const std::filesystem::path content = PLAY_CONTENT;
  engine::GameConfig game;
  std::string error;
  if (!engine::loadGameConfig(content, game, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  GameContent wired(content, game);
  Lexora::LocalizationSys::Connect(&wired.resources(), "en");
  {
    engine::EngineSettings settings;
    settings.game = game;
    settings.dataFolder = std::filesystem::path(BENCH_WORK_DIR) / "play_frame_data";
    std::filesystem::remove_all(settings.dataFolder);
    engine::Engine engine(std::move(settings), wired.loader(), &wired.resources());
    engine.setScreenSize(game.referenceResolution);
    if (!engine.launch()) {
      state.SkipWithError("the play fixture does not launch");
      return;
    }
    engine::HeadlessPlatform platform(engine);
    for (int i = 0; i < 2; ++i) platform.frame();
    const engine::GameObject* newGame = engine.findObject("Menu/Canvas/NewGame");
    const std::optional<engine::Vec2> at = newGame ? engine::screenCentreOf(*newGame) : std::nullopt;
    if (!at) {
      state.SkipWithError("the menu has no new-game button");
      return;
    }
    platform.movePointer(*at);
    platform.buttonDown();
    platform.frame();
    platform.buttonUp();
    platform.frame();
    for (int i = 0; i < 600 && !(engine.activeScene() && engine.activeScene()->name() == "Room"); ++i) platform.frame();
    for (int i = 0; i < 120; ++i) platform.frame();
    if (!engine.activeScene() || engine.activeScene()->name() != "Room") {
      state.SkipWithError("the new game did not reach the room");
      return;
    }
    size_t allocations = 0;
    for (auto _ : state) {
      const size_t before = bench::allocations();
      platform.frame();
      allocations += bench::allocations() - before;
    }
    state.counters["per_frame"] =
        benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["quads"] = static_cast<double>(engine.drawList().quads.size());
    state.counters["scenes"] = static_cast<double>(engine.loadedScenes().size());
  }
  Lexora::LocalizationSys::Reset();
}
BENCHMARK(PlayFixtureFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
