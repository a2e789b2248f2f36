/*
 * Drives the component registry against the loaded fixture scene "Good": operations called with
 * text or typed arguments, fields set and read as JSON, and a component dumped. Operations on
 * Probe leave a line in its static journal, which shows what arrived after conversion; refusals
 * are checked by their error text. The fixture launches the engine first, since the objects exist
 * only after that.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/fixture_content.h"

namespace {

using nlohmann::json;
using test::FixtureContent;
using test::Probe;

// Launches the content anew for each test. The hall and probe pointers are borrowed from the
// engine inside content and are good only as long as it lives.
struct GoodScene : testing::Test {
  FixtureContent content{{"Good"}};
  engine::GameObject* hall = nullptr;
  Probe* probe = nullptr;
  void SetUp() override {
    ASSERT_TRUE(content.engine->launch());
    hall = content.engine->findObject("Good/Hall");
    probe = hall->getComponent<Probe>();
  }
};

struct CallCase {
  const char* component;
  const char* method;
  // No value means a call without an argument, which Ping needs and Add refuses.
  std::optional<std::string_view> arg;
  const char* outcome;  // the journal line, or a part of the error
};

class RunnerCall : public GoodScene, public testing::WithParamInterface<CallCase> {};

TEST_P(RunnerCall, ConvertsTheTextArgumentToTheOperationsKind) {
  const CallCase& c = GetParam();
  std::string error;
  const bool ok = content.registry.call(*hall, c.component, c.method, c.arg, error);
  // The table has no column for success: a journal line starts with the object's name, "Hall.",
  // and an error does not, so the text tells the two apart. An empty journal gives an empty
  // outcome, which fails the check instead of calling back() on nothing.
  const std::string outcome = ok ? (Probe::journal.empty() ? "" : Probe::journal.back()) : error;
  EXPECT_NE(outcome.find(c.outcome), std::string::npos) << outcome;
}

INSTANTIATE_TEST_SUITE_P(Table, RunnerCall,
                         testing::Values(CallCase{"Probe", "Ping", std::nullopt, "Hall.Ping"},
                                         CallCase{"Probe", "SetFlag", "true", "Hall.SetFlag(true)"},
                                         CallCase{"Probe", "Add", "-3", "Hall.Add(-3)"},
                                         CallCase{"Probe", "Scale", "1.5", "Hall.Scale(1.50)"},
                                         CallCase{"Probe", "Say", "two words", "Hall.Say(two words)"},
                                         CallCase{"Probe", "Follow", "Good/Room/Door", "Hall.Follow(Door)"},
                                         CallCase{"Probe", "Add", "x", R"(Probe.Add takes an integer, not "x")"},
                                         CallCase{"Probe", "SetFlag", "1", R"(Probe.SetFlag takes a boolean, not "1")"},
                                         CallCase{"Probe", "Ping", "1", R"(Probe.Ping takes no argument, not "1")"},
                                         CallCase{"Probe", "Add", std::nullopt, "Probe.Add takes an integer"},
                                         CallCase{"Probe", "Follow", "Good/Nowhere", R"(no object "Good/Nowhere")"},
                                         CallCase{"Probe", "Jump", std::nullopt,
                                                  R"(unknown operation "Jump" on Probe)"},
                                         CallCase{"Ghost", "Ping", std::nullopt, R"(unknown component type "Ghost")"}));

// The name "GameObject" addresses the object itself, and "enabled" is called by the name of the
// component it switches. The text must be a boolean word: "1" is refused, not converted.
TEST_F(GoodScene, EveryObjectAndComponentCanBeSwitchedFromACall) {
  std::string error;
  ASSERT_TRUE(content.registry.call(*hall, "GameObject", "SetActive", "false", error)) << error;
  EXPECT_FALSE(hall->activeSelf());
  ASSERT_TRUE(content.registry.call(*hall, "GameObject", "SetActive", "true", error)) << error;
  EXPECT_TRUE(hall->activeSelf());
  ASSERT_TRUE(content.registry.call(*hall, "Probe", "enabled", "false", error)) << error;
  EXPECT_FALSE(probe->enabled());
  EXPECT_FALSE(content.registry.call(*hall, "GameObject", "SetActive", "1", error));
  EXPECT_EQ(error, R"(GameObject.SetActive takes a boolean, not "1")");
}

// Unlike call, invoke takes a typed value and parses no text: the integer 3 is widened for Scale
// and logged as 3.00, but the text "3" is refused where an integer is due.
TEST_F(GoodScene, InvokeChecksTheArgumentKind) {
  std::string error;
  EXPECT_TRUE(content.registry.invoke(*probe, "Scale", engine::CallArgument(3), error));
  EXPECT_EQ(Probe::journal.back(), "Hall.Scale(3.00)");
  EXPECT_FALSE(content.registry.invoke(*probe, "Add", engine::CallArgument(std::string("3")), error));
  EXPECT_EQ(error, "Probe.Add takes an integer, not a text");
}

TEST_F(GoodScene, SetFieldReadsJsonLikeASceneFile) {
  std::string error;
  json value;
  ASSERT_TRUE(content.registry.setField(*probe, "tint", "#FF000080", error)) << error;
  ASSERT_TRUE(content.registry.getField(*probe, "tint", value, error));
  // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502, read back as the fourth
  // number of the array.
  EXPECT_FLOAT_EQ(value[3].get<float>(), 128.0f / 255.0f);
  // The reference is a path within the scene, without the "Good/" that findObject takes below.
  ASSERT_TRUE(content.registry.setField(*probe, "friendObject", {{"ref", "Room/Door"}}, error)) << error;
  EXPECT_EQ(probe->friendObject.get(), content.engine->findObject("Good/Room/Door"));
  ASSERT_TRUE(content.registry.setField(*probe, "enabled", false, error));
  EXPECT_FALSE(probe->enabled());

  EXPECT_FALSE(content.registry.setField(*probe, "mood", "Sad", error));
  EXPECT_EQ(error, R"(mood: unknown enum name "Sad" for Mood)");
  EXPECT_FALSE(content.registry.setField(*probe, "friendObject", {{"ref", "Ghost"}}, error));
  EXPECT_EQ(error, R"(friendObject: no object "Ghost" in the scene)");
  EXPECT_FALSE(content.registry.getField(*probe, "nothing", value, error));
  EXPECT_EQ(error, R"(unknown field "nothing" for Probe)");
}

TEST_F(GoodScene, ADestroyedReferenceDumpsAsNull) {
  Probe* room = content.engine->findObject("Good/Room")->getComponent<Probe>();
  // No step runs between this and the dump, so the references have to read as null straight after
  // the call.
  content.engine->destroy(content.engine->findObject("Good/Room/Door"));
  // Must stay const: on a non-const json, operator[] adds a missing key as null, and the checks
  // below would pass without the field.
  const json dump = content.registry.dump(*room);
  EXPECT_TRUE(dump["friendObject"].is_null());
  EXPECT_TRUE(dump["onDone"][1]["target"].is_null());
}

}  // namespace
