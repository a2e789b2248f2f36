/*
 * Checks the draw list built from a UI tree: the order of its quads, the opacity and tint they end
 * up with, and which images yield a quad at all. Each test arranges a small world, calls draw()
 * and reads the quads by index, so the expected draw order is also what ties a quad to its
 * element. Changes made between two draws show that the list follows the current state of the
 * tree.
 */
#include <gtest/gtest.h>

#include "support/ui_world.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::ui::CanvasGroup;
using engine::ui::Image;

// Images are told apart by their red channel.
GameObject* tagged(test::UiWorld& w, const std::string& name, GameObject* parent, float id) {
  // The boxes of one parent share the same place and size, so position can't explain the order
  // they come out in.
  GameObject* o = w.box(name, parent, {0, 0}, {10, 10});
  o->getComponent<Image>()->setColor({id, 1, 1, 1});
  return o;
}

// Reduces a draw list to the ids in drawing order, back to front. It relies on drawing leaving the
// red channel as tagged() set it.
std::vector<float> order(const engine::DrawList& list) {
  std::vector<float> ids;
  for (const auto& q : list.quads) ids.push_back(q.color.r);
  return ids;
}

TEST(UiDraw, CanvasesBySortingOrderThenHierarchyParentsBeforeChildrenLaterSiblingsOnTop) {
  test::UiWorld w;
  GameObject* parent = tagged(w, "Parent", nullptr, 0.1f);
  tagged(w, "First", parent, 0.2f);
  GameObject* second = tagged(w, "Second", parent, 0.3f);
  tagged(w, "Grandchild", second, 0.4f);
  tagged(w, "Sibling", nullptr, 0.5f);

  // A canvas created later but with a lower order draws first; one with the same order as the
  // first canvas draws after it (hierarchy order); a canvas nested in the first draws by its own order.
  GameObject* under = w.scene.createObject("Under");
  under->addComponent<engine::ui::Canvas>()->setSortingOrder(-1);
  tagged(w, "UnderImage", under, 0.6f);
  GameObject* same = w.scene.createObject("Same");
  same->addComponent<engine::ui::Canvas>();
  tagged(w, "SameImage", same, 0.7f);
  GameObject* nested = w.scene.createObject("Nested", w.canvas);
  nested->addComponent<engine::ui::Canvas>()->setSortingOrder(5);
  tagged(w, "NestedImage", nested, 0.8f);

  // Under (-1) gives 0.6, the first canvas 0.1 to 0.5, Same 0.7 and Nested (5) 0.8. Within the
  // first canvas, Grandchild (0.4) comes before Sibling (0.5) because a subtree is finished before
  // the next sibling starts.
  EXPECT_EQ(order(w.draw()), (std::vector<float>{0.6f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.7f, 0.8f}));

  // Moving Second ahead of First takes Grandchild along, so 0.3, 0.4 now precede 0.2.
  second->setSiblingIndex(0);
  // Disabling the image drops only the parent's own quad and its children still draw, whereas the
  // inactive Sibling disappears as an object.
  parent->getComponent<Image>()->setEnabled(false);
  w.scene.find("Canvas/Sibling")->setActive(false);
  EXPECT_EQ(order(w.draw()), (std::vector<float>{0.6f, 0.3f, 0.4f, 0.2f, 0.7f, 0.8f}));
}

TEST(UiDraw, GroupOpacityMultipliesDownTheTreeAndAboveOneDrawsAsOne) {
  test::UiWorld w;
  GameObject* outer = tagged(w, "Outer", nullptr, 0.1f);
  GameObject* inner = tagged(w, "Inner", outer, 0.2f);
  GameObject* leaf = tagged(w, "Leaf", inner, 0.3f);
  Color faded = leaf->getComponent<Image>()->color();
  faded.a = 0.5f;
  leaf->getComponent<Image>()->setColor(faded);
  auto* outerGroup = outer->addComponent<CanvasGroup>();
  outerGroup->setAlpha(0.5f);
  inner->addComponent<CanvasGroup>()->setAlpha(0.5f);

  engine::DrawList list = w.draw();
  ASSERT_EQ(list.quads.size(), 3u);
  // Outer is 1 * 0.5, Inner 1 * 0.5 * 0.5 and Leaf 0.5 * 0.5 * 0.5: an element's own group counts
  // for it as well as those above.
  EXPECT_FLOAT_EQ(list.quads[0].color.a, 0.5f);
  EXPECT_FLOAT_EQ(list.quads[1].color.a, 0.25f);
  EXPECT_FLOAT_EQ(list.quads[2].color.a, 0.125f);

  // A fade may aim above 1; the group then counts as opaque and keeps the leaf's own 0.5.
  outerGroup->setAlpha(3);
  list = w.draw();
  // With the outer group counted as 1, the leaf gets 1 * 0.5 * 0.5 = 0.25; an unclamped 3 would
  // give 0.75.
  EXPECT_FLOAT_EQ(list.quads[2].color.a, 0.25f);
  // The image's own alpha is clamped too: alpha 2 below a half-transparent group is half
  // transparent, not opaque.
  outerGroup->setAlpha(1);
  inner->getComponent<CanvasGroup>()->setAlpha(0.5f);
  Color bright = leaf->getComponent<Image>()->color();
  bright.a = 2;
  leaf->getComponent<Image>()->setColor(bright);
  list = w.draw();
  // Clamping has to come before the multiplication: 2 becomes 1, then 1 * 0.5 = 0.5. Clamping only
  // the product would give 2 * 0.5 = 1.
  EXPECT_FLOAT_EQ(list.quads[2].color.a, 0.5f);
  // A transparent group draws nothing below it.
  outerGroup->setAlpha(0);
  EXPECT_TRUE(w.draw().quads.empty());
}

TEST(UiDraw, ButtonThatCannotClickDrawsDimmedAndKeepsItsImagesColour) {
  test::UiWorld w;
  GameObject* panel = w.box("Panel", nullptr, {0, 0}, {50, 50});
  GameObject* own = w.button("Own", panel, {0, 0}, {10, 10});
  GameObject* grouped = w.button("Grouped", panel, {0, 0}, {10, 10});
  auto* group = grouped->addComponent<CanvasGroup>();
  // Quad 0 is the panel, so the buttons are quads 1 and 2. This first draw shows that an
  // interactable button is not tinted.
  EXPECT_EQ(w.draw().quads[1].color, (Color{1, 1, 1, 1}));

  // Two ways to stop a click, the button's own flag and a group's flag, must lead to the same
  // tint.
  own->getComponent<engine::ui::Button>()->setInteractable(false);
  group->setInteractable(false);
  const engine::DrawList list = w.draw();
  EXPECT_EQ(list.quads[1].color, engine::ui::Button::kDisabledTint);
  EXPECT_EQ(list.quads[2].color, engine::ui::Button::kDisabledTint);
  // The tint goes into the quad only, so the image can show its own colour again once the button
  // is usable.
  EXPECT_EQ(own->getComponent<Image>()->color(), (Color{1, 1, 1, 1}));
}

TEST(UiDraw, PicturesDrawTheirSpriteRectanglePlainImagesTheirColourMissingPicturesNothing) {
  test::UiWorld w;
  auto pixels = std::make_shared<engine::Image>();
  pixels->width = pixels->height = 64;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->image = pixels;
  sprite->x = 8;
  sprite->y = 16;
  sprite->width = 32;
  sprite->height = 16;
  // Its image pointer stays null, which sets it apart from an Image with no sprite at all: that
  // one draws as a plain colour, this one is skipped.
  auto broken = std::make_shared<engine::Sprite>();  // its picture failed to load

  w.box("Plain", nullptr, {0, 0}, {10, 10});
  w.box("Picture", nullptr, {0, 0}, {10, 10})->getComponent<Image>()->setSprite(sprite);
  w.box("Broken", nullptr, {0, 0}, {10, 10})->getComponent<Image>()->setSprite(broken);

  const engine::DrawList list = w.draw();
  ASSERT_EQ(list.quads.size(), 2u);
  EXPECT_EQ(list.quads[0].image, nullptr);
  EXPECT_EQ(list.quads[1].image, pixels.get());
  // Texture coordinates are in pixels, as left, top, right, bottom: 8 + 32 = 40 and 16 + 16 = 32.
  EXPECT_EQ((std::vector<float>{list.quads[1].u0, list.quads[1].v0, list.quads[1].u1, list.quads[1].v1}),
            (std::vector<float>{8, 16, 40, 32}));
}

}  // namespace
