#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "app/runner.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/physics/scene_pointer.h"
#include "engine/reflect/engine_components.h"
#include "engine/reflect/registry.h"
#include "engine/render/png_reader.h"
#include "engine/scene/game_config_loader.h"
#include "engine/scene/scene_loader.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Rgb = std::array<int, 3>;
using engine::Vec2;

// Counts the taps that reach it: a click on its scene object's collider, or a call from a
// button's click list.
class TapProbe : public engine::Component, public engine::ScenePointerHandler {
 public:
  int taps = 0;
  void Tap() { ++taps; }
  void onPointerClick() override { ++taps; }
};

struct Shape {
  const char* name;
  int width, height;
  // Where the 320 × 180 reference area should land: its top left corner and scale.
  Vec2 origin;
  float scale;
  friend void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }
};

class ScreenShape : public testing::TestWithParam<Shape> {};

// The fixture's camera shows the 320 × 180 reference area as 32 × 18 world units over a green
// backdrop far larger than the area; its corner object (red) covers reference pixels 0..20 at the
// top left. The canvas has a yellow button in the bottom right corner (280..320 × 160..180) and a
// magenta one reaching from x 30 far out past the left edge (y 70..110). Every screen shape must
// show all of it, aligned, with bars in the camera's background where the shape differs, and the
// taps must land where the picture says.
TEST_P(ScreenShape, TheWholeReferenceAreaShowsAlignedAndTakesTapsWithBarsAround) {
  const Shape& s = GetParam();
  auto at = [&s](Vec2 reference) { return s.origin + reference * s.scale; };
  auto point = [](Vec2 p) {
    std::ostringstream text;
    text << p.x << " " << p.y;
    return text.str();
  };
  const Vec2 far = s.origin + Vec2{320, 180} * s.scale;
  std::vector<Vec2> bars;
  if (s.origin.y > 0) bars = {{s.width / 2.0f, s.origin.y / 2}, {s.width / 2.0f, (far.y + s.height) / 2}};
  if (s.origin.x > 0) bars = {{s.origin.x / 2, s.height / 2.0f}, {(far.x + s.width) / 2, s.height / 2.0f}};

  test::TempFolder work;
  const fs::path shot = work.path() / "shot.png";
  std::ostringstream script;
  script << "frames 2\n";
  script << "tap " << point(at({10, 10})) << "\n";    // the corner object
  script << "tap " << point(at({300, 170})) << "\n";  // the corner button
  script << "tap " << point(at({15, 90})) << "\n";    // the part of the magenta button inside
  for (Vec2 bar : bars) script << "tap " << point(bar) << "\n";
  script << "screenshot " << shot.string() << "\n"
         << "expect Shapes/Corner TapProbe.taps 1\n"
         << "expect Shapes/Canvas/CornerButton TapProbe.taps 1\n"
         << "expect Shapes/Canvas/Overhang TapProbe.taps 1\n"
         << "expect Shapes/Backdrop TapProbe.taps 0\n";

  const fs::path contentDir = fs::path(TEST_FIXTURES) / "screen_shapes";
  engine::GameConfig game;
  std::string error;
  ASSERT_TRUE(engine::loadGameConfig(contentDir, game, error)) << error;
  engine::Registry registry;
  engine::registerEngineComponents(registry);
  registry.component<TapProbe>("TapProbe").field<&TapProbe::taps>("taps").method<&TapProbe::Tap>("Tap");
  engine::Resources resources(contentDir, &registry, game.resources);
  resources.setPixelsPerUnit(game.pixelsPerUnit);
  engine::SceneLoader loader(registry, resources, contentDir);
  runner::Options options;
  options.headless = true;
  options.dataDir = work.path() / "data";
  options.language = "en";
  options.size = runner::ScreenSize{s.width, s.height};
  options.script = "-";  // the script is handed over parsed
  runner::Script parsed;
  ASSERT_TRUE(runner::parseScript(script.str(), parsed, error)) << error;
  engine::log::Capture log;
  ASSERT_EQ(runner::runSession(options, {game, loader, &resources, registry}, parsed, {}, log), 0) << log.text();

  const std::shared_ptr<engine::Image> image = engine::readPng(shot, error);
  ASSERT_TRUE(image) << error;
  ASSERT_EQ(image->width, s.width);
  ASSERT_EQ(image->height, s.height);
  auto pixel = [&image](Vec2 p) {
    const size_t i = (static_cast<size_t>(std::floor(p.y)) * image->width + static_cast<size_t>(std::floor(p.x))) * 4;
    return Rgb{image->pixels[i], image->pixels[i + 1], image->pixels[i + 2]};
  };
  const Rgb red{0xE0, 0x30, 0x10}, yellow{0xF0, 0xD0, 0x20}, green{0x30, 0xA0, 0x50}, magenta{0xC0, 0x40, 0xC0},
      background{0x20, 0x40, 0x80};
  EXPECT_EQ(pixel(at({10, 10})), red) << "the corner object";
  EXPECT_EQ(pixel(at({1, 1})), red) << "the reference area's very corner";
  EXPECT_EQ(pixel(at({300, 170})), yellow) << "the corner button";
  EXPECT_EQ(pixel(at({319, 179})), yellow) << "the button's far corner";
  EXPECT_EQ(pixel(at({15, 90})), magenta) << "the magenta button inside the area";
  EXPECT_EQ(pixel(at({160, 40})), green) << "the backdrop";
  for (Vec2 bar : bars) EXPECT_EQ(pixel(bar), background) << "the bar at " << point(bar);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShape,
                         testing::Values(Shape{"Wide16to9", 640, 360, {0, 0}, 2},
                                         Shape{"Classic4to3", 400, 300, {0, 37.5f}, 1.25f},
                                         Shape{"Cinema21to9", 840, 360, {100, 0}, 2},
                                         Shape{"Tall9to19_5", 180, 390, {0, 144.375f}, 0.5625f}),
                         [](const testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); });

}  // namespace
