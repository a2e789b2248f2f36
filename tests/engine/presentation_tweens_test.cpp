/*
 * Runs the ready-made tweens for colour, alpha and anchored position side by side in one engine
 * and compares the end values. All are started on one TweenManager before the first step, and
 * engine.step alone moves them on. The scene is made by hand, so no scene list is needed.
 */
#include "engine/tween/presentation_tweens.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/code_scenes.h"

namespace {

// Each ready tween reaches its end value over its duration on the component it moves.
TEST(PresentationTweens, MoveColoursAlphasAndAnchoredPositionsToTheirEnds) {
  test::CodeScenes scenes;
  engine::Engine engine(test::settingsWithScenes({}), scenes);
  engine::Scene& s = engine.createScene("T");
  auto* sprite = s.createObject("Sprite")->addComponent<engine::SpriteRenderer>();
  auto* faded = s.createObject("Faded")->addComponent<engine::SpriteRenderer>();
  engine::GameObject* element = s.createObject("Element");
  auto* rect = element->addComponent<engine::ui::RectTransform>();
  auto* image = element->addComponent<engine::ui::Image>();
  auto* group = s.createObject("Group")->addComponent<engine::ui::CanvasGroup>();
  auto* imageFaded = s.createObject("ImageFaded")->addComponent<engine::ui::Image>();

  engine::TweenManager& tw = engine.tweens();
  engine::tweens::color(tw, *sprite, {1, 0, 0, 1}, 0.5f);
  engine::tweens::fade(tw, *faded, 2, 0.5f);  // above 1 is allowed
  engine::tweens::color(tw, *image, {0, 0, 1, 0.5f}, 0.5f);
  engine::tweens::fade(tw, *imageFaded, 0, 0.5f);
  engine::tweens::fade(tw, *group, 0.25f, 0.5f);
  engine::tweens::anchorMove(tw, *rect, {40, -20}, 0.5f);
  // Forty steps make about 0.67 s, well past the 0.5 s of the tweens. Thirty would stop right at
  // the end, where rounding could leave a tween unfinished.
  for (int i = 0; i < 40; ++i) engine.step(1.0 / 60);

  // Compared exactly, not nearly: a finished tween has to leave its very end value, with no
  // rounding left over and no overshoot from the extra steps.
  EXPECT_EQ(sprite->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(faded->color.a, 2);
  EXPECT_EQ(image->color(), (engine::Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(imageFaded->color().a, 0);
  EXPECT_EQ(group->alpha(), 0.25f);
  EXPECT_EQ(rect->anchoredPosition(), (engine::Vec2{40, -20}));
}

}  // namespace
