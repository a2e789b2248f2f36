#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "allocation_counter.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_decoder.h"
#include "engine/video/video_player.h"
#include "../tests/support/code_scenes.h"

namespace {

// The opening enlarged to 1280 x 720 (a phone's resolution) by tools/make_video: one frame of it
// is what the opening scene decodes and shows in a frame step while the video plays.
std::shared_ptr<engine::VideoClip> largeOpening() {
  const std::filesystem::path file =
      std::filesystem::path(CONTENT_DIR).parent_path() / "tests" / "fixtures" / "scenes" / "opening_1280x720.ogv";
  auto clip = std::make_shared<engine::VideoClip>();
  std::string error;
  if (!engine::readVideoFile(file, *clip, error)) return nullptr;
  return clip;
}

void reportPerFrame(benchmark::State& state) {
  state.counters["per_frame"] =
      benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The decoder alone: the next frame of the clip into an RGBA picture, frame after frame (after
// the last it starts again from the first, as a looping player does).
void OpeningDecode1280x720(benchmark::State& state) {
  std::shared_ptr<engine::VideoClip> clip = largeOpening();
  engine::VideoDecoder decoder;
  std::string error;
  if (!clip || !decoder.open(clip->data, error)) {
    state.SkipWithError("the 1280 x 720 opening does not open; run build/tools/make_video");
    return;
  }
  engine::Image picture;
  int frame = 0;
  for (auto _ : state) {
    if (!decoder.decode(frame, picture, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    benchmark::DoNotOptimize(picture.pixels.data());
    frame = (frame + 1) % clip->frameCount;
  }
  reportPerFrame(state);
}
BENCHMARK(OpeningDecode1280x720)->Unit(benchmark::kMillisecond);

// The whole frame step of the opening scene while the video plays: the player moves to the next
// frame (steps of one video frame), decodes it into the holder's picture, and the frame's draw
// list is built with it. The target for both is 4 ms on one core.
void OpeningFrameStep1280x720(benchmark::State& state) {
  std::shared_ptr<engine::VideoClip> clip = largeOpening();
  if (!clip) {
    state.SkipWithError("the 1280 x 720 opening does not open; run build/tools/make_video");
    return;
  }
  test::CodeScenes scenes;
  engine::Engine engine{test::settingsWithScenes({}), scenes};
  engine.setScreenSize({1280, 720});
  engine::Scene& scene = engine.createScene("Opening");
  scene.createObject("Camera")->addComponent<engine::Camera>();
  engine::GameObject* holder = scene.createObject("VideoHolder");
  holder->setActive(false);
  holder->addComponent<engine::SpriteRenderer>();
  auto* player = holder->addComponent<engine::VideoPlayer>();
  player->clip = clip;
  player->loop = true;
  player->target = holder;
  holder->setActive(true);
  const double step = 1.0 / clip->frameRate;
  engine.step(step);
  engine.step(step);
  size_t allocations = 0;
  for (auto _ : state) {
    const size_t before = bench::allocations();
    engine.step(step);
    allocations += bench::allocations() - before;
    benchmark::DoNotOptimize(engine.drawList().quads.data());
  }
  reportPerFrame(state);
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(OpeningFrameStep1280x720)->Unit(benchmark::kMillisecond);

}  // namespace
