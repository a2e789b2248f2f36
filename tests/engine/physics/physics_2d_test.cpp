#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider_2d.h"
#include "support/render_world.h"

namespace {

using engine::BoxCollider2D;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// One layout for every case, each group of colliders far from the others:
//   A, B      x 0 and 1, 2 × 2, no renderer / order 0; B is later in the hierarchy
//   C, D      both at x 5; C order 3 comes first, D order 1 later
//   E         x 10, collider disabled
//   G         x 15, object inactive
//   H         child at local (1, 0) of a parent at x 20 scaled (2, 3); box 1 × 1, offset (0, 0.5)
//             so it covers x 21..23, y 0..3
//   R         x 30, 2 × 2 turned 45 degrees
//   S         x 40, order 5 renderer disabled (counts as 0), then T later with order 0
//   U, V      x 50: U's picture is on its child (order 4); V comes later with its own order 2
//   W, X      x 60: W has its own order 1 and a grandchild picture order 6; X later, order 3
//   Y, Q      x 70: Y order 0 has a child Z with its own collider (far off, at x 80) and picture
//             order 9, which is Z's alone; Q comes later with order 1
struct Layout {
  test::RenderWorld w;

  GameObject* box(const char* name, Vec3 position, Vec2 size, int order = -1, GameObject* parent = nullptr) {
    GameObject* o = w.scene.createObject(name, parent);
    o->transform().setLocalPosition(position);
    if (order >= 0) o->addComponent<engine::SpriteRenderer>()->sortingOrder = order;
    o->addComponent<BoxCollider2D>()->size = size;
    return o;
  }

  Layout() {
    box("A", {0, 0, 0}, {2, 2});
    box("B", {1, 0, 0}, {2, 2}, 0);
    box("C", {5, 0, 0}, {2, 2}, 3);
    box("D", {5, 0, 0}, {2, 2}, 1);
    box("E", {10, 0, 0}, {2, 2})->getComponent<BoxCollider2D>()->setEnabled(false);
    box("G", {15, 0, 0}, {2, 2})->setActive(false);
    GameObject* parent = w.scene.createObject("Parent");
    parent->transform().setLocalPosition({20, 0, 0});
    parent->transform().setLocalScale({2, 3, 1});
    box("H", {1, 0, 0}, {1, 1}, -1, parent)->getComponent<BoxCollider2D>()->offset = {0, 0.5f};
    box("R", {30, 0, 0}, {2, 2})->transform().setLocalEulerAngles({0, 0, 45});
    box("S", {40, 0, 0}, {2, 2}, 5)->getComponent<engine::SpriteRenderer>()->setEnabled(false);
    box("T", {40, 0, 0}, {2, 2}, 0);
    picture("UPicture", 4, box("U", {50, 0, 0}, {2, 2}));
    box("V", {50, 0, 0}, {2, 2}, 2);
    picture("WPicture", 6, w.scene.createObject("WFrame", box("W", {60, 0, 0}, {2, 2}, 1)));
    box("X", {60, 0, 0}, {2, 2}, 3);
    picture("ZPicture", 9, box("Z", {10, 0, 0}, {2, 2}, -1, box("Y", {70, 0, 0}, {2, 2}, 0)));
    box("Q", {70, 0, 0}, {2, 2}, 1);
    w.frame();
  }

  void picture(const char* name, int order, GameObject* parent) {
    w.scene.createObject(name, parent)->addComponent<engine::SpriteRenderer>()->sortingOrder = order;
  }

  std::string hit(Vec2 p) {
    BoxCollider2D* c = w.engine.physics().overlapPoint(p);
    return c ? c->gameObject()->name() : "";
  }
};

struct PointCase {
  const char* what;
  Vec2 point;
  const char* expected;  // object name, or "" for none
};

class PointQuery : public testing::TestWithParam<PointCase> {};

TEST_P(PointQuery, FindsTheColliderDrawnOnTop) {
  Layout layout;
  EXPECT_EQ(layout.hit(GetParam().point), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PointQuery,
    testing::Values(PointCase{"left edge is inside", {-1, 0}, "A"}, PointCase{"corner is inside", {-1, -1}, "A"},
                    PointCase{"just past the edge", {-1.001f, 0}, ""}, PointCase{"only A", {-0.5f, 0.5f}, "A"},
                    PointCase{"same order: later in the hierarchy", {0.5f, 0}, "B"},
                    PointCase{"on B's edge inside A", {0, 0}, "B"}, PointCase{"right edge of B", {2, 1}, "B"},
                    PointCase{"higher order beats later", {5, 0}, "C"}, PointCase{"disabled collider", {10, 0}, ""},
                    PointCase{"inactive object", {15, 0}, ""}, PointCase{"scaled parent: inside", {22.9f, 2.9f}, "H"},
                    PointCase{"scaled parent: top edge", {22, 3}, "H"},
                    PointCase{"scaled parent: above", {22, 3.01f}, ""},
                    PointCase{"scaled parent: unscaled box would hold it", {20.9f, 1}, ""},
                    PointCase{"turned box: along the diagonal", {30, 1.3f}, "R"},
                    PointCase{"turned box: in its bounds, outside the box", {30.9f, 0.9f}, ""},
                    PointCase{"disabled renderer counts as order 0", {40, 0}, "T"},
                    PointCase{"a picture on a child decides for the collider", {50, 0}, "U"},
                    PointCase{"the collider's topmost picture decides", {60, 0}, "W"},
                    PointCase{"a child collider's picture is its own", {70, 0}, "Q"},
                    PointCase{"the child collider itself", {80, 0}, "Z"}));

TEST(PointQuery, SeesChangesMadeEarlierInTheSameFrame) {
  Layout layout;
  GameObject* a = layout.w.scene.find("A");
  a->transform().setLocalPosition({100, 0, 0});
  EXPECT_EQ(layout.hit({100, 0}), "A");
  EXPECT_EQ(layout.hit({-0.5f, 0}), "");

  layout.w.scene.find("G")->setActive(true);
  EXPECT_EQ(layout.hit({15, 0}), "G");
  layout.w.scene.find("E")->getComponent<BoxCollider2D>()->setEnabled(true);
  EXPECT_EQ(layout.hit({10, 0}), "E");
  layout.w.scene.find("D")->getComponent<engine::SpriteRenderer>()->sortingOrder = 4;
  EXPECT_EQ(layout.hit({5, 0}), "D");

  // A child's picture switched off leaves its collider with the rest of its pictures.
  layout.w.scene.find("U/UPicture")->getComponent<engine::SpriteRenderer>()->setEnabled(false);
  EXPECT_EQ(layout.hit({50, 0}), "V");

  layout.w.engine.destroy(layout.w.scene.find("B"));
  EXPECT_EQ(layout.hit({0.5f, 0}), "");
  layout.w.frame();
  EXPECT_EQ(layout.hit({1.5f, 0}), "");

  // A zero scale flattens the box: nothing is inside it.
  a->transform().setLocalScale({0, 1, 1});
  EXPECT_EQ(layout.hit({100, 0}), "");
}

// Boxes are cached between queries and remade only for colliders that could have moved; each
// case changes something after a first query and checks the box went where the change put it
// (and left where it was). H covers x 21..23, y 0..3 under Parent, which is at x 20.
struct MoveCase {
  const char* what;
  void (*change)(Layout&);
  Vec2 now;           // where the changed collider is found
  const char* there;  // what is found there
  Vec2 before;        // a point the collider covered before the change
};

class CachedBoxes : public testing::TestWithParam<MoveCase> {};

TEST_P(CachedBoxes, FollowWhatMovedThem) {
  const MoveCase& c = GetParam();
  Layout layout;
  ASSERT_EQ(layout.hit({22.5f, 0.5f}), "H");
  c.change(layout);
  EXPECT_EQ(layout.hit(c.now), c.there) << c.what;
  EXPECT_EQ(layout.hit(c.before), "") << c.what;
  layout.w.frame();
  EXPECT_EQ(layout.hit(c.now), c.there) << c.what << ", a frame later";
}

GameObject* parentOf(Layout& l) { return l.w.scene.find("Parent"); }
BoxCollider2D* colliderH(Layout& l) { return l.w.scene.find("Parent/H")->getComponent<BoxCollider2D>(); }

INSTANTIATE_TEST_SUITE_P(Table, CachedBoxes,
                         testing::Values(MoveCase{"the parent moved",
                                                  [](Layout& l) {
                                                    parentOf(l)->transform().setLocalPosition({20, 100, 0});
                                                  },
                                                  {22.5f, 100.5f},
                                                  "H",
                                                  {22.5f, 0.5f}},
                                         MoveCase{"the parent shrank",
                                                  [](Layout& l) {
                                                    parentOf(l)->transform().setLocalScale({1, 1, 1});
                                                  },
                                                  {21, 0.5f},
                                                  "H",
                                                  {22.5f, 2.5f}},
                                         MoveCase{"a new grandparent moved",
                                                  [](Layout& l) {
                                                    GameObject* top = l.w.scene.createObject("Top");
                                                    parentOf(l)->setParent(top);
                                                    top->transform().setLocalPosition({0, 50, 0});
                                                  },
                                                  {22.5f, 50.5f},
                                                  "H",
                                                  {22.5f, 0.5f}},
                                         MoveCase{"the parent was deactivated",
                                                  [](Layout& l) { parentOf(l)->setActive(false); },
                                                  {22.5f, 0.5f},
                                                  "",
                                                  {22.5f, 2.5f}},
                                         MoveCase{
                                             "the object turned",
                                             [](Layout& l) {
                                               l.w.scene.find("Parent/H")->transform().setLocalEulerAngles({0, 0, 90});
                                             },
                                             {20.2f, 0.5f},
                                             "H",
                                             {22.5f, 2.5f}},
                                         MoveCase{"the collider's offset changed, seen from the next frame step",
                                                  [](Layout& l) {
                                                    colliderH(l)->offset = {0, 10.5f};
                                                    l.w.frame();
                                                  },
                                                  {22.5f, 30.5f},
                                                  "H",
                                                  {22.5f, 0.5f}},
                                         MoveCase{"the collider's size changed, seen from the next frame step",
                                                  [](Layout& l) {
                                                    colliderH(l)->size = {1, 0.2f};
                                                    l.w.frame();
                                                  },
                                                  {22.5f, 1.5f},
                                                  "H",
                                                  {22.5f, 2.5f}}));

}  // namespace
