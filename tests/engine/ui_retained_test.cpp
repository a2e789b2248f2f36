/*
 * Compares an interface that has already drawn and is then changed with one that gets the same
 * change before its first frame. Each entry of a table of writes is applied to both twins, which
 * then run a frame and must agree on their quads and on the object hit at a grid of screen points.
 * The twins are separate worlds, so objects are matched by name and pictures by presence, not by
 * pointer. A second test covers the opposite side: when nothing changes, the label is not built
 * again and the draw list stays equal.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/reflect/engine_components.h"
#include "engine/reflect/registry.h"
#include "engine/text/font.h"
#include "engine/ui/text_label.h"
#include "support/ui_world.h"

namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// The interface keeps its layout, quads and hit test from frame to frame and works again only
// on what was marked changed. Each case makes one kind of write to a world that has already
// drawn, and compares what it draws and hits with a twin world that makes the same write before
// its first frame, so that everything there is worked out fresh.

const std::shared_ptr<engine::Font>& font() {
  // A function static, so the file is read on the first call and the labels of both twins share
  // one font object.
  static const std::shared_ptr<engine::Font> loaded =
      engine::Font::load(std::filesystem::path(CONTENT_DIR) / "fonts/NotoSansSC-Subset.otf");
  return loaded;
}

const engine::Registry& registry() {
  static engine::Registry all;
  // The comma expression makes registration part of initialising a static, so it runs once, after
  // `all` exists, however often registry() is called.
  static const bool registered = (engine::registerEngineComponents(all), true);
  EXPECT_TRUE(registered);
  return all;
}

// Each call builds a new sprite and image, so the twins hold different pointers for the same
// picture. The pixels are 4 x 4 x 4 = 64 bytes of 255, an opaque white square.
std::shared_ptr<const engine::Sprite> picture() {
  auto image = std::make_shared<engine::Image>();
  image->width = image->height = 4;
  image->pixels.assign(4 * 4 * 4, 255);
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->image = image;
  sprite->width = sprite->height = 4;
  return sprite;
}

// A panel with a group, two buttons (the second with an icon), a label stretched along the
// panel's bottom, and a second canvas on top, below a plain object with a group, whose cover
// overlaps the second button.
struct World : test::UiWorld {
  // These initialisers run in declaration order, so a parent has to be declared above the objects
  // that are built under it.
  GameObject* panel = box("Panel", nullptr, {0, 0}, {120, 60});
  GameObject* first = button("First", panel, {-30, 5}, {40, 20});
  GameObject* second = button("Second", panel, {30, 5}, {40, 20});
  GameObject* icon = box("Icon", second, {5, 0}, {10, 10});
  GameObject* label = box("Label", panel, {0, 5}, {0, 16});
  GameObject* stage = scene.createObject("Stage");
  GameObject* topCanvas = scene.createObject("Top", stage);
  GameObject* cover = box("Cover", topCanvas, {50, 10}, {30, 30});

  World() {
    panel->addComponent<ui::CanvasGroup>();
    stage->addComponent<ui::CanvasGroup>();
    stage->transform().setLocalPosition({100, 50, 0});  // where the canvas stands: a turn leaves it there
    auto* rect = label->getComponent<ui::RectTransform>();
    // Anchors at 0 and 1 stretch the label across the panel, and its own width of 0 is added to
    // that span: 120 wide at first, 160 after the "parent size" write.
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 0});
    auto* text = label->addComponent<ui::TextLabel>();
    text->setFont(font());
    text->setFontSize(12);
    text->setText("the door");
    topCanvas->addComponent<ui::Canvas>()->setSortingOrder(1);
  }
};

// The function pointer takes the world as its argument and captures nothing, so the same write can
// be applied to either twin.
struct Write {
  const char* name;
  void (*apply)(World& w);
};

const Write kWrites[] = {
    {"image colour",
     [](World& w) {
       w.first->getComponent<ui::Image>()->setColor({1, 0, 0, 1});
     }},
    {"image picture", [](World& w) { w.icon->getComponent<ui::Image>()->setSprite(picture()); }},
    {"image lets the pointer through", [](World& w) { w.cover->getComponent<ui::Image>()->setRaycastTarget(false); }},
    {"button not interactable", [](World& w) { w.first->getComponent<ui::Button>()->setInteractable(false); }},
    {"group opacity", [](World& w) { w.panel->getComponent<ui::CanvasGroup>()->setAlpha(0.5f); }},
    {"group not interactable", [](World& w) { w.panel->getComponent<ui::CanvasGroup>()->setInteractable(false); }},
    {"group lets the pointer through",
     [](World& w) { w.panel->getComponent<ui::CanvasGroup>()->setBlocksRaycasts(false); }},
    {"group above a canvas: opacity", [](World& w) { w.stage->getComponent<ui::CanvasGroup>()->setAlpha(0.5f); }},
    {"group above a canvas lets the pointer through",
     [](World& w) { w.stage->getComponent<ui::CanvasGroup>()->setBlocksRaycasts(false); }},
    {"canvas's parent turned",
     [](World& w) {
       w.stage->transform().setLocalEulerAngles({0, 0, 30});
     }},
    {"canvas's parent moved and scaled",
     [](World& w) {
       w.stage->transform().setLocalPosition({7, -3, 0});
       w.stage->transform().setLocalScale({0.5f, 2, 1});
     }},
    {"parent size",
     [](World& w) {
       w.panel->getComponent<ui::RectTransform>()->setSize({160, 80});
     }},
    {"anchors",
     [](World& w) {
       w.first->getComponent<ui::RectTransform>()->setAnchorMin({0, 0});
       w.first->getComponent<ui::RectTransform>()->setAnchorMax({0, 0});
     }},
    {"pivot",
     [](World& w) {
       w.second->getComponent<ui::RectTransform>()->setPivot({0, 0});
     }},
    {"anchored position",
     [](World& w) {
       w.first->getComponent<ui::RectTransform>()->setAnchoredPosition({-20, -10});
     }},
    {"parent moved",
     [](World& w) {
       w.panel->transform().setLocalPosition({7, -3, 0});
     }},
    {"parent scaled",
     [](World& w) {
       w.panel->transform().setLocalScale({0.5f, 1.5f, 1});
     }},
    {"parent turned",
     [](World& w) {
       w.panel->transform().setLocalEulerAngles({0, 0, 30});
     }},
    {"world position",
     [](World& w) {
       // Sets a world position on an object two levels below the panel's canvas, so the result
       // depends on the transforms of both parents.
       w.icon->transform().setPosition({90, 40, 0});
     }},
    {"image switched off", [](World& w) { w.first->getComponent<ui::Image>()->setEnabled(false); }},
    {"group switched off",
     [](World& w) {
       // The opacity is lowered first so that the switch-off has something visible to undo; a
       // disabled group that still counted would leave the panel faint.
       w.panel->getComponent<ui::CanvasGroup>()->setAlpha(0.25f);
       w.panel->getComponent<ui::CanvasGroup>()->setEnabled(false);
     }},
    {"object hidden", [](World& w) { w.second->setActive(false); }},
    {"sibling order", [](World& w) { w.first->setSiblingIndex(2); }},
    {"new parent", [](World& w) { w.icon->setParent(w.first); }},
    {"canvas order", [](World& w) { w.topCanvas->getComponent<ui::Canvas>()->setSortingOrder(-1); }},
    {"registry write",
     [](World& w) {
       // Reaches the colour by field name through the registry instead of the setter, and has to
       // show on the next frame just the same.
       std::string error;
       EXPECT_TRUE(registry().setField(*w.first->getComponent<ui::Image>(), "color",
                                       nlohmann::json::array({0, 1, 0, 1}), error))
           << error;
     }},
    {"label text", [](World& w) { w.label->getComponent<ui::TextLabel>()->setText("the doors"); }},
    {"label text grows", [](World& w) { w.label->getComponent<ui::TextLabel>()->appendText(" opens"); }},
    {"label size", [](World& w) { w.label->getComponent<ui::TextLabel>()->setFontSize(18); }},
    {"screen size",
     [](World& w) {
       // For the 200 x 100 canvas the scale becomes min(400 / 200, 150 / 100) = 1.5, so it covers
       // 300 x 150 with 50 px bars left and right.
       w.engine.setScreenSize({400, 150});
     }},
    {"component added", [](World& w) { w.icon->addComponent<ui::Button>()->setInteractable(false); }},
    {"component destroyed", [](World& w) { w.engine.destroy(w.cover->getComponent<ui::Image>()); }},
    {"object destroyed", [](World& w) { w.engine.destroy(w.second); }},
};

// Corners and colours are compared exactly, without a tolerance, so the kept results must come
// from the same arithmetic as fresh ones. A different number of quads ends this helper before the
// loop can index past the shorter list.
void expectSameQuads(const engine::DrawList& retained, const engine::DrawList& fresh) {
  ASSERT_EQ(retained.quads.size(), fresh.quads.size());
  for (size_t i = 0; i < fresh.quads.size(); ++i) {
    const engine::DrawQuad& a = retained.quads[i];
    const engine::DrawQuad& b = fresh.quads[i];
    SCOPED_TRACE("quad " + std::to_string(i));
    EXPECT_EQ(a.image != nullptr, b.image != nullptr);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ((Vec2{a.u0, a.v0}), (Vec2{b.u0, b.v0}));
    EXPECT_EQ((Vec2{a.u1, a.v1}), (Vec2{b.u1, b.v1}));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(a.corners[k], b.corners[k]) << "corner " << k;
  }
}

// Returns "-" where nothing is hit, so a miss in one world and a hit in the other compare as
// different strings.
std::string hitName(World& w, Vec2 screen) {
  GameObject* hit = w.engine.ui().raycast(screen);
  return hit ? hit->name() : "-";
}

TEST(UiRetained, EveryKindOfWriteShowsAsInAFreshWorld) {
  for (const Write& write : kWrites) {
    SCOPED_TRACE(write.name);
    World retained;
    retained.frame();
    // Gives the kept world a pointer position before the write, so the write meets a world that
    // has already handled both a frame and the pointer.
    retained.moveTo({100, 50});
    write.apply(retained);
    retained.frame();

    World fresh;
    write.apply(fresh);
    fresh.frame();

    expectSameQuads(retained.engine.drawList(), fresh.engine.drawList());
    // The grid reaches 400 x 150, the largest screen in the table. The assertion stops at the
    // first differing point instead of reporting up to 81 x 31 of them.
    for (float y = 0; y <= 150; y += 5)
      for (float x = 0; x <= 400; x += 5)
        ASSERT_EQ(hitName(retained, {x, y}), hitName(fresh, {x, y})) << x << ", " << y;
  }
}

TEST(UiRetained, AFrameWithoutChangesRedrawsNothing) {
  World w;
  w.frame();
  auto* label = w.label->getComponent<ui::TextLabel>();
  const uint64_t builds = label->buildCount();
  // Held by value, so that later frames cannot change what they are compared with.
  const engine::DrawList before = w.engine.drawList();
  // The points (60, 45), (70, 45) and (80, 45) lie on the first button, so pointer movement over
  // it must not change a quad either.
  for (int i = 0; i < 3; ++i) w.moveTo({60 + 10.0f * i, 45});
  EXPECT_EQ(label->buildCount(), builds) << "an unchanged label is not laid out again";
  expectSameQuads(w.engine.drawList(), before);
  // Writing a value a field already holds marks nothing either.
  label->setText("the door");
  w.first->getComponent<ui::Image>()->setColor(w.first->getComponent<ui::Image>()->color());
  w.frame();
  EXPECT_EQ(label->buildCount(), builds);
}

}  // namespace
