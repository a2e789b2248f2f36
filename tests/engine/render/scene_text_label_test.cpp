/*
 * Checks text labels that live in the world rather than on the UI, by looking at the quads they
 * add to the draw list. LabelWorld sets up one label in front of a camera; the tests change its
 * fields, run a frame and measure the bounding box, the position among sprite quads or the number
 * of layouts built. Two further tests go through files: labels in a scene with good and bad fonts,
 * and fonts looked up by their path in the content folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/render/scene_text_label.h"
#include "engine/text/font.h"
#include "engine/ui/ui_system.h"
#include "support/fixture_content.h"
#include "support/render_world.h"
#include "support/temp_folder.h"

namespace {

using engine::SceneTextLabel;
using engine::Vec2;

const std::filesystem::path kFont = std::filesystem::path(CONTENT_DIR) / "fonts" / "NotoSansSC-Subset.otf";

// Starts inside out, so the first corner replaces all four values. With no corners it stays that
// way and would pass the "inside the rectangle" checks, which is why the tests also assert that
// there are quads.
struct Box {
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
};

// Box around the quads from index from up to, but not including, to. The end is clamped to the
// list's size, so the default means "through the last quad".
Box bounds(const engine::DrawList& list, size_t from = 0, size_t to = SIZE_MAX) {
  Box b;
  for (size_t i = from; i < std::min(to, list.quads.size()); ++i)
    for (Vec2 c : list.quads[i].corners) {
      b.minX = std::min(b.minX, c.x);
      b.maxX = std::max(b.maxX, c.x);
      b.minY = std::min(b.minY, c.y);
      b.maxY = std::max(b.maxY, c.y);
    }
  return b;
}

// The render world's camera shows 10 screen pixels per world unit; the game's 100 pixels per
// unit make the text ten times finer than the screen. A label at world (1, 0) sized 4 × 1
// covers screen x 40..80, y 45..55.
struct LabelWorld : test::RenderWorld {
  std::shared_ptr<engine::Font> font = engine::Font::load(kFont);
  SceneTextLabel* label;

  LabelWorld() {
    camera();
    engine::GameObject* o = scene.createObject("Label");
    // Off the origin on purpose, so a label that ignores its object's position fails: x = 1 lands
    // at 50 + 1 * 10 = 60 on the screen, not at the centre, 50.
    o->transform().setLocalPosition({1, 0, 0});
    label = o->addComponent<SceneTextLabel>();
    label->setFont(font);
    label->setText("Hello");
    label->setFontSize(40);
  }
};

struct PlaceCase {
  engine::TextAlignment alignment;
  engine::VerticalAlignment vertical;
  float left, right, top, bottom;  // screen edges the text must touch (negative: no check)
};

class SceneLabelPlacement : public testing::TestWithParam<PlaceCase> {};

// First holds the text inside the label's rectangle, then checks only the edges that the row
// names. The bounds allow 0.01 for rounding, the named edges 2 pixels for the glyphs' own margins.
TEST_P(SceneLabelPlacement, LaysTheTextOutInItsWorldRectangle) {
  const PlaceCase& c = GetParam();
  LabelWorld w;
  w.label->setAlignment(c.alignment);
  w.label->setVerticalAlignment(c.vertical);
  w.frame();
  const Box b = bounds(w.engine.drawList());
  ASSERT_FALSE(w.engine.drawList().quads.empty());
  EXPECT_GE(b.minX, 40 - 0.01f);
  EXPECT_LE(b.maxX, 80 + 0.01f);
  EXPECT_GE(b.minY, 45 - 0.01f);
  EXPECT_LE(b.maxY, 55 + 0.01f);
  // Side bearings and the line's ascent keep glyphs a little off the edges.
  constexpr float kNear = 2;
  if (c.left >= 0) {
    EXPECT_NEAR(b.minX, c.left, kNear);
  }
  if (c.right >= 0) {
    EXPECT_NEAR(b.maxX, c.right, kNear);
  }
  // Neither side named means centred: the middle of the text has to be near (40 + 80) / 2 = 60.
  if (c.left < 0 && c.right < 0) {
    EXPECT_NEAR((b.minX + b.maxX) / 2, 60, kNear);
  }
  if (c.top >= 0) {
    EXPECT_NEAR(b.minY, c.top, kNear);
  }
  if (c.bottom >= 0) {
    EXPECT_NEAR(b.maxY, c.bottom, kNear);
  }
}

using engine::TextAlignment;
using engine::VerticalAlignment;
INSTANTIATE_TEST_SUITE_P(Table, SceneLabelPlacement,
                         testing::Values(PlaceCase{TextAlignment::Left, VerticalAlignment::Top, 40, -1, 45, -1},
                                         PlaceCase{TextAlignment::Right, VerticalAlignment::Bottom, -1, 80, -1, 55},
                                         PlaceCase{TextAlignment::Center, VerticalAlignment::Top, -1, -1, 45, -1}));

// labelOrder is set against a sprite whose sorting order is fixed at 1; labelFirst says whether
// the label is then drawn before, and so under, that sprite.
struct OrderCase {
  int labelOrder;
  bool labelFirst;
};

class SceneLabelOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(SceneLabelOrder, SharesTheSortingOrderOfSprites) {
  LabelWorld w;
  engine::GameObject* sprite = w.scene.createObject("Sprite");  // later in the hierarchy
  auto* renderer = sprite->addComponent<engine::SpriteRenderer>();
  renderer->sprite = test::RenderWorld::sprite(1, 1);
  renderer->sortingOrder = 1;
  w.label->sortingOrder = GetParam().labelOrder;
  w.frame();
  const auto& quads = w.engine.drawList().quads;
  ASSERT_GT(quads.size(), 1u);
  // The label adds several quads and the sprite just one, so the sprite is either the last quad or
  // the first. No bars follow, because the screen has the shape of the reference area.
  const size_t spriteAt = GetParam().labelFirst ? quads.size() - 1 : 0;
  EXPECT_EQ(quads[spriteAt].image, renderer->sprite->image.get());
}

INSTANTIATE_TEST_SUITE_P(Table, SceneLabelOrder,
                         testing::Values(OrderCase{0, true}, OrderCase{2, false},
                                         OrderCase{1, true} /* a tie: hierarchy order */));

// Moving the object must shift the finished quads without a new layout, while a new text must cost
// exactly one.
TEST(SceneLabel, IsLaidOutOnlyWhenItsFieldsChangeAndFollowsItsObject) {
  LabelWorld w;
  w.frame();
  // Counted after a first frame, so the initial layout is already included and only later ones
  // show as a difference.
  const uint64_t built = w.label->buildCount();
  const float before = bounds(w.engine.drawList()).minX;
  w.label->transform().setLocalPosition({2, 0, 0});
  w.frame();
  w.frame();
  EXPECT_EQ(w.label->buildCount(), built);
  // One world unit to the right is 10 screen pixels.
  EXPECT_NEAR(bounds(w.engine.drawList()).minX, before + 10, 0.01f);
  w.label->setText("Hello!");
  w.frame();
  EXPECT_EQ(w.label->buildCount(), built + 1);
}

// A label with an unusable font must not stop the scene from launching: each bad font costs one
// log line, and the good label still draws.
TEST(SceneLabelFile, NamesFontsByContentPathAndABadFontIsOneLineAndDrawsNothing) {
  test::FixtureContent content({"SceneLabels"});
  // Wider than the fixture's 16:9 reference, so the camera keeps 10 pixels per unit on the 100
  // pixel height, pillarboxed.
  content.engine->setScreenSize({200, 100});
  content.engine->ui().setDefaultFont(engine::Font::load(kFont));
  {
    engine::log::Capture capture;
    ASSERT_TRUE(content.engine->launch());
    // One line for the font that does not exist, found while the scene's fields are read, and one
    // for the file that exists but cannot be loaded as a font.
    ASSERT_EQ(capture.lines().size(), 2u) << capture.text();
    EXPECT_TRUE(capture.contains("objects[2](Missing).components[0].font: resource \"fonts/missing.otf\" not found"))
        << capture.text();
    EXPECT_TRUE(capture.contains("Font 'fonts/broken.otf' could not be loaded")) << capture.text();
  }
  auto* shown = content.engine->findObject("SceneLabels/Default")->getComponent<SceneTextLabel>();
  EXPECT_EQ(shown->size, (Vec2{4, 1}));
  EXPECT_EQ(shown->sortingOrder, 3);
  EXPECT_EQ(shown->alignment(), engine::TextAlignment::Center);
  content.engine->step(1.0 / 60);
  // Only the label with the default font draws: every quad lies in its rectangle (y 15..25).
  // The last two quads are the bars left and right of the reference area.
  const Box b = bounds(content.engine->drawList(), 0, content.engine->drawList().quads.size() - 2);
  ASSERT_FALSE(content.engine->drawList().quads.empty());
  // The rectangle is 1 unit, so 10 pixels, high. Quads from either of the other labels would
  // stretch the box beyond it.
  EXPECT_GE(b.minY, 15 - 0.01f);
  EXPECT_LE(b.maxY, 25 + 0.01f);
  EXPECT_EQ(content.engine->drawList().quads.front().color, (engine::Color{1, 0, 0, 1}));
}

struct FontPathCase {
  const char* path;
  bool found;
};

class FontResources : public testing::TestWithParam<FontPathCase> {};

TEST_P(FontResources, LoadByTheirPathInTheContentFolder) {
  test::TempFolder content;
  std::filesystem::create_directories(content.path() / "fonts");
  // Both links lead to the same font, so when the second one is refused it can only be because of
  // its name, not its contents.
  std::filesystem::create_symlink(kFont, content.path() / "fonts" / "text.otf");
  std::filesystem::create_symlink(kFont, content.path() / "fonts" / "text.png");
  engine::Resources resources(content.path());
  std::string error;
  std::shared_ptr<engine::Font> font = resources.check<engine::Font>(GetParam().path, error);
  EXPECT_EQ(font != nullptr, GetParam().found) << GetParam().path << ": " << error;
  if (font) {
    EXPECT_TRUE(font->valid());
  }
}

// Unlike the paths of text and data assets, a font's path keeps its extension. The last row tries
// to climb out of the content folder.
INSTANTIATE_TEST_SUITE_P(Table, FontResources,
                         testing::Values(FontPathCase{"fonts/text.otf", true},
                                         FontPathCase{"fonts/text", false},      // the extension is part of it
                                         FontPathCase{"fonts/text.png", false},  // not a font extension
                                         FontPathCase{"../fonts/text.otf", false}));

}  // namespace
