/*
 * Checks how labels take their text from language keys, and how they follow a change of language.
 * The label tests build a fresh `Menu`, whose canvas stays hidden until the keys are set, so
 * enabling it localizes labels that already know their keys. The tests then step the world and
 * switch language through `ChangeView::OnChangeLanguage`, which reaches subscribed labels through
 * a shared change event. Results are read back from the labels' text, the event's subscriber count
 * and the world's journal.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/object/lifetime.h"
#include "game/localization/change_view.h"
#include "game/localization/set_text_alignment.h"
#include "game/localization/ui_text_localize.h"
#include "support/localization_world.h"

namespace {

using Lexora::LanguageType;
using Lexora::LocalizationSys;
using Lexora::UITextLocalize;
using test::LocalizationWorld;

// Sets a registered field as a scene file would.
void set(LocalizationWorld& w, engine::Component& c, std::string_view field, const nlohmann::json& value) {
  std::string error;
  // A fatal assertion in a helper ends only the helper, so the `Menu` constructor runs on after a
  // field that could not be set.
  ASSERT_TRUE(w.registry.setField(c, field, value, error)) << error;
}

// One canvas with a label for each behaviour under test. `view` has a default initializer, so
// declared after `world` it would be set back to null once the builder had filled it.
struct Menu {
  ChangeView* view = nullptr;  // before the world, whose scene builder sets it
  LocalizationWorld world;

  explicit Menu(const std::string& language)
      : world(language, [this](engine::Scene& s) {
          engine::GameObject* canvas = s.createObject("Canvas");
          view = canvas->addComponent<ChangeView>();
          LocalizationWorld::label(s, "Static", "?", canvas)->gameObject()->addComponent<UITextLocalize>();
          LocalizationWorld::label(s, "Dynamic", "s200003", canvas)
              ->gameObject()
              ->addComponent<UITextLocalize>()
              ->isChange = true;
          // Holds a key inside a longer text, to show that only a text that is a key as a whole
          // gets replaced.
          LocalizationWorld::label(s, "Sentence", "A plain sentence, s200003 inside.", canvas)
              ->gameObject()
              ->addComponent<UITextLocalize>()
              ->isChange = true;
          LocalizationWorld::label(s, "Missing", "kept", canvas)->gameObject()->addComponent<UITextLocalize>();
          LocalizationWorld::label(s, "Later", "?", canvas)->gameObject()->addComponent<UITextLocalize>();
          // Keys are set as a scene file sets them, before the labels are enabled.
          canvas->setActive(false);
        }) {
    set(world, *world.object("P/Canvas/Static").getComponent<UITextLocalize>(), "textKey", "s100001");
    set(world, *world.object("P/Canvas/Missing").getComponent<UITextLocalize>(), "textKey", "s100003");
    set(world, *world.object("P/Canvas/Later").getComponent<UITextLocalize>(), "textKey", "s100001");
    // Switched off on its own, so that showing the canvas in the next line leaves this label
    // hidden and still reading "?".
    world.object("P/Canvas/Later").setActive(false);
    world.object("P/Canvas").setActive(true);
  }
};

TEST(UITextLocalize, AStaticLabelSwitchesLanguageInTheFrameOfTheChange) {
  Menu menu("zh-Hans");
  menu.world.step();
  EXPECT_EQ(menu.world.text("P/Canvas/Static"), "开始游戏");
  // The change event reaches the label at once: no frame step in between.
  menu.view->OnChangeLanguage(1);
  EXPECT_EQ(menu.world.text("P/Canvas/Static"), "New Game");
  EXPECT_EQ(menu.view->value, 1);
}

TEST(UITextLocalize, ALabelShownBetweenItsStepsHasItsTextAtOnce) {
  Menu menu("en");
  menu.world.step();
  EXPECT_EQ(menu.world.text("P/Canvas/Later"), "?");
  // As a tap handler would show a panel: the frame's draw comes before the label's start step.
  menu.world.object("P/Canvas/Later").setActive(true);
  EXPECT_EQ(menu.world.text("P/Canvas/Later"), "New Game");
}

TEST(UITextLocalize, ADynamicLabelLocalizesAKeyNameOnceAndAgainWhenItIsWrittenAgain) {
  Menu menu("zh-Hans");
  menu.world.step();
  auto* dynamic = menu.world.object("P/Canvas/Dynamic").getComponent<engine::RichTextLabel>();
  EXPECT_EQ(dynamic->text(), "盒底");
  nlohmann::json key;
  std::string error;
  ASSERT_TRUE(menu.world.registry.getField(*menu.world.object("P/Canvas/Dynamic").getComponent<UITextLocalize>(),
                                           "textKey", key, error));
  // No one set this field: the label took the key from its own text before replacing it.
  EXPECT_EQ(key, "s200003");
  menu.view->OnChangeLanguage(1);
  menu.world.step();
  // The remembered key is not used again here; a label with `isChange` goes by what its text says
  // now.
  EXPECT_EQ(dynamic->text(), "盒底") << "the old language's text names no key";
  dynamic->setText("s200003");
  menu.world.step();
  EXPECT_EQ(dynamic->text(), "Box Bottom");
  EXPECT_EQ(menu.world.text("P/Canvas/Sentence"), "A plain sentence, s200003 inside.");
}

TEST(UITextLocalize, AFailingLabelKeepsItsTextAndWritesItsErrorOncePerLanguage) {
  Menu menu("zh-Hans");
  // Thirty frames give a label that retried every frame the chance to repeat its error.
  menu.world.step(30);
  EXPECT_EQ(menu.world.text("P/Canvas/Missing"), "kept");
  const std::string line = "P/Canvas/Missing: UITextLocalize: TextKey not found: s100003";
  auto count = [&menu, &line] {
    int n = 0;
    // Taking the lines also empties the journal, so the second count sees only what came after the
    // language change.
    for (const std::string& entry : menu.world.journal.take()) n += entry == "log " + line;
    return n;
  };
  EXPECT_EQ(count(), 1);
  menu.view->OnChangeLanguage(1);
  menu.world.step(30);
  EXPECT_EQ(count(), 1) << "a new language fails anew, once";
}

TEST(UITextLocalize, ADestroyedLabelLeavesTheChangeEvent) {
  Menu menu("zh-Hans");
  menu.world.step();
  const size_t subscribed = LocalizationSys::ChangeCurLanguageTypeEvent().size();
  // Five labels exist, but "Later" is inactive and not subscribed.
  EXPECT_EQ(subscribed, 4u);
  engine::destroy(&menu.world.object("P/Canvas/Static"));
  menu.world.step();
  EXPECT_EQ(LocalizationSys::ChangeCurLanguageTypeEvent().size(), subscribed - 1);
  menu.view->OnChangeLanguage(1);  // reaches the three left; the sanitizers watch the destroyed one
  EXPECT_EQ(menu.world.text("P/Canvas/Dynamic"), "盒底");
}

TEST(ChangeView, ANumberThatIsNoLanguageIsRefusedAndTheLanguageStays) {
  Menu menu("en");
  menu.world.step();
  // 5 and -1 lie on either side of the valid numbers, 0 and 1.
  menu.view->OnChangeLanguage(5);
  menu.view->OnChangeLanguage(-1);
  EXPECT_EQ(LocalizationSys::CurrentLanguage(), LanguageType::English);
  // Still 0 although the world started in English, which is number 1: a refused call does not
  // store its number.
  EXPECT_EQ(menu.view->value, 0);
  menu.world.step();
  EXPECT_EQ(menu.world.text("P/Canvas/Static"), "New Game");
  const std::vector<std::string> lines = menu.world.journal.take();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "log ChangeView: there is no language 5 (0 Chinese, 1 English); the language stays"),
            lines.end());
}

TEST(SetTextAlignment, MakesItsLabelLeftAlignedAndVerticallyCentredAtStart) {
  LocalizationWorld world("en", [](engine::Scene& s) {
    engine::ui::TextLabel* label = LocalizationWorld::label(s, "Label", "x");
    // Right and bottom differ from the expected left and middle, so the label's earlier settings
    // cannot pass the test.
    label->setAlignment(engine::TextAlignment::Right);
    label->setVerticalAlignment(engine::VerticalAlignment::Bottom);
    label->gameObject()->addComponent<SetTextAlignment>()->textComponent = label;
  });
  world.step();
  auto* label = world.object("P/Label").getComponent<engine::RichTextLabel>();
  EXPECT_EQ(label->alignment(), engine::TextAlignment::Left);
  EXPECT_EQ(label->verticalAlignment(), engine::VerticalAlignment::Middle);
}

}  // namespace
