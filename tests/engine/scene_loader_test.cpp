/*
 * Tests how scene and prefab files become objects, and what is reported when they are wrong.
 * FixtureContent supplies an engine and a registry over fixture files; a test launches it and
 * looks at the created objects, or asks loadError() for the report on one bad file. Good files are
 * checked through the registry's dump and through direct pointers, since a dump shows a reference
 * as a path. Bad files are compared with the full text of the report, so a change to wording,
 * position or place breaks the matching row.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "engine/base/log.h"
#include "support/fixture_content.h"

namespace {

using engine::GameObject;
using nlohmann::json;
using test::FixtureContent;
using test::Marker;
using test::Probe;

// Compares a component's dump with the JSON it should equal, covering plain values, vectors,
// lists, nested records, references, calls and resources in one go. The Room and its Probe are
// both switched off in the file, which must not stop them from being created and found.
TEST(SceneLoader, EveryFieldKindReadsBackThroughTheDump) {
  FixtureContent content;
  ASSERT_TRUE(content.engine->launch());
  GameObject* room = content.engine->findObject("Good/Room");
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->tag(), "Interactive");
  EXPECT_FALSE(room->activeSelf());
  EXPECT_EQ(room->transform().localPosition(), (engine::Vec3{1.5f, -0.25f, 2}));
  EXPECT_EQ(room->transform().localEulerAngles(), (engine::Vec3{0, 0, 90}));
  EXPECT_EQ(room->transform().localScale(), (engine::Vec3{2, 2, 1}));
  // Must be an ASSERT, as components()[0] is used below.
  ASSERT_EQ(room->components().size(), 2u);

  // nlohmann's comparison ignores the order of object keys and treats 1 and 1.0 as equal, but the
  // order of array elements counts. The entries of numbers, stops and onDone therefore have to
  // come back in file order.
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
  // The dump starts from the live component and not from the file text, so a field that was read
  // wrongly shows up as a difference here.
  EXPECT_EQ(content.registry.dump(*room->components()[0]), expected);

  auto* probe = room->getComponent<Probe>();
  GameObject* hall = content.engine->findObject("Good/Hall");
  // Forward references: Hall is defined after Room.
  EXPECT_EQ(probe->friendProbe.get(), hall->getComponent<Probe>());
  // The dump gives just "Good/Hall" for this field and for friendProbe alike; only the pointers
  // tell that one holds Hall's Marker and the other its Probe.
  EXPECT_EQ(probe->anyComponent.get(), hall->getComponent<Marker>());
  // The dump names the resource by its path, so its text needs a check of its own.
  EXPECT_EQ(probe->script->text(), "Hello\nworld\n");
}

// Order matters to callers that index roots(), child() or components(), so positions are checked
// here and not just presence.
TEST(SceneLoader, AllObjectsAndComponentsOfAFileAreCreatedInOrder) {
  FixtureContent content;
  ASSERT_TRUE(content.engine->launch());
  const engine::Scene* scene = content.engine->findScene("Good");
  ASSERT_EQ(scene->roots().size(), 2u);
  EXPECT_EQ(scene->roots()[0]->name(), "Room");
  EXPECT_EQ(scene->roots()[1]->name(), "Hall");
  EXPECT_EQ(scene->roots()[0]->child(0)->name(), "Door");
  // An object with no other tag reads back as "Untagged".
  EXPECT_EQ(scene->roots()[1]->tag(), "Untagged");
  // The cast yields null if the second component is of another type, so this checks the type and
  // the position together.
  EXPECT_NE(dynamic_cast<Marker*>(scene->roots()[1]->components()[1].get()), nullptr);
}

// One row of the table: the scene to load and the exact report it must give.
struct BadScene {
  const char* scene;
  const char* message;  // the whole report: one line, naming file, line and column, place and problem
};

// Gives each table row its own test, so one changed message does not hide the results of the
// others.
class BadScenes : public testing::TestWithParam<BadScene> {};

// Every row gets a fresh FixtureContent, so no row sees what an earlier load left behind.
TEST_P(BadScenes, ReportTheFileThePlaceAndTheProblem) {
  FixtureContent content;
  EXPECT_EQ(content.loadError(GetParam().scene), GetParam().message);
}

// A message usually reads file:line:column: place: problem. In the place, objects[0](A) gives the
// index and then the name, and the path goes down from there:
// objects[0](A).children[1](C).components[0].speed. A fault inside a prefab is placed in the
// prefab's file, and bad_prefab_field also names the scene and the instance that used it. Line and
// column are left out where there is no value to point at, as for a missing "name" at the top of a
// file. "../game" is refused as a name, so its message has no file at all.
INSTANTIATE_TEST_SUITE_P(
    Table, BadScenes,
    testing::Values(
        BadScene{"bad_unknown_type",
                 "scenes/bad_unknown_type.scene.json:8:14: objects[0](A).components[0].type: unknown component type "
                 "\"Nope\""},
        BadScene{"bad_unknown_field",
                 "scenes/bad_unknown_field.scene.json:9:15: objects[0](A).components[0].bogus: unknown field \"bogus\" "
                 "for Probe"},
        BadScene{"bad_wrong_kind",
                 "scenes/bad_wrong_kind.scene.json:9:15: objects[0](A).components[0].count: expected an integer, got "
                 "string"},
        BadScene{
            "bad_float_int",
            "scenes/bad_float_int.scene.json:9:15: objects[0](A).components[0].count: expected an integer, got number"},
        BadScene{"bad_unknown_enum",
                 "scenes/bad_unknown_enum.scene.json:9:14: objects[0](A).components[0].mood: unknown enum name \"Foo\" "
                 "for Mood"},
        BadScene{"bad_colour",
                 "scenes/bad_colour.scene.json:9:14: objects[0](A).components[0].tint: expected a colour: [r, g, b], "
                 "[r, g, b, a], \"#RRGGBB\" or \"#RRGGBBAA\", got string"},
        BadScene{"bad_unknown_operation",
                 "scenes/bad_unknown_operation.scene.json:13:18: objects[0](A).components[0].onDone[0].method: unknown "
                 "operation \"Nope\" on Probe"},
        BadScene{"bad_call_argument",
                 "scenes/bad_call_argument.scene.json:14:15: objects[0](A).components[0].onDone[0].arg: expected an "
                 "integer, got string"},
        BadScene{"bad_call_target",
                 "scenes/bad_call_target.scene.json:11:18: objects[0](A).components[0].onDone[0].target: no Probe "
                 "component on \"Plain\""},
        BadScene{"bad_dangling_ref",
                 "scenes/bad_dangling_ref.scene.json:9:22: objects[0](A).components[0].friendObject: no object "
                 "\"Ghost\" in the scene"},
        BadScene{"bad_missing_component",
                 "scenes/bad_missing_component.scene.json:9:21: objects[0](A).components[0].friendProbe: no Probe "
                 "component on \"Plain\""},
        BadScene{"bad_needs_component_type",
                 "scenes/bad_needs_component_type.scene.json:9:22: objects[0](A).components[0].anyComponent: "
                 "\"component\" is required: the field can hold any component"},
        BadScene{"bad_missing_prefab",
                 "scenes/bad_missing_prefab.scene.json:5:14: objects[0].prefab: bad prefab path \"prefabs/nothing\": "
                 "no file prefabs/nothing.prefab.json"},
        BadScene{"bad_prefab_outside",
                 "scenes/bad_prefab_outside.scene.json:5:14: objects[0].prefab: bad prefab path \"prefabs/../game\" "
                 "(expected \"prefabs/NAME\")"},
        BadScene{"bad_prefab_cycle",
                 "prefabs/loop.prefab.json:1:45: children[0].prefab: prefab \"prefabs/loop\" includes itself"},
        BadScene{"bad_prefab_field",
                 "prefabs/broken.prefab.json:1:65: components[0].bogus: unknown field \"bogus\" for Probe (in "
                 "scenes/bad_prefab_field.scene.json: objects[0](Broken))"},
        BadScene{"bad_object_name", "scenes/bad_object_name.scene.json:4:3: objects[0]: \"name\" is missing"},
        BadScene{"bad_rect", "scenes/bad_rect.scene.json:11:14: objects[0](A).rect.width: unknown rect key \"width\""},
        BadScene{"bad_child_value",
                 "scenes/bad_child_value.scene.json:15:17: objects[0](A).children[1](C).components[0].speed: expected "
                 "a number, got boolean"},
        BadScene{"bad_missing_resource",
                 "scenes/bad_missing_resource.scene.json:9:16: objects[0](A).components[0].script: resource "
                 "\"Dialog/none\" not found"},
        BadScene{"bad_data_asset",
                 "scenes/bad_data_asset.scene.json:9:15: objects[0](A).components[0].items: "
                 "Resources/Datas/Bad.json:2:14: version: expected an integer, got string"},
        BadScene{"bad_resource_path",
                 "scenes/bad_resource_path.scene.json:9:16: objects[0](A).components[0].script: resource path "
                 "\"../game\" is not a plain relative path inside Resources"},
        BadScene{"bad_malformed",
                 "scenes/bad_malformed.scene.json: parse error at line 2, column 30: syntax error while parsing object "
                 "key - unexpected ','; expected string literal"},
        BadScene{"bad_no_name", "scenes/bad_no_name.scene.json: \"name\" is missing"},
        BadScene{"bad_no_objects", "scenes/bad_no_objects.scene.json: \"objects\" is missing"},
        BadScene{"bad_name_mismatch",
                 "scenes/bad_name_mismatch.scene.json:1:11: name: expected \"bad_name_mismatch\", the file's name, got "
                 "\"Other\""},
        BadScene{"no_such_scene", "scenes/no_such_scene.scene.json: cannot open the file"},
        BadScene{"../game", "\"../game\" is not a plain scene name"}),
    [](const testing::TestParamInfo<BadScene>& param) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name and wants the
      // names unique. Dropping the rest turns "../game" into "game" and "bad_rect" into "badrect";
      // two scenes that differ only in punctuation would collide.
      std::string name;
      for (char c : std::string(param.param.scene))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      // Must not be empty, so a scene name needs at least one letter or digit.
      return name;
    });

// Reading goes on past a problem: one load names every bad value and reference of the file, in
// the order of the file, a line each.
TEST(SceneLoader, EveryProblemOfAFileIsReportedInOneLoad) {
  FixtureContent content;
  EXPECT_EQ(content.loadError("bad_three_problems"),
            "scenes/bad_three_problems.scene.json:5:64: objects[1](Lock).components[0].bogus: unknown field "
            "\"bogus\" for Probe\n"
            "scenes/bad_three_problems.scene.json:5:75: objects[1](Lock).components[0].mood: unknown enum name "
            "\"Happy\" for Mood\n"
            "scenes/bad_three_problems.scene.json:7:74: objects[2](Key).children[0](Tooth).components[0].friendObject: "
            "no object \"Ghost\" in the scene");
}

// loadScene() refuses the file at the call itself, with false and a single log line. The step that
// follows gives a wrongly queued scene the chance to appear before findScene() looks for it.
TEST(SceneLoader, AFailedLoadLeavesNothingLoaded) {
  FixtureContent content({"Good", "bad_dangling_ref"});
  ASSERT_TRUE(content.engine->launch());
  // Opened after launch(), so only the failed load can add lines.
  engine::log::Capture capture;
  EXPECT_FALSE(content.engine->loadScene("bad_dangling_ref"));
  content.engine->step(1.0 / 60);
  EXPECT_EQ(content.engine->findScene("bad_dangling_ref"), nullptr);
  ASSERT_EQ(capture.lines().size(), 1u) << capture.text();
  EXPECT_TRUE(capture.contains("no object \"Ghost\""));
}

// Places one Door prefab twice, once plain and once with overrides, and then a prefab that is
// built on another one. The plain instance shows what the prefab gives, so changes seen on
// BackDoor must come from its own entry and must not leak into the other.
TEST(SceneLoader, PrefabInstancesMergeOverrides) {
  FixtureContent content({"Prefabbed"});
  ASSERT_TRUE(content.engine->launch());

  GameObject* plain = content.engine->findObject("Prefabbed/Door");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->tag(), "Interactive");
  EXPECT_EQ(plain->transform().localPosition(), (engine::Vec3{1, 1, 0}));
  // The casts below go by position, so the number of components has to be settled first.
  ASSERT_EQ(plain->components().size(), 3u);
  // A static_cast does no check: it relies on the prefab listing Probe, Marker, Probe in that
  // order.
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
  auto* p0 = static_cast<Probe*>(back->components()[0].get());
  auto* p2 = static_cast<Probe*>(back->components()[2].get());
  auto* p3 = static_cast<Probe*>(back->components()[3].get());
  // The label changes from "closed" to "open" while count keeps its value, so an override replaces
  // single fields and not the whole component.
  EXPECT_EQ(p0->label, "open");
  EXPECT_EQ(p0->count, 1);  // kept from the prefab
  // Each instance has its own Knob; a reference shared between instances would point into the
  // other Door.
  EXPECT_EQ(p0->friendObject.get(), back->findChild("Knob"));
  EXPECT_EQ(p2->label, "second");
  EXPECT_EQ(p2->count, 20);
  EXPECT_EQ(p3->label, "added");
  ASSERT_EQ(back->childCount(), 2u);
  EXPECT_EQ(back->child(0)->name(), "Knob");
  EXPECT_EQ(back->child(1)->name(), "Sign");
  // A child that comes after the Knob can also refer to it, and finds the one in its own instance.
  EXPECT_EQ(back->child(1)->getComponent<Probe>()->friendObject.get(), back->child(0));

  // The prefab's own call targets "." (its instance), separately for each instance.
  p0->onDone.invoke();
  first->onDone.invoke();
  // The journal is static, so both instances write to one list and it must be empty before the two
  // calls. BackDoor is invoked first, so the names also prove that each call reached its own
  // instance.
  EXPECT_EQ(Probe::journal, (std::vector<std::string>{"BackDoor.Ping", "Door.Ping"}));

  // A prefab built on another prefab.
  GameObject* locked = content.engine->findObject("Prefabbed/LockedDoor");
  ASSERT_NE(locked, nullptr);
  // The label and the Knob match those of the plain Door, so values and references come through
  // two levels of prefab.
  auto* lp = locked->getComponent<Probe>();
  EXPECT_TRUE(lp->flag);
  EXPECT_EQ(lp->label, "closed");
  EXPECT_EQ(lp->friendObject.get(), locked->findChild("Knob"));
}

// Uses the same file as the bad_rect row, which fails there on the key "width". The reader
// registered here takes over "rect", accepts whatever JSON object it is given and does not look at
// its keys, so the file loads.
TEST(SceneLoader, ObjectKeysAddedByALayerAreReadByIt) {
  FixtureContent content({"bad_rect"});
  content.registry.objectKey("rect", [](GameObject& object, const engine::JsonValue& value, engine::ReadContext& ctx) {
    // A reader reports a problem through ctx.fail() and passes its result on; true means that the
    // value was accepted.
    if (value.type() != simdjson::dom::element_type::OBJECT) return ctx.fail("expected an object");
    object.setTag("HasRect");
    return true;
  });
  // Has to come after objectKey(), because launching is what reads the scene file.
  ASSERT_TRUE(content.engine->launch());
  EXPECT_EQ(content.engine->findObject("bad_rect/A")->tag(), "HasRect");
}

}  // namespace
