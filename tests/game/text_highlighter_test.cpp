/*
 * Steps a small localization world and checks how the highlighter rewrites a label's text:
 * keywords get wrapped in rich-text tags, and further passes leave the result alone. The table
 * test puts the component on the label's own object, while the others name the label through
 * watchedLabel. ContainsAny is tested on its own and also gives the table its expected rich-text
 * setting.
 */
#include <gtest/gtest.h>

#include "engine/render/scene_text_label.h"
#include "game/dialog/text_extensions.h"
#include "game/dialog/text_highlighter.h"
#include "support/localization_world.h"

namespace {

using test::LocalizationWorld;

// The keyword "door" as the default format wraps it; the tests using this constant leave
// richTextFormat unset.
const std::string kDoor = "<b><color=#FFA500FF>door</color></b>";

// One table row. The name becomes part of the test's name, so gtest allows no spaces or
// punctuation in it.
struct Highlight {
  const char* name;
  std::vector<std::string> keywords;
  std::string text;
  std::string shown;
};

class Highlights : public testing::TestWithParam<Highlight> {};

// The component on a scene label's own object, with no label set: it takes that label.
TEST_P(Highlights, WrapEveryOccurrenceOnceAndStayTheSame) {
  engine::SceneTextLabel* label = nullptr;
  LocalizationWorld world("en", [&label](engine::Scene& s) {
    engine::GameObject* o = s.createObject("Label");
    label = o->addComponent<engine::SceneTextLabel>();
    label->setText(GetParam().text);
    // Switched off first, so that finding it on later is the highlighter's doing.
    label->setRichText(false);
    o->addComponent<TextHighlighter>()->keywords = GetParam().keywords;
  });
  world.step();
  EXPECT_EQ(label->text(), GetParam().shown);
  EXPECT_EQ(label->richText(), TextExtensions::ContainsAny(GetParam().text, GetParam().keywords))
      << "rich text is switched on exactly when a keyword is in the text";
  // The wrapped text still contains the keyword, so a plain replace would add another pair of tags
  // on each pass.
  world.step(3);
  EXPECT_EQ(label->text(), GetParam().shown) << "later passes neither nest nor grow";
}

// In EarlierKeywordsFirst, wrapping "door" puts a tag between "red " and "door", so "red door" no
// longer matches.
INSTANTIATE_TEST_SUITE_P(
    Table, Highlights,
    testing::Values(Highlight{"OneKeyword", {"door"}, "the door", "the " + kDoor},
                    Highlight{
                        "EveryOccurrenceButNotAnotherCase", {"door"}, "door, Door, door", kDoor + ", Door, " + kDoor},
                    Highlight{"NoKeywords", {}, "the door", "the door"},
                    Highlight{"NoKeywordInTheText", {"window"}, "the door", "the door"},
                    Highlight{"EarlierKeywordsFirst", {"door", "red door"}, "the red door", "the red " + kDoor},
                    Highlight{"AlreadyWrapped", {"door"}, "the " + kDoor, "the " + kDoor}),
    [](const testing::TestParamInfo<Highlight>& p) { return p.param.name; });

TEST(TextHighlighter, AKeywordTypedLetterByLetterIsWrappedAndLaterLettersFollowTheTags) {
  engine::ui::TextLabel* label = nullptr;
  LocalizationWorld world("en", [&label](engine::Scene& s) {
    label = LocalizationWorld::label(s, "Label", "");
    auto* highlighter = s.createObject("Highlighter")->addComponent<TextHighlighter>();
    highlighter->watchedLabel = label;
    highlighter->keywords = {"door"};
  });
  world.step();
  // A step after each letter lets the highlighter see every partial word. The wrap happens at the
  // "r", and "!" then lands behind the closing tags.
  for (char c : std::string("a door!")) {
    label->appendText(std::string_view(&c, 1));
    world.step();
  }
  EXPECT_EQ(label->text(), "a " + kDoor + "!");
}

TEST(TextHighlighter, AnotherFormatIsUsedAsWritten) {
  engine::ui::TextLabel* label = nullptr;
  LocalizationWorld world("en", [&label](engine::Scene& s) {
    label = LocalizationWorld::label(s, "Label", "a key and a key");
    auto* highlighter = s.createObject("Highlighter")->addComponent<TextHighlighter>();
    highlighter->watchedLabel = label;
    highlighter->keywords = {"key"};
    highlighter->richTextFormat = "<i>{0}</i>";
  });
  // The second pass shows that text in a custom format is also recognised as already wrapped.
  world.step(2);
  EXPECT_EQ(label->text(), "a <i>key</i> and a <i>key</i>");
}

TEST(TextExtensions, ContainsAnyIsAnOrdinalSubstringTest) {
  EXPECT_TRUE(TextExtensions::ContainsAny("the door", {"window", "door"}));
  EXPECT_FALSE(TextExtensions::ContainsAny("the Door", {"door"}));
  EXPECT_FALSE(TextExtensions::ContainsAny("the door", {}));
  // An empty keyword counts as no match, although a plain substring search would find it in any
  // text.
  EXPECT_FALSE(TextExtensions::ContainsAny("the door", {""}));
}

}  // namespace
