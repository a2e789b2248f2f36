#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "game/dialog/dialog_system.h"
#include "game/localization/localization_sys.h"
#include "game/localization/localization_table.h"
#include "localization_bench_content.h"
#include "../tests/support/code_scenes.h"

namespace {

// One typed character of a dialog line: a frame step in which the reader's routine appends the
// next character, and the label lays out the longer text (target: at most 5 us). With argument 0
// the label is read as a layout after the step, the character's own cost; with 1 it sits on a
// canvas, so the frame also draws every glyph of the line. Each frame lasts one typing step
// (0.05 s); a finished line is shown again outside the timing.
void DialogTypedCharacter(benchmark::State& state) {
  const bool drawn = state.range(0) == 1;
  engine::Resources resources{bench::fullTableContent()};
  Lexora::AddLocalizationTableLoader(resources);
  Lexora::LocalizationSys::Connect(&resources, "zh-Hans");
  test::CodeScenes scenes;
  engine::Engine engine(test::settingsWithScenes({}), scenes, &resources);
  engine.setScreenSize({1920, 1080});
  engine::Scene& scene = engine.createScene("Bench");
  engine::GameObject* canvas = scene.createObject("Canvas");
  if (drawn) canvas->addComponent<engine::ui::Canvas>();
  engine::GameObject* text = scene.createObject("Text", canvas);
  text->addComponent<engine::ui::RectTransform>()->setSize({900, 200});
  auto* label = text->addComponent<engine::ui::TextLabel>();
  label->setFontSize(28);
  label->setFont(engine::Font::load(std::filesystem::path(CONTENT_DIR) / "fonts/NotoSansSC-Subset.otf"));
  label->setRectSize({900, 200});
  engine::GameObject* readerObject = scene.createObject("Reader");
  readerObject->setActive(false);
  auto* reader = readerObject->addComponent<DialogSystem>();
  reader->textLabel = label;
  reader->textFile = std::make_shared<engine::TextAsset>("line", "s400001");
  readerObject->setActive(true);   // the first showing is untyped
  readerObject->setActive(false);  // every later one types
  readerObject->setActive(true);
  engine.step(0.05);
  uint64_t typed = 0;
  for (auto _ : state) {
    const size_t before = label->text().size();
    engine.step(0.05);
    if (!drawn) benchmark::DoNotOptimize(label->layout().quads().data());
    typed += label->text().size() != before;
    if (reader->index == 0) continue;  // still typing the line
    state.PauseTiming();
    readerObject->setActive(false);
    readerObject->setActive(true);
    engine.step(0.05);
    state.ResumeTiming();
  }
  state.counters["typed_per_frame"] = static_cast<double>(typed) / static_cast<double>(state.iterations());
  Lexora::LocalizationSys::Reset();
}
BENCHMARK(DialogTypedCharacter)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
