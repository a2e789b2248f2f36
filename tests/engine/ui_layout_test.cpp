#include <gtest/gtest.h>

#include "support/ui_world.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::ui::RectTransform;

// Screen rectangles (pixels, origin top left) of one element laid out on a 200 x 100 canvas.
struct LayoutCase {
  const char* name;
  Vec2 screen;  // window size
  Vec2 anchorMin, anchorMax, pivot, anchored, size;
  Vec2 topLeft, bottomRight;  // expected on screen
  friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class Layout : public testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, ScreenRectangle) {
  const LayoutCase& c = GetParam();
  test::UiWorld w;
  w.engine.setScreenSize(c.screen);
  GameObject* o = w.box("Box", nullptr, {}, c.size);
  auto* rect = o->getComponent<RectTransform>();
  rect->setAnchorMin(c.anchorMin);
  rect->setAnchorMax(c.anchorMax);
  rect->setPivot(c.pivot);
  rect->setAnchoredPosition(c.anchored);
  const engine::DrawList list = w.draw();
  ASSERT_EQ(list.quads.size(), 1u);
  const engine::DrawQuad& q = list.quads[0];
  EXPECT_FLOAT_EQ(q.corners[0].x, c.topLeft.x);
  EXPECT_FLOAT_EQ(q.corners[0].y, c.topLeft.y);
  EXPECT_FLOAT_EQ(q.corners[2].x, c.bottomRight.x);
  EXPECT_FLOAT_EQ(q.corners[2].y, c.bottomRight.y);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    testing::Values(
        // Centre anchors: the anchored position moves the centre, y up.
        LayoutCase{
            "CentreAnchorsYUp", {200, 100}, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 5}, {40, 20}, {90, 35}, {130, 55}},
        // Bottom left anchor and pivot: the anchored position is the lower left corner.
        LayoutCase{"CornerPivot", {200, 100}, {0, 0}, {0, 0}, {0, 0}, {5, 10}, {40, 20}, {5, 70}, {45, 90}},
        // Pivot at the top right: the rectangle hangs left and down from its anchored point.
        LayoutCase{"TopRightPivot", {200, 100}, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {40, 20}, {160, 0}, {200, 20}},
        // Stretched anchors: the size is what is added to the parent's span (a 10/5 inset).
        LayoutCase{"StretchInset", {200, 100}, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -10}, {10, 5}, {190, 95}},
        // Stretched horizontally only, pinned to the bottom edge.
        LayoutCase{"StretchWidthBottomBar", {200, 100}, {0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 30}, {0, 70}, {200, 100}},
        // A wider window: scale min(2, 1) = 1, the canvas centred with 100 px bars left and right.
        LayoutCase{"LetterboxWide", {400, 100}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {40, 20}, {100, 80}, {140, 100}},
        // A square window: scale min(2, 4) = 2, the canvas 400 x 200 centred with bars above and below.
        LayoutCase{"LetterboxTallScaled", {400, 400}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {40, 20}, {0, 260}, {80, 300}},
        LayoutCase{
            "LetterboxTallStretch", {400, 400}, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 100}, {400, 300}}),
    [](const testing::TestParamInfo<LayoutCase>& p) { return std::string(p.param.name); });

TEST(RectTransform, ChildrenLayOutInTheParentsRectangleWithItsScaleAndRotation) {
  test::UiWorld w;
  // A 100 x 50 panel at the canvas centre, scaled twice; a 10 x 10 child pinned to its top right
  // corner by anchor and pivot.
  GameObject* panel = w.box("Panel", nullptr, {}, {100, 50});
  panel->transform().setLocalScale({2, 2, 1});
  GameObject* corner = w.box("Corner", panel, {}, {10, 10});
  auto* rect = corner->getComponent<RectTransform>();
  rect->setAnchorMin({1, 1});
  rect->setAnchorMax({1, 1});
  rect->setPivot({1, 1});
  rect->setAnchoredPosition({0, 0});
  engine::DrawList list = w.draw();
  ASSERT_EQ(list.quads.size(), 2u);
  EXPECT_EQ(list.quads[1].corners[0], (Vec2{180, 0}));  // panel spans 0..200 x 0..100 on screen
  EXPECT_EQ(list.quads[1].corners[2], (Vec2{200, 20}));

  // A quarter turn of the panel carries the child around the panel's centre (counter-clockwise).
  panel->transform().setLocalEulerAngles({0, 0, 90});
  list = w.draw();
  const Vec2 c = list.quads[1].corners[2];  // the child's bottom right corner, before the turn at (200, 20)
  EXPECT_NEAR(c.x, 70, 1e-3);
  EXPECT_NEAR(c.y, -50, 1e-3);
}

TEST(RectTransform, MovesByLocalWorldOrAnchoredPositionAndKeepsAnchorsWhenTheParentResizes) {
  test::UiWorld w;
  GameObject* panel = w.box("Panel", nullptr, {}, {100, 50});
  GameObject* badge = w.box("Badge", panel, {}, {10, 10});
  auto* rect = badge->getComponent<RectTransform>();
  rect->setAnchorMin({0, 0});  // the panel's lower left corner
  rect->setAnchorMax({0, 0});
  rect->setAnchoredPosition({5, 5});
  EXPECT_EQ(badge->transform().localPosition(), (engine::Vec3{-45, -20, 0}));

  // A tween of the local position moves the anchored position along.
  badge->transform().setLocalPosition({-40, -20, 0});
  EXPECT_EQ(rect->anchoredPosition(), (Vec2{10, 5}));

  // The parent grows; the badge stays at its anchor, 10/5 from the corner.
  panel->getComponent<RectTransform>()->setSize({200, 50});
  w.frame();
  EXPECT_EQ(badge->transform().localPosition(), (engine::Vec3{-90, -20, 0}));
  EXPECT_EQ(rect->anchoredPosition(), (Vec2{10, 5}));

  // Following the pointer: the pivot lands under a screen point.
  rect->setScreenPosition({30, 40});
  const engine::DrawList list = w.draw();
  EXPECT_EQ(list.quads[1].corners[0], (Vec2{25, 35}));
  EXPECT_EQ(list.quads[1].corners[2], (Vec2{35, 45}));
}

TEST(Image, SetNativeSizeTakesThePicturesPixelSizeEvenWithStretchedAnchors) {
  test::UiWorld w;
  GameObject* o = w.box("Pic", nullptr, {}, {10, 10});
  auto* image = o->getComponent<engine::ui::Image>();
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->width = 64;
  sprite->height = 32;
  image->setSprite(sprite);
  auto* rect = o->getComponent<RectTransform>();
  image->setNativeSize();
  EXPECT_EQ(rect->rectSize(), (Vec2{64, 32}));
  rect->setAnchorMin({0, 0});
  rect->setAnchorMax({1, 0});
  image->setNativeSize();
  EXPECT_EQ(rect->rectSize(), (Vec2{64, 32}));
}

}  // namespace
