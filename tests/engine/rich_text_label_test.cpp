/*
 * Shows that one component field can refer to a UI label or a label in the world through their
 * common base. A small Caption component is registered, a scene file fills its field once with
 * each kind, and the test reads and writes the text through the base pointer. The base itself must
 * be refused when a scene tries to add it.
 */
#include <gtest/gtest.h>

#include "engine/render/scene_text_label.h"
#include "engine/text/rich_text_label.h"
#include "engine/ui/text_label.h"
#include "support/fixture_content.h"

namespace {

// A game component that only shows text, whichever kind of label the scene gives it.
class Caption : public engine::Component {
 public:
  engine::Ref<engine::RichTextLabel> label;
};

void registerCaption(engine::Registry& reg) { reg.component<Caption>("Caption").field<&Caption::label>("label"); }

TEST(RichTextLabel, OneFieldHoldsEitherKindFromASceneFile) {
  test::FixtureContent content({"Captions"});
  // Has to come before launch, which reads the scene that uses this component.
  registerCaption(content.registry);
  ASSERT_TRUE(content.engine->launch());
  engine::GameObject* readers = content.engine->findObject("Captions/Readers");
  ASSERT_NE(readers, nullptr);
  std::vector<Caption*> captions;
  // The cast is unchecked, so the Readers object may hold nothing but Caption components.
  for (const auto& c : readers->components()) captions.push_back(static_cast<Caption*>(c.get()));
  ASSERT_EQ(captions.size(), 2u);

  engine::RichTextLabel* title = captions[0]->label.get();
  engine::RichTextLabel* sign = captions[1]->label.get();
  ASSERT_NE(title, nullptr);
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(title, content.engine->findObject("Captions/Canvas/Title")->getComponent<engine::ui::TextLabel>());
  EXPECT_EQ(sign, content.engine->findObject("Captions/Sign")->getComponent<engine::SceneTextLabel>());
  EXPECT_EQ(title->text(), "Title");
  EXPECT_EQ(sign->text(), "Sign");

  // Writing through the base rebuilds the kind's own layout.
  sign->setText("<b>Open</b>");
  sign->forceMeshUpdate();
  // text() gives back the markup as it was written, tags included.
  EXPECT_EQ(content.engine->findObject("Captions/Sign")->getComponent<engine::SceneTextLabel>()->text(), "<b>Open</b>");
}

TEST(RichTextLabel, TheBaseAloneCannotBePlaced) {
  test::FixtureContent content;
  EXPECT_NE(content.loadError("bad_abstract_label").find("RichTextLabel is abstract and cannot be added"),
            std::string::npos)
      << content.loadError("bad_abstract_label");
}

}  // namespace
