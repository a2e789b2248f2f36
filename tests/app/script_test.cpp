/*
 * Feeds script text to runner::parseScript and compares the resulting commands, or the error text,
 * with literal expectations. Two tables carry most of the cases: one holds single lines that must
 * parse to exactly one command, the other holds texts that must be refused with an exact message.
 * Separate tests cover what a single line cannot show, such as key names, line counting and the
 * unrolling of nested repeat blocks. Each parse gets a fresh script and error string, so nothing
 * passes from one case to the next.
 */
#include <gtest/gtest.h>

#include "app/script.h"

namespace {

using runner::Op;

// The rows fill these fields by position, so a pointer row has to write 0, 0 for count and seconds
// before its coordinates. A field that a row leaves out keeps its zero default and is still
// compared, which asserts that the parser left it at zero too.
struct GoodLine {
  const char* text;
  Op op;
  // A command that ends in free text keeps the inner spaces of its last word: "SetText hello
  // there" gives "SetText" and then the single word "hello there".
  std::vector<std::string> words;
  uint64_t count = 0;
  double seconds = 0;
  double x = 0, y = 0;
};

class ScriptGoodLine : public testing::TestWithParam<GoodLine> {};

// Compares the whole command except its key, which KeysArePressedHeldAndReleasedByName covers.
TEST_P(ScriptGoodLine, Parses) {
  const GoodLine& g = GetParam();
  runner::Script script;
  std::string error;
  ASSERT_TRUE(runner::parseScript(g.text, script, error)) << error;
  // Fatal on a mismatch, because script[0] below must exist.
  ASSERT_EQ(script.size(), 1u);
  const runner::Command& c = script[0];
  EXPECT_EQ(c.op, g.op);
  EXPECT_EQ(c.line, 1);
  EXPECT_EQ(c.words, g.words);
  EXPECT_EQ(c.count, g.count);
  // Exact comparison works for these numbers, since 1.5, 0.25 and -540.5 have exact binary forms.
  EXPECT_EQ(c.seconds, g.seconds);
  EXPECT_EQ(c.x, g.x);
  EXPECT_EQ(c.y, g.y);
}

// Some rows pin down rules beyond the plain syntax. Spaces and tabs around words are dropped, and
// a trailing "\r" is ignored, so files with Windows line ends parse. The text after # in the tap
// row is cut off, while the # inside the quoted colour stays part of the value. Without a limit,
// until-scene waits 10 seconds.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptGoodLine,
    testing::Values(
        GoodLine{"frames 12", Op::Frames, {}, 12}, GoodLine{"frames 0", Op::Frames, {}, 0},
        GoodLine{"wait 1.5", Op::Wait, {}, 0, 1.5}, GoodLine{"  wait\t0.25  ", Op::Wait, {}, 0, 0.25},
        GoodLine{"until-scene Room", Op::UntilScene, {"Room"}, 0, 10},
        GoodLine{"until-scene Room 2.5", Op::UntilScene, {"Room"}, 0, 2.5},
        GoodLine{"pointer 960 -540.5", Op::Pointer, {}, 0, 0, 960, -540.5},
        GoodLine{"tap 1 2 # press the door", Op::Tap, {}, 0, 0, 1, 2}, GoodLine{"down", Op::Down, {}},
        GoodLine{"up", Op::Up, {}}, GoodLine{"tap-object S1/Room/Door", Op::TapObject, {"S1/Room/Door"}},
        GoodLine{"hover-object S1/Room/Door", Op::HoverObject, {"S1/Room/Door"}},
        GoodLine{"call P/Switcher SceneSwitcher Load Room", Op::Call, {"P/Switcher", "SceneSwitcher", "Load", "Room"}},
        GoodLine{"call P/Menu Menu Open", Op::Call, {"P/Menu", "Menu", "Open"}},
        GoodLine{
            "call P/Label TextLabel SetText hello there", Op::Call, {"P/Label", "TextLabel", "SetText", "hello there"}},
        GoodLine{"dump", Op::Dump, {}}, GoodLine{"dump-object P/A", Op::DumpObject, {"P/A"}},
        GoodLine{"expect-log scene Room loaded", Op::ExpectLog, {"scene Room loaded"}},
        GoodLine{"expect P/A position [1, 2, 0]", Op::Expect, {"P/A", "position", "[1, 2, 0]"}},
        GoodLine{"expect P/A SpriteRenderer.color \"#FF0000FF\"",
                 Op::Expect,
                 {"P/A", "SpriteRenderer.color", "\"#FF0000FF\""}},
        GoodLine{
            "expect-dump heldItems [\"Heart\", \"BoxKey\"]", Op::ExpectDump, {"heldItems", "[\"Heart\", \"BoxKey\"]"}},
        GoodLine{"expect-save /ObjectManager/interactiveStateDict/Lock true",
                 Op::ExpectSave,
                 {"/ObjectManager/interactiveStateDict/Lock", "true"}},
        GoodLine{"expect-sound sound_Click", Op::ExpectSound, {"sound_Click"}},
        GoodLine{"screenshot out.png", Op::Screenshot, {"out.png"}}, GoodLine{"quit\r", Op::Quit, {}}));

// Line order is command order here, so each expected pair is checked against the command at the
// same index. Key names are lower case; the table of bad lines shows "Space" being refused.
TEST(Script, KeysArePressedHeldAndReleasedByName) {
  runner::Script script;
  std::string error;
  ASSERT_TRUE(runner::parseScript("key escape\nhold alt\nkey enter\nrelease alt\nhold h", script, error)) << error;
  const std::vector<std::pair<Op, engine::Key>> expected = {{Op::Key, engine::Key::Escape},
                                                            {Op::Hold, engine::Key::Alt},
                                                            {Op::Key, engine::Key::Enter},
                                                            {Op::Release, engine::Key::Alt},
                                                            {Op::Hold, engine::Key::H}};
  // Fatal, so that the loop cannot index past the end of a shorter script.
  ASSERT_EQ(script.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(script[i].op, expected[i].first) << i;
    EXPECT_EQ(script[i].key, expected[i].second) << i;
  }
}

TEST(Script, SkipsBlankLinesAndCommentsAndCountsLines) {
  runner::Script script;
  std::string error;
  ASSERT_TRUE(runner::parseScript("\xEF\xBB\xBF# content: tests/fixtures/x\n\n  # note\r\nframes 2\nkey space\n",
                                  script, error))
      << error;
  ASSERT_EQ(script.size(), 2u);
  EXPECT_EQ(script[0].line, 4);
  EXPECT_EQ(script[1].line, 5);
  EXPECT_EQ(script[1].key, engine::Key::Space);
}

// A repeat block is unrolled while parsing: the script holds the body's commands once per run,
// each with the line it was written on, and holds nothing for the repeat and end lines themselves.
TEST(Script, RepeatPutsItsBodyInAsOftenAsAskedAndBlocksNest) {
  runner::Script script;
  std::string error;
  ASSERT_TRUE(runner::parseScript(
      "frames 1\nrepeat 2\n  tap 1 2\n  repeat 3\n    frames 1\n  end\nend\nrepeat 1\nend\ndump", script, error))
      << error;
  std::vector<std::pair<Op, int>> ops;
  for (const runner::Command& c : script) ops.emplace_back(c.op, c.line);
  const std::vector<std::pair<Op, int>> body = {{Op::Tap, 3}, {Op::Frames, 5}, {Op::Frames, 5}, {Op::Frames, 5}};
  std::vector<std::pair<Op, int>> expected = {{Op::Frames, 1}};
  for (int run = 0; run < 2; ++run) expected.insert(expected.end(), body.begin(), body.end());
  expected.emplace_back(Op::Dump, 10);
  EXPECT_EQ(ops, expected);
}

// These are strings rather than character pointers because one row builds its text and its message
// at run time.
struct BadLine {
  std::string text;
  std::string error;
};

class ScriptBadLine : public testing::TestWithParam<BadLine> {};

// The message is compared in full, so a change of wording in the parser has to be matched in the
// table below.
TEST_P(ScriptBadLine, NamesTheLineAndTheProblem) {
  runner::Script script;
  std::string error;
  EXPECT_FALSE(runner::parseScript(GetParam().text, script, error));
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptBadLine,
    testing::Values(
        BadLine{"frames 1\n\n# c\nframes 1\nframes 1\nframes 1\njump 3", "script:7: unknown command \"jump\""},
        BadLine{"frames", "script:1: frames: expected the number of frames"},
        BadLine{"frames -1", "script:1: frames: expected a whole number of frames, got \"-1\""},
        BadLine{"frames 2.5", "script:1: frames: expected a whole number of frames, got \"2.5\""},
        BadLine{"frames 2 3", "script:1: frames: unexpected \"3\""},
        BadLine{"wait soon", "script:1: wait: expected a number of seconds (0 or more), got \"soon\""},
        BadLine{"wait -1", "script:1: wait: expected a number of seconds (0 or more), got \"-1\""},
        BadLine{"wait inf", "script:1: wait: expected a number of seconds (0 or more), got \"inf\""},
        BadLine{"until-scene", "script:1: until-scene: expected a scene name"},
        BadLine{"until-scene Room 0",
                "script:1: until-scene: expected a time limit in seconds (more than 0), got \"0\""},
        BadLine{"pointer 3", "script:1: pointer: expected X Y (screen pixels)"},
        BadLine{"tap x 3", "script:1: tap: X is not a number: \"x\""},
        BadLine{"pointer 3 1,5", "script:1: pointer: Y is not a number: \"1,5\""},
        BadLine{"pointer 1e308 0",
                "script:1: pointer: the position is out of range (at most 1000000 pixels either way)"},
        BadLine{"tap 0 -1000001", "script:1: tap: the position is out of range (at most 1000000 pixels either way)"},
        BadLine{"key " + std::string(5'000'000, 'K'),
                "script:1: key: unknown key \"" + std::string(200, 'K') + "\"..."},
        BadLine{"down now", "script:1: down: unexpected \"now\""}, BadLine{"key", "script:1: key: expected a key name"},
        BadLine{"key Space", "script:1: key: unknown key \"Space\""},
        BadLine{"hold", "script:1: hold: expected a key name"},
        BadLine{"release shift", "script:1: release: unknown key \"shift\""},
        BadLine{"call P/A Comp", "script:1: call: expected PATH COMPONENT OPERATION [ARG]"},
        BadLine{"expect P/A activeSelf", "script:1: expect: expected PATH FIELD VALUE"},
        BadLine{"expect-log", "script:1: expect-log: expected the text to look for"},
        BadLine{"expect-dump frame", "script:1: expect-dump: expected FIELD VALUE"},
        BadLine{"expect-save /A", "script:1: expect-save: expected POINTER VALUE"},
        BadLine{"expect-sound", "script:1: expect-sound: expected the clip's name"},
        BadLine{"expect-sound a b", "script:1: expect-sound: unexpected \"b\""},
        BadLine{"dump-object", "script:1: dump-object: expected an object path"},
        BadLine{"screenshot", "script:1: screenshot: expected a file name"},
        BadLine{"repeat", "script:1: repeat: expected a whole number of runs (1 or more), got \"\""},
        BadLine{"repeat 0\nend", "script:1: repeat: expected a whole number of runs (1 or more), got \"0\""},
        BadLine{"repeat 2 times\nend", "script:1: repeat: expected a whole number of runs (1 or more), got \"2\""},
        BadLine{"frames 1\nrepeat 2\nrepeat 3\nend", "script:2: repeat: no end closes it"},
        BadLine{"end", "script:1: end: no repeat is open"},
        BadLine{"repeat 2\nend now", "script:2: end: unexpected \"now\""},
        BadLine{"repeat 100000\nframes 1\nframes 1\nend",
                "script:1: repeat: the script would run more than 100000 commands"}));

// 0.1 has no exact binary form, so printing with a fixed high precision would show extra digits;
// the shortest text that reads back as the same double is "0.1". Whole numbers come out without a
// decimal point.
TEST(Script, FormatsNumbersInShortestRoundTripForm) {
  EXPECT_EQ(runner::formatNumber(120), "120");
  EXPECT_EQ(runner::formatNumber(0.1), "0.1");
  EXPECT_EQ(runner::formatNumber(-540.5), "-540.5");
}

}  // namespace
