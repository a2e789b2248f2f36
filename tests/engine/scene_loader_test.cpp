/*
 * Checks how scene and prefab files become objects, and what is reported when they cannot. The
 * good files are launched through FixtureContent, then inspected both by dumping a component back
 * to JSON and by following its pointers, since the dump names a referenced object without proving
 * which component was bound. The bad files run through one table that pairs each scene with the
 * text its single error line must contain. The remaining tests cover prefab instances with
 * overrides, a failed load at run time and an object key that is registered from outside the
 * loader.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "support/fixture_content.h"

namespace {

using engine::GameObject;
using nlohmann::json;
using test::FixtureContent;
using test::Marker;
using test::Probe;

TEST(SceneLoader, EveryFieldKindReadsBackThroughTheDump) {
  FixtureContent content;
  ASSERT_TRUE(content.engine->launch());
  // findObject() reaches inactive objects too: Room is found although its activeSelf() is false.
  GameObject* room = content.engine->findObject("Good/Room");
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->tag(), "Interactive");
  EXPECT_FALSE(room->activeSelf());
  EXPECT_EQ(room->transform().localPosition(), (engine::Vec3{1.5f, -0.25f, 2}));
  EXPECT_EQ(room->transform().localEulerAngles(), (engine::Vec3{0, 0, 90}));
  EXPECT_EQ(room->transform().localScale(), (engine::Vec3{2, 2, 1}));
  ASSERT_EQ(room->components().size(), 2u);

  // nlohmann::json ignores the order of keys when it compares objects but not the order of array
  // elements, so the sequence in numbers, stops and onDone counts. The fractions used, such as 2.5
  // and 0.5, are exact in binary and cannot differ by rounding.
  const json expected = json::parse(R"({
    "type": "Probe", "enabled": false,
    "flag": true, "count": -7, "speed": 2.5, "label": "door", "mood": "Angry",
    "offset": [0.5, 1.0], "spot": [1.0, 2.0, 3.0], "tint": [1.0, 0.0, 0.0, 0.5],
    "friendObject": "Good/Room/Door", "friendProbe": "Good/Hall", "anyComponent": "Good/Hall",
    "numbers": [1, 2, 3],
    "stops": [ {"label": "first", "count": 1, "at": "Good/Hall"}, {"label": "second", "count": 0, "at": null} ],
    "stop": {"label": "only", "count": 9, "at": null},
    "onDone": [ {"target": "Good/Hall", "component": "Probe", "method": "Add", "arg": 4},
                {"target": "Good/Room/Door", "component": "Marker", "method": "Touch", "arg": null},
                {"target": "Good/Hall", "component": "Probe", "method": "Follow", "arg": "Good/Room"} ],
    "script": "Dialog/intro", "items": "Datas/Items" })");
  EXPECT_EQ(content.registry.dump(*room->components()[0]), expected);

  auto* probe = room->getComponent<Probe>();
  GameObject* hall = content.engine->findObject("Good/Hall");
  // Forward references: Hall is defined after Room.
  EXPECT_EQ(probe->friendProbe.get(), hall->getComponent<Probe>());
  // The dump gives only "Good/Hall" for this field, and Hall has a Probe as well, so it takes the
  // pointer to show that the Marker was chosen.
  EXPECT_EQ(probe->anyComponent.get(), hall->getComponent<Marker>());
  EXPECT_EQ(probe->script->text(), "Hello\nworld\n");
}

TEST(SceneLoader, AllObjectsAndComponentsOfAFileAreCreatedInOrder) {
  FixtureContent content;
  ASSERT_TRUE(content.engine->launch());
  const engine::Scene* scene = content.engine->findScene("Good");
  ASSERT_EQ(scene->roots().size(), 2u);
  EXPECT_EQ(scene->roots()[0]->name(), "Room");
  EXPECT_EQ(scene->roots()[1]->name(), "Hall");
  EXPECT_EQ(scene->roots()[0]->child(0)->name(), "Door");
  EXPECT_EQ(scene->roots()[1]->tag(), "Untagged");
  EXPECT_NE(dynamic_cast<Marker*>(scene->roots()[1]->components()[1].get()), nullptr);
}

struct BadScene {
  const char* scene;
  const char* message;  // expected to appear in the one error line
};

class BadScenes : public testing::TestWithParam<BadScene> {};

TEST_P(BadScenes, FailWithOneLineNamingFilePlaceAndProblem) {
  FixtureContent content;
  const std::string error = content.loadError(GetParam().scene);
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
  // Holds for problems in nested files too. For bad_prefab_field the line starts with the place in
  // the prefab file and ends with the scene that used it in brackets.
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadScenes,
    testing::Values(
        BadScene{"bad_unknown_type", R"(scenes/bad_unknown_type.scene.json: objects[0].components[0].type: unknown component type "Nope")"},
        BadScene{"bad_unknown_field", R"(scenes/bad_unknown_field.scene.json: objects[0].components[0].bogus: unknown field "bogus" for Probe)"},
        BadScene{"bad_wrong_kind", "objects[0].components[0].count: expected an integer, got string"},
        BadScene{"bad_float_int", "objects[0].components[0].count: expected an integer, got number"},
        BadScene{"bad_unknown_enum", R"(objects[0].components[0].mood: unknown enum name "Foo" for Mood)"},
        BadScene{"bad_colour", "objects[0].components[0].tint: expected a colour"},
        BadScene{"bad_unknown_operation", R"(objects[0].components[0].onDone[0].method: unknown operation "Nope" on Probe)"},
        BadScene{"bad_call_argument", "objects[0].components[0].onDone[0].arg: expected an integer, got string"},
        BadScene{"bad_call_target", R"(objects[0].components[0].onDone[0].target: no Probe component on "Plain")"},
        BadScene{"bad_dangling_ref", R"(objects[0].components[0].friendObject: no object "Ghost" in the scene)"},
        BadScene{"bad_missing_component", R"(objects[0].components[0].friendProbe: no Probe component on "Plain")"},
        BadScene{"bad_needs_component_type", R"(anyComponent: "component" is required)"},
        BadScene{"bad_missing_prefab", R"(objects[0].prefab: bad prefab path "prefabs/nothing": no file prefabs/nothing.prefab.json)"},
        BadScene{"bad_prefab_outside", R"(objects[0].prefab: bad prefab path "prefabs/../game")"},
        BadScene{"bad_prefab_cycle", R"(prefabs/loop.prefab.json: children[0].prefab: prefab "prefabs/loop" includes itself)"},
        BadScene{"bad_prefab_field", R"(prefabs/broken.prefab.json: components[0].bogus: unknown field "bogus" for Probe (in scenes/bad_prefab_field.scene.json: objects[0]))"},
        BadScene{"bad_object_name", R"(scenes/bad_object_name.scene.json: objects[0]: "name" is missing)"},
        BadScene{"bad_rect", R"(objects[0].rect.width: unknown rect key "width")"},
        BadScene{"bad_child_value", "objects[0].children[1].components[0].speed: expected a number, got boolean"},
        BadScene{"bad_missing_resource", R"(objects[0].components[0].script: resource "Dialog/none" not found)"},
        BadScene{"bad_data_asset", "objects[0].components[0].items: Resources/Datas/Bad.json: version: expected an integer, got string"},
        BadScene{"bad_resource_path", R"(resource path "../game" is not a plain relative path)"},
        BadScene{"bad_malformed", "scenes/bad_malformed.scene.json: parse error at line 2, column 30"},
        BadScene{"bad_no_name", R"(scenes/bad_no_name.scene.json: "name" is missing)"},
        BadScene{"bad_no_objects", R"(scenes/bad_no_objects.scene.json: "objects" is missing)"},
        BadScene{"bad_name_mismatch", R"(name: expected "bad_name_mismatch", the file's name, got "Other")"},
        BadScene{"no_such_scene", "scenes/no_such_scene.scene.json: cannot open the file"},
        BadScene{"../game", R"("../game" is not a plain scene name)"}),
    [](const testing::TestParamInfo<BadScene>& param) {
      // GoogleTest accepts only letters, digits and underscores in these names, so the rest is
      // dropped: "../game" becomes "game" and "bad_rect" becomes "badrect". Two scenes that differ
      // only in dropped characters would clash.
      std::string name;
      for (char c : std::string(param.param.scene))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      return name;
    });

TEST(SceneLoader, AFailedLoadLeavesNothingLoaded) {
  // The broken scene is listed so that loadScene() gets as far as its file. A name outside the
  // list is refused earlier, with another message.
  FixtureContent content({"Good", "bad_dangling_ref"});
  ASSERT_TRUE(content.engine->launch());
  engine::log::Capture capture;
  // The dangling reference is found at the request itself, not in a later frame. The step that
  // follows shows that no half-built scene turns up afterwards.
  EXPECT_FALSE(content.engine->loadScene("bad_dangling_ref"));
  content.engine->step(1.0 / 60);
  EXPECT_EQ(content.engine->findScene("bad_dangling_ref"), nullptr);
  ASSERT_EQ(capture.lines().size(), 1u) << capture.text();
  EXPECT_TRUE(capture.contains("no object \"Ghost\""));
}

TEST(SceneLoader, PrefabInstancesMergeOverrides) {
  FixtureContent content({"Prefabbed"});
  ASSERT_TRUE(content.engine->launch());

  GameObject* plain = content.engine->findObject("Prefabbed/Door");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->tag(), "Interactive");
  EXPECT_EQ(plain->transform().localPosition(), (engine::Vec3{1, 1, 0}));
  ASSERT_EQ(plain->components().size(), 3u);
  auto* first = static_cast<Probe*>(plain->components()[0].get());
  EXPECT_EQ(first->label, "closed");
  // A reference in the prefab file resolves inside its own instance.
  EXPECT_EQ(first->friendObject.get(), plain->findChild("Knob"));

  GameObject* back = content.engine->findObject("Prefabbed/BackDoor");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->tag(), "Interactive");
  EXPECT_EQ(back->transform().localPosition(), (engine::Vec3{5, 0, 0}));
  // Probe, Marker, Probe from the prefab, overridden in order; the fourth entry is appended.
  ASSERT_EQ(back->components().size(), 4u);
  // Taken by index because this object holds several Probes, and getComponent() could not tell
  // them apart. The casts rely on the order Probe, Marker, Probe, Probe.
  auto* p0 = static_cast<Probe*>(back->components()[0].get());
  auto* p2 = static_cast<Probe*>(back->components()[2].get());
  auto* p3 = static_cast<Probe*>(back->components()[3].get());
  EXPECT_EQ(p0->label, "open");
  EXPECT_EQ(p0->count, 1);  // kept from the prefab
  // Must be the Knob under BackDoor. A reference resolved once for the prefab and then copied
  // would point at another instance's Knob.
  EXPECT_EQ(p0->friendObject.get(), back->findChild("Knob"));
  EXPECT_EQ(p2->label, "second");
  EXPECT_EQ(p2->count, 20);
  // An entry past the end of the prefab's component list has nothing to override, so it becomes a
  // new component.
  EXPECT_EQ(p3->label, "added");
  ASSERT_EQ(back->childCount(), 2u);
  EXPECT_EQ(back->child(0)->name(), "Knob");
  EXPECT_EQ(back->child(1)->name(), "Sign");
  // Sign's reference ends at the Knob beside it in this instance.
  EXPECT_EQ(back->child(1)->getComponent<Probe>()->friendObject.get(), back->child(0));

  // The prefab's own call targets "." (its instance), separately for each instance.
  p0->onDone.invoke();
  first->onDone.invoke();
  // The journal is a static of Probe that every instance writes to, so it keeps the order of the
  // calls: BackDoor was invoked first although Door was looked up first.
  EXPECT_EQ(Probe::journal, (std::vector<std::string>{"BackDoor.Ping", "Door.Ping"}));

  // A prefab built on another prefab.
  GameObject* locked = content.engine->findObject("Prefabbed/LockedDoor");
  ASSERT_NE(locked, nullptr);
  auto* lp = locked->getComponent<Probe>();
  EXPECT_TRUE(lp->flag);
  // Label and Knob match what Door has, so content of the inner prefab survives the outer layer,
  // and the reference is again bound inside this instance.
  EXPECT_EQ(lp->label, "closed");
  EXPECT_EQ(lp->friendObject.get(), locked->findChild("Knob"));
}

TEST(SceneLoader, ObjectKeysAddedByALayerAreReadByIt) {
  FixtureContent content({"bad_rect"});
  // The callback's result tells the loader whether the value was accepted. This one takes any
  // object without looking at its keys, so the file that the table above expects to fail over
  // "width" loads here. It has to be registered before launch() reads the scene.
  content.registry.objectKey("rect", [](GameObject& object, const json& value, engine::ReadContext& ctx) {
    if (!value.is_object()) return ctx.fail("expected an object");
    object.setTag("HasRect");
    return true;
  });
  ASSERT_TRUE(content.engine->launch());
  EXPECT_EQ(content.engine->findObject("bad_rect/A")->tag(), "HasRect");
}

}  // namespace
