/*
 * Loads a scene file through the engine and checks that its UI components carry the stored values
 * and answer a click, then checks how text labels draw and when they lay out again. The scene test
 * reads the fields first and sends input last, because stepping the engine changes the button's
 * size. The label tests build their world in code and look at the draw list or at the label's
 * build counter.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/font.h"
#include "engine/ui/text_label.h"
#include "support/fixture_content.h"
#include "support/ui_world.h"

namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

TEST(UiSceneFile, LoadsRectanglesAndEveryComponentFieldAndRunsItsBindings) {
  test::FixtureContent content({"Interface"});
  ASSERT_TRUE(content.engine->launch());
  engine::Engine& e = *content.engine;
  GameObject* play = e.findObject("Interface/Canvas/Play");
  ASSERT_NE(play, nullptr);
  auto* rect = play->getComponent<ui::RectTransform>();
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->anchoredPosition(), (Vec2{0, 20}));
  EXPECT_EQ(rect->pivot(), (Vec2{0.5f, 0}));
  EXPECT_EQ(e.findObject("Interface/Canvas")->getComponent<ui::Canvas>()->sortingOrder(), 2);
  auto* group = e.findObject("Interface/Canvas/Fade")->getComponent<ui::CanvasGroup>();
  EXPECT_EQ(group->alpha(), 0.5f);
  EXPECT_FALSE(group->blocksRaycasts());
  EXPECT_FALSE(group->interactable());
  auto* image = play->getComponent<ui::Image>();
  ASSERT_TRUE(image->sprite());
  EXPECT_EQ(image->color(), (engine::Color{1, 0.5f, 0.5f, 1}));
  auto* trigger = play->getComponent<ui::EventTrigger>();
  ASSERT_EQ(trigger->entries.size(), 1u);
  EXPECT_EQ(trigger->entries[0].event, ui::PointerEvent::Enter);
  auto* label = e.findObject("Interface/Canvas/Play/Label")->getComponent<ui::TextLabel>();
  EXPECT_EQ(label->text(), "<b>Play</b>");
  EXPECT_EQ(label->alignment(), engine::TextAlignment::Center);
  EXPECT_EQ(label->verticalAlignment(), engine::VerticalAlignment::Middle);
  EXPECT_FALSE(label->wrap());

  // At the default reference size (1920 x 1080) the button spans x 860..1060 and, 20 px above
  // the bottom edge, y 980..1060. The fade overlay above it lets the pointer through.
  e.input().movePointer({960, 1020});
  // Move, press and release are all issued before the single step, so one frame has to report the
  // entered pointer before the Ping.
  e.input().buttonDown();
  e.input().buttonUp();
  e.step(1.0 / 60);
  EXPECT_EQ(test::Probe::journal, (std::vector<std::string>{"Target.Say(enter)", "Target.Ping"}));
  // The rectangle was 200 x 80 when the pointer hit it, so this size must be read after the step.
  EXPECT_EQ(rect->rectSize(), (Vec2{2, 2}));  // the dot picture's native size
}

// Members initialise in declaration order: panel must exist before label is added to it, and font
// before the constructor body hands it over as the default.
struct LabelWorld : test::UiWorld {
  std::shared_ptr<engine::Font> font =
      engine::Font::load(std::filesystem::path(CONTENT_DIR) / "fonts/NotoSansSC-Subset.otf");
  GameObject* panel = box("Panel", nullptr, {0, 0}, {120, 40});
  ui::TextLabel* label = panel->addComponent<ui::TextLabel>();

  LabelWorld() {
    engine.ui().setDefaultFont(font);
    label->setText("Hi 你好");
    label->setFontSize(16);
    label->setAlignment(engine::TextAlignment::Center);
    label->setVerticalAlignment(engine::VerticalAlignment::Middle);
  }
};

TEST(UiTextLabel, DrawsItsGlyphsCentredInItsRectangleAfterItsImageWithTheGroupsOpacity) {
  LabelWorld w;
  ASSERT_TRUE(w.font->valid());
  w.panel->addComponent<ui::CanvasGroup>()->setAlpha(0.5f);
  const engine::DrawList list = w.draw();
  ASSERT_GT(list.quads.size(), 1u);
  EXPECT_EQ(list.quads[0].image, nullptr);  // the panel's own image comes first
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
  // Starts at 1 to skip the panel's image, which has no picture; the glyph quads have one, with
  // alpha-only pixels.
  for (size_t i = 1; i < list.quads.size(); ++i) {
    const engine::DrawQuad& q = list.quads[i];
    ASSERT_NE(q.image, nullptr);
    EXPECT_EQ(q.image->format, engine::Image::Format::Alpha8);
    EXPECT_FLOAT_EQ(q.color.a, 0.5f);
    // Corner 0 holds a quad's smallest coordinates and corner 2 its largest, so the four values
    // grow into the box around all glyphs.
    left = std::min(left, q.corners[0].x);
    top = std::min(top, q.corners[0].y);
    right = std::max(right, q.corners[2].x);
    bottom = std::max(bottom, q.corners[2].y);
  }
  // The panel spans x 40..160 and y 30..70 on screen; the text sits about its centre (100, 50).
  EXPECT_GT(left, 40);
  EXPECT_LT(right, 160);
  EXPECT_NEAR((left + right) / 2, 100, 4);
  EXPECT_GT(top, 30);
  EXPECT_LT(bottom, 70);
  EXPECT_NEAR((top + bottom) / 2, 50, 6);
}

TEST(UiTextLabel, AnUnchangedLabelIsNotLaidOutAgain) {
  LabelWorld w;
  w.frame();
  // The count is taken after a first frame, so the comparison doesn't depend on how many builds
  // the setup caused.
  const uint64_t builds = w.label->buildCount();
  w.frame();
  w.frame();
  EXPECT_EQ(w.label->buildCount(), builds);
  // Narrowing the rectangle from 120 to 60 must cause exactly one new layout.
  w.panel->getComponent<ui::RectTransform>()->setSize({60, 40});
  w.frame();
  EXPECT_EQ(w.label->buildCount(), builds + 1);
}

}  // namespace
