#include <gtest/gtest.h>

#include "engine/object/ref.h"
#include "engine/scene/scene_query.h"
#include "support/code_scenes.h"
#include "support/recorder.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

struct Base : engine::Component {};
struct Derived : Base {};
struct Other : engine::Component {};
// An interface that is not a component, mixed in second so that its part lies at an offset.
struct Tappable {
  virtual ~Tappable() = default;
  int taps = 0;
};
struct TappableOther : Other, Tappable {};
// Classes no lookup names before the components are attached: their ids come later.
struct LateBase : engine::Component {};
struct LateDerived : LateBase {};

struct ObjectWorld {
  test::CodeScenes scenes;
  engine::Engine engine{test::settingsWithScenes({"P"}), scenes};
  engine::Scene& scene = engine.createScene("Test");
  void frame() { engine.step(1.0 / 60); }
};

TEST(Ref, ReadsEmptyOnceDestroyedAndStaysEmptyAfterItsSlotIsReused) {
  ObjectWorld w;
  GameObject* door = w.scene.createObject("Door");
  Ref<GameObject> ref = door;
  Ref<Other> componentRef = door->addComponent<Other>();
  const engine::Handle stale = ref.handle();
  EXPECT_EQ(ref.get(), door);
  w.engine.destroy(door);
  EXPECT_TRUE(ref == nullptr);  // marked: empty at once, before the memory is freed
  EXPECT_TRUE(componentRef == nullptr);
  w.frame();  // freed
  // New objects take the freed slots; the old handles must not resolve to them.
  for (int i = 0; i < 4; ++i) w.scene.createObject("New")->addComponent<Other>();
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(componentRef.get(), nullptr);
  EXPECT_EQ(engine::Object::resolve(stale), nullptr);
}

TEST(Hierarchy, ActiveFlagsSiblingOrderAndReparentingKeepWorldPosition) {
  ObjectWorld w;
  GameObject* room = w.scene.createObject("Room");
  GameObject* a = w.scene.createObject("A", room);
  GameObject* b = w.scene.createObject("B", room);
  GameObject* c = w.scene.createObject("C", room);
  b->setSiblingIndex(0);
  EXPECT_EQ(room->child(0), b);
  EXPECT_EQ(a->siblingIndex(), 1);
  EXPECT_EQ(c->siblingIndex(), 2);
  c->setSiblingIndex(99);  // clamped to the last place
  EXPECT_EQ(c->siblingIndex(), 2);

  room->setActive(false);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_FALSE(a->activeInHierarchy());
  room->setActive(true);
  EXPECT_TRUE(a->activeInHierarchy());

  room->transform().setLocalPosition({10, 0, 0});
  room->transform().setLocalEulerAngles({0, 0, 90});
  room->transform().setLocalScale({2, 2, 1});
  a->transform().setLocalPosition({1, 0, 0});
  const Vec3 world = a->transform().position();
  EXPECT_NEAR(world.x, 10, 1e-5);
  EXPECT_NEAR(world.y, 2, 1e-5);
  a->setParent(nullptr);
  EXPECT_NEAR(a->transform().position().x, 10, 1e-5);
  EXPECT_NEAR(a->transform().position().y, 2, 1e-5);
  EXPECT_EQ(w.scene.find("A"), a);
  EXPECT_EQ(w.scene.find("Room/A"), nullptr);

  a->transform().setPosition({0, 0, 0});
  a->setParent(room);
  // (0,0) - (10,0) rotated by -90 degrees is (0,10), halved by the parent's scale.
  EXPECT_NEAR(a->transform().localPosition().x, 0, 1e-5);
  EXPECT_NEAR(a->transform().localPosition().y, 5, 1e-5);
}

TEST(Hierarchy, ADestroyedChildLeavesTheSiblingOrderAtOnceAndIsFreedAtTheFrameEnd) {
  ObjectWorld w;
  std::vector<std::string> journal;
  GameObject* row = w.scene.createObject("Row");
  GameObject* a = w.scene.createObject("A", row);
  GameObject* b = w.scene.createObject("B", row);
  GameObject* c = w.scene.createObject("C", row);
  GameObject* d = w.scene.createObject("D", row);
  b->addComponent<test::Recorder>(journal);
  GameObject* lone = w.scene.createObject("Lone");
  w.frame();
  journal.clear();

  w.engine.destroy(b);
  EXPECT_EQ(row->childCount(), 3u);
  EXPECT_EQ(row->child(1), c);
  EXPECT_EQ(row->child(3), nullptr);
  EXPECT_EQ(c->siblingIndex(), 1);
  EXPECT_EQ(d->siblingIndex(), 2);
  EXPECT_EQ(b->siblingIndex(), -1);
  // Moves count among the live siblings too.
  d->setSiblingIndex(0);
  EXPECT_EQ(row->child(0), d);
  EXPECT_EQ(a->siblingIndex(), 1);
  d->setSiblingIndex(99);
  EXPECT_EQ(d->siblingIndex(), 2);
  // A destroyed root leaves the scene's order too.
  w.engine.destroy(row);
  EXPECT_EQ(lone->siblingIndex(), 0);
  // Still allocated until the frame ends: its name reads, and tear-down runs its steps then.
  EXPECT_EQ(b->name(), "B");
  EXPECT_TRUE(journal.empty());
  w.frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"B.disable", "B.destroy"}));
  EXPECT_EQ(w.scene.roots().size(), 1u);
}

TEST(Lookup, ComponentsOfAClassAndTagsOnActiveObjectsInStableOrder) {
  ObjectWorld w;
  GameObject* first = w.scene.createObject("First");
  first->setTag("Item");
  Derived* d = first->addComponent<Derived>();
  GameObject* child = w.scene.createObject("Child", first);
  Base* b = child->addComponent<Base>();
  b->setEnabled(false);  // disabled components are still found
  GameObject* hidden = w.scene.createObject("Hidden");
  hidden->setTag("Item");
  hidden->addComponent<Base>();
  hidden->setActive(false);  // inactive objects never are
  GameObject* last = w.scene.createObject("Last");
  Base* l = last->addComponent<Base>();
  last->addComponent<Other>();

  EXPECT_EQ(first->getComponent<Base>(), d);  // subclasses count
  EXPECT_EQ(first->getComponent<Other>(), nullptr);
  EXPECT_EQ(first->getComponentInChildren<Base>(), d);
  EXPECT_EQ(findAll<Base>(w.engine), (std::vector<Base*>{d, b, l}));
  EXPECT_EQ(findWithTag(w.engine, "Item"), (std::vector<GameObject*>{first}));
  w.engine.destroy(d);
  EXPECT_EQ(findAll<Base>(w.engine), (std::vector<Base*>{b, l}));
  EXPECT_EQ(w.engine.findObject("Test/First/Child"), child);
  EXPECT_EQ(w.engine.findObject("Nowhere/First"), nullptr);
}

// None of these classes is registered: lookups learn each class when first asked.
TEST(Lookup, ClassesInterfacesAndLateClassesByComponentOrder) {
  ObjectWorld w;
  GameObject* o = w.scene.createObject("O");
  Other* other = o->addComponent<Other>();
  TappableOther* tappable = o->addComponent<TappableOther>();
  LateDerived* late = o->addComponent<LateDerived>();
  Base* base = o->addComponent<Base>();

  EXPECT_EQ(o->getComponent<Other>(), other);  // the first in component order, not the exact one
  Tappable* t = o->getComponent<Tappable>();
  ASSERT_EQ(t, static_cast<Tappable*>(tappable));
  t->taps = 3;  // the part found is the real one, not the object's start
  EXPECT_EQ(tappable->taps, 3);
  EXPECT_EQ(o->getComponent<LateBase>(), late);
  EXPECT_EQ(o->getComponent<Derived>(), nullptr);
  EXPECT_EQ(base->as<Tappable>(), nullptr);
  EXPECT_EQ(static_cast<engine::Component*>(tappable)->as<Other>(), tappable);
  EXPECT_EQ(findAll<Tappable>(w.engine), (std::vector<Tappable*>{tappable}));
  w.engine.destroy(other);
  EXPECT_EQ(o->getComponent<Other>(), tappable);  // destroyed ones are passed over
}

}  // namespace
