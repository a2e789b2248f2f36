#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/draw_layer.h"
#include "support/render_world.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::SpriteRenderer;
using engine::Vec2;

void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Quads are told apart by their red channel.
std::string order(const DrawList& list) {
  std::string names;
  for (const auto& q : list.quads) names += static_cast<char>('A' + static_cast<int>(q.color.r * 10 + 0.5f));
  return names;
}

struct Marker : engine::DrawLayer {
  float red;
  explicit Marker(float r) : red(r) {}
  void appendTo(DrawList& list) override {
    engine::DrawQuad q;
    q.color = {red, 0, 0, 1};
    list.quads.push_back(q);
  }
};

TEST(DrawList, CornersOfATurnedScaledSpriteWithItsPivotAndTint) {
  test::RenderWorld w;
  w.camera()->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
  engine::GameObject* o = w.scene.createObject("Door");
  o->transform().setLocalPosition({1, 0, 0});
  o->transform().setLocalEulerAngles({0, 0, 90});
  o->transform().setLocalScale({2, 1, 1});
  auto* r = o->addComponent<SpriteRenderer>();
  // 4 × 2 pixels at 2 pixels per unit: 2 × 1 world units, pivot at the bottom centre.
  auto sprite = std::make_shared<engine::Sprite>(*test::RenderWorld::sprite(4, 2, {0.5f, 0}));
  sprite->pixelsPerUnit = 2;
  r->sprite = sprite;
  r->color = {1, 0.5f, 1, 0.8f};
  r->materialColor = {0.5f, 1, 1, 0.5f};
  w.frame();

  const DrawList& list = w.engine.drawList();
  EXPECT_EQ(list.background, (Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(list.width, 100);
  EXPECT_EQ(list.height, 100);
  ASSERT_EQ(list.quads.size(), 1u);
  const engine::DrawQuad& q = list.quads[0];
  EXPECT_EQ(q.image, sprite->image.get());
  EXPECT_EQ((Vec2{q.u0, q.v0}), (Vec2{0, 0}));
  EXPECT_EQ((Vec2{q.u1, q.v1}), (Vec2{4, 2}));
  // Local corners (-2..2 by 0..1 after scaling), turned a quarter left, moved 1 right, then
  // 10 pixels per unit about the screen centre with y down.
  expectNear(q.corners[0], {50, 70});  // top left
  expectNear(q.corners[1], {50, 30});  // top right
  expectNear(q.corners[2], {60, 30});  // bottom right
  expectNear(q.corners[3], {60, 70});  // bottom left
  EXPECT_FLOAT_EQ(q.color.r, 0.5f);
  EXPECT_FLOAT_EQ(q.color.g, 0.5f);
  EXPECT_FLOAT_EQ(q.color.b, 1);
  EXPECT_FLOAT_EQ(q.color.a, 0.4f);

  // Each factor is held to 0..1 before they multiply: a colour aiming past opaque leaves the
  // material's half transparency, and a channel above 1 brightens nothing.
  r->color = {2, 0.5f, 1, 3};
  w.frame();
  EXPECT_FLOAT_EQ(w.engine.drawList().quads[0].color.r, 0.5f);
  EXPECT_FLOAT_EQ(w.engine.drawList().quads[0].color.a, 0.5f);
}

TEST(DrawList, BarsInTheBackgroundColourCoverWhatLiesOutsideTheReferenceArea) {
  struct BarCase {
    Vec2 screen;
    std::vector<std::pair<Vec2, Vec2>> bars;  // top left and bottom right corners
  };
  // The reference area is 100 × 100; the camera shows 10 × 10 world units over it.
  const BarCase cases[] = {
      {{100, 100}, {}},
      {{200, 100}, {{{0, 0}, {50, 100}}, {{150, 0}, {200, 100}}}},
      {{100, 250}, {{{0, 0}, {100, 75}}, {{0, 175}, {100, 250}}}},
  };
  for (const BarCase& c : cases) {
    test::RenderWorld w;
    w.engine.setScreenSize(c.screen);
    w.camera()->backgroundColor = {0.1f, 0.2f, 0.3f, 0.5f};
    // A picture far larger than the view, and a layer: the bars go over both.
    w.scene.createObject("Backdrop")->addComponent<SpriteRenderer>()->sprite = test::RenderWorld::sprite(50, 50);
    Marker layer(0.7f);
    w.engine.addDrawLayer(layer);
    w.frame();
    const DrawList& list = w.engine.drawList();
    ASSERT_EQ(list.quads.size(), 2 + c.bars.size());
    expectNear(list.quads[0].corners[0], {c.screen.x / 2 - 250, c.screen.y / 2 - 250});  // 10 pixels per unit
    EXPECT_EQ(list.quads[1].color.r, 0.7f);
    for (size_t i = 0; i < c.bars.size(); ++i) {
      const engine::DrawQuad& bar = list.quads[2 + i];
      EXPECT_EQ(bar.image, nullptr);
      EXPECT_EQ(bar.color, (Color{0.1f, 0.2f, 0.3f, 1})) << "opaque, whatever the background's alpha";
      expectNear(bar.corners[0], c.bars[i].first);
      expectNear(bar.corners[2], c.bars[i].second);
    }
    w.engine.removeDrawLayer(layer);
  }
}

TEST(DrawList, SortingOrderThenHierarchyOrderThenTheLayers) {
  test::RenderWorld w;
  w.camera();
  const int orders[] = {2, 0, 1, 0};
  SpriteRenderer* renderers[4];
  engine::GameObject* parent = nullptr;
  for (int i = 0; i < 4; ++i) {
    // C sits under B: hierarchy order is depth first, so it still comes third.
    engine::GameObject* o = w.scene.createObject(std::string(1, static_cast<char>('A' + i)), i == 2 ? parent : nullptr);
    if (i == 1) parent = o;
    renderers[i] = o->addComponent<SpriteRenderer>();
    renderers[i]->sprite = test::RenderWorld::sprite(1, 1);
    renderers[i]->color = {i / 10.0f, 0, 0, 1};
    renderers[i]->sortingOrder = orders[i];
  }
  Marker ui(0.5f), overlay(0.6f), removed(0.7f);
  w.engine.addDrawLayer(ui);
  w.engine.addDrawLayer(removed);
  w.engine.addDrawLayer(overlay);
  w.engine.removeDrawLayer(removed);
  w.frame();
  EXPECT_EQ(order(w.engine.drawList()), "BDCAFG");

  renderers[2]->sortingOrder = -1;
  renderers[0]->sortingOrder = 0;
  w.frame();
  EXPECT_EQ(order(w.engine.drawList()), "CABDFG");

  renderers[1]->gameObject()->transform().setLocalPosition({3, 0, 0});  // moves C too
  renderers[3]->setEnabled(false);
  renderers[0]->gameObject()->setActive(false);
  w.frame();
  EXPECT_EQ(order(w.engine.drawList()), "CBFG");
  expectNear(w.engine.drawList().quads[0].corners[0], {75, 45});

  // A renderer without a sprite draws nothing; without a camera the scene draws nothing but
  // the layers still draw, over black.
  renderers[1]->sprite = nullptr;
  w.frame();
  EXPECT_EQ(order(w.engine.drawList()), "CFG");
  w.engine.destroy(engine::Camera::main(w.engine)->gameObject());
  w.frame();
  w.frame();
  EXPECT_EQ(order(w.engine.drawList()), "FG");
  EXPECT_EQ(w.engine.drawList().background, (Color{0, 0, 0, 1}));
}

}  // namespace
