/*
 * Checks over real engine frames how a label's opacity follows the picture above it. Bubble builds
 * an image that fades in and out by itself, with a FadeWithImage label on a child object. The
 * tests step the world and compare the label's alpha with the image's alpha from before the step,
 * scaled by the alpha the label was given.
 */
#include "game/effects/fade_with_image.h"

#include <gtest/gtest.h>

#include "engine/ui/text_label.h"
#include "game/effects/fade_in_out_then_disable.h"
#include "tests/game/effect_world.h"

namespace {

using engine::GameObject;
using test::EffectWorld;

// A thought bubble: a transparent picture that fades in and out, with its words on a child.
struct Bubble {
  EffectWorld world;
  GameObject* bubble = nullptr;
  engine::ui::TextLabel* words = nullptr;

  // The builder runs inside launch, before the components wake, so ownAlpha is already on the
  // label when FadeWithImage starts.
  explicit Bubble(float ownAlpha = 1) {
    world.launch([&](engine::Scene& s, GameObject& canvas) {
      bubble = EffectWorld::box(s, "Bubble", &canvas);
      bubble->getComponent<engine::ui::Image>()->setColor({1, 1, 1, 0});
      bubble->addComponent<FadeInOutThenDisable>()->fadeDuration = 1;
      GameObject* text = s.createObject("Text", bubble);
      words = text->addComponent<engine::ui::TextLabel>();
      words->setColor({0.2f, 0.1f, 0.1f, ownAlpha});
      text->addComponent<FadeWithImage>();
    });
  }
  float imageAlpha() const { return bubble->getComponent<engine::ui::Image>()->color().a; }
};

TEST(FadeWithImage, TheWordsFadeInAndOutWithTheirPictureAndNeverStandAlone) {
  Bubble b;
  EXPECT_EQ(b.words->color().a, 0) << "hidden from the first frame, as the picture is";
  float highest = 0;
  // The cap of 150 frames is 2.5 s at 1/60 s. It ends the loop if the bubble never disables
  // itself, and the activeSelf check below then fails.
  for (int frame = 0; frame < 150 && b.bubble->activeSelf(); ++frame) {
    const float before = b.imageAlpha();
    b.world.frames(1);
    // The words follow the picture as it was when the frame's steps ran, before its tween moved.
    EXPECT_EQ(b.words->color().a, before) << "frame " << frame;
    highest = std::max(highest, b.words->color().a);
  }
  EXPECT_EQ(highest, 1);
  EXPECT_FALSE(b.bubble->activeSelf()) << "the fade ended";
  EXPECT_EQ((engine::Color{0.2f, 0.1f, 0.1f}),
            (engine::Color{b.words->color().r, b.words->color().g, b.words->color().b}))
      << "only the opacity changes";
}

TEST(FadeWithImage, TheLabelsOwnAlphaIsTheMostItShows) {
  Bubble b(0.5f);
  // One second is 60 frames, the whole fade-in, so the image stands at its peak of 1. The label
  // lags by a frame, so one more step is needed before it shows 1 * 0.5 = 0.5.
  b.world.run(1.0);
  const float peak = b.imageAlpha();
  EXPECT_EQ(peak, 1);
  b.world.frames(1);
  EXPECT_EQ(b.words->color().a, peak * 0.5f);
}

TEST(FadeWithImage, WithNothingToFollowItSaysWhatIsMissingOnce) {
  EffectWorld world;
  world.launch([&](engine::Scene& s, GameObject& canvas) {
    s.createObject("NoParent")->addComponent<FadeWithImage>();  // neither a label nor an image
    // The image is assigned by hand here, which leaves the label as the one thing missing.
    s.createObject("NoLabel", &canvas)->addComponent<FadeWithImage>()->image =
        EffectWorld::box(s, "Picture", &canvas)->getComponent<engine::ui::Image>();
    GameObject* alone = s.createObject("Alone");
    alone->addComponent<engine::ui::TextLabel>();
    alone->addComponent<FadeWithImage>();
  });
  // Several frames run so that a message repeated per frame would push the counts above 1.
  world.frames(3);
  EXPECT_EQ(world.logCount("FadeWithImage on FX/NoParent has no label on its object."), 1);
  EXPECT_EQ(world.logCount("FadeWithImage on FX/Canvas/NoLabel has no label on its object."), 1);
  EXPECT_EQ(world.logCount("FadeWithImage on FX/Alone has no image to follow."), 1);
}

}  // namespace
