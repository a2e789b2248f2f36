#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/render/software_rasterizer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/effects/fade_pic.h"
#include "game/effects/fade_pic2.h"
#include "game/effects/fade_ui_element.h"
#include "game/effects/image_flash.h"
#include "game/effects/sprite_flash.h"
#include "game/scenes/s1_heart_break.h"
#include "support/render_world.h"

namespace {

// Counts the runs of the callback lists it is added to.
struct Counter {
  int runs = 0;
  void Run() { ++runs; }
  engine::Delegate<void()> delegate() { return engine::Delegate<void()>::bind<&Counter::Run>(this); }
};

// One live scene drawn on a 100 × 100 screen, frames of 1/60 s. Objects are made inactive, so a
// test sets the fields before the components wake, the way a scene file does.
struct FadeWorld : test::RenderWorld {
  engine::log::Capture log;

  FadeWorld() { camera(); }
  engine::GameObject* object(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject* o = scene.createObject(name, parent);
    o->setActive(false);
    return o;
  }
  engine::SpriteRenderer* picture(engine::GameObject* o, engine::Color color = {}) {
    auto* renderer = o->addComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite(4, 4);
    renderer->color = color;
    return renderer;
  }
  void run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) frame();
  }
  std::vector<std::string> errors() {
    std::vector<std::string> out;
    for (const engine::log::Line& line : log.lines()) out.push_back(line.text);
    log.clear();
    return out;
  }
};

// The two flashes, read against time: the sprite's dips (quad in down, quad out up) and the
// image's rise and fall, both ending fully visible (the sprite at its `alpha`).
TEST(Flashes, AlphaAtEachTime) {
  struct Row {
    double time;
    float sprite;  // SpriteFlash with the defaults (three blinks of 0.5 s)
    float dimmed;  // SpriteFlash with alpha 0.6 and one blink: down from the authored 1, back to 0.6
    float image;   // ImageFlash with one blink, from an image authored invisible
  };
  const std::vector<Row> rows = {
      {0.1, 0.84f, 0.84f, 0.16f},  // 0.4 of the first half: quad in
      {0.25, 0, 0, 1},
      {0.35, 0.64f, 0.384f, 0.36f},  // 0.4 of the second half: quad out
      {0.5, 1, 0.6f, 1},             // the one blink is over: the image is set fully visible
      {0.75, 0, 0.6f, 1},
      {1.25, 0, 0.6f, 1},
      {1.5, 1, 0.6f, 1},
      {3, 1, 0.6f, 1},
  };
  FadeWorld w;
  engine::GameObject* o = w.object("Sprite");
  auto* flash = o->addComponent<SpriteFlash>();
  flash->spriteRenderer = w.picture(o);
  engine::GameObject* d = w.object("Dimmed");
  auto* dimmed = d->addComponent<SpriteFlash>();
  dimmed->spriteRenderer = w.picture(d);
  dimmed->alpha = 0.6f;
  dimmed->flashCount = 1;
  engine::GameObject* i = w.object("Image");
  auto* image = i->addComponent<engine::ui::Image>();
  engine::Color faded = image->color();
  faded.a = 0;
  image->setColor(faded);
  i->addComponent<ImageFlash>()->flashCount = 1;
  // The components start in the next frame, and their sequences play from that frame's tween
  // advance on: the first frame is the first 1/60 s of the blinks.
  for (engine::GameObject* each : {o, d, i}) each->setActive(true);

  double now = 0;
  for (const Row& row : rows) {
    w.run(row.time - now);
    now = row.time;
    EXPECT_NEAR(flash->spriteRenderer->color.a, row.sprite, 1e-4) << "sprite at " << row.time;
    EXPECT_NEAR(dimmed->spriteRenderer->color.a, row.dimmed, 1e-4) << "dimmed at " << row.time;
    EXPECT_NEAR(image->color().a, row.image, 1e-4) << "image at " << row.time;
  }
  EXPECT_EQ(flash->spriteRenderer->materialColor, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(dimmed->spriteRenderer->materialColor, (engine::Color{1, 1, 1, 0.6f}));
  EXPECT_EQ(w.engine.tweens().count(), 0u);
}

TEST(Flashes, AMissingPictureIsReportedOnceAtStart) {
  FadeWorld w;
  w.object("Sprite")->addComponent<SpriteFlash>()->gameObject()->setActive(true);
  w.object("Image")->addComponent<ImageFlash>()->gameObject()->setActive(true);
  w.run(1);
  EXPECT_EQ(w.errors(), (std::vector<std::string>{"SpriteFlash: SpriteRenderer component is not assigned.",
                                                  "SpriteFlash: Image component is not assigned."}));
}

// A tap shows the next picture and fades this one out over 2 s; then the picture is destroyed
// (here the tapped object itself, the usual set-up) and `onfinish` runs.
TEST(FadePic, ATapFadesThePictureAwayThenDestroysItAndRunsOnfinish) {
  FadeWorld w;
  Counter finished;
  engine::GameObject* next = w.object("Next");
  engine::GameObject* o = w.object("Picture");
  w.picture(o);
  auto* fade = o->addComponent<FadePic>();
  fade->fadepic = o;
  fade->fadePicNext = next;
  fade->onfinish.addListener(finished.delegate());
  o->setActive(true);
  EXPECT_EQ(fade->spriteRenderer.get(), o->getComponent<engine::SpriteRenderer>());

  fade->EmptyClicked();
  EXPECT_TRUE(next->activeSelf());
  w.run(1);
  EXPECT_NEAR(o->getComponent<engine::SpriteRenderer>()->color.a, 0.25f, 1e-5) << "quad out, half way";
  w.run(1 - 1.0 / 60);
  EXPECT_EQ(finished.runs, 0);
  w.frame();
  EXPECT_EQ(finished.runs, 1);
  EXPECT_EQ(w.engine.findObject("Test/Picture"), nullptr);
  EXPECT_TRUE(w.errors().empty());
}

// A tap only shows the next picture and runs `onFinish`; `FadeDestroy` fades over 3 s of game
// time and destroys after 3 s of real time, so with the game slowed the picture goes half faded.
TEST(FadePic2, ATapRevealsWithoutFadingAndFadeDestroyGoesAfterThreeRealSeconds) {
  FadeWorld w;
  Counter tapped;
  engine::GameObject* next = w.object("Next");
  next->setActive(true);
  engine::GameObject* o = w.object("Picture");
  engine::SpriteRenderer* renderer = w.picture(o);
  auto* fade = o->addComponent<FadePic2>();
  fade->fadepic = o;
  fade->fadePicNext = next;
  fade->onFinish.addListener(tapped.delegate());
  o->setActive(true);
  EXPECT_FALSE(next->activeSelf()) << "hidden at wake-up";

  fade->EmptyClicked();
  w.run(1);
  EXPECT_TRUE(next->activeSelf());
  EXPECT_EQ(tapped.runs, 1);
  EXPECT_FLOAT_EQ(renderer->color.a, 1) << "a tap fades nothing";

  w.engine.clock().setTimeScale(0.5f);
  fade->FadeDestroy();
  w.run(3 - 1.0 / 60);
  ASSERT_NE(w.engine.findObject("Test/Picture"), nullptr);
  EXPECT_NEAR(renderer->color.a, 0.2528f, 1e-4) << "about half the fade's game time: quad out near 0.5";
  w.frame();
  EXPECT_EQ(w.engine.findObject("Test/Picture"), nullptr);
}

// Two presses within a second: both fades start again from the alphas reached, and `onfinish`
// runs once, a second after the last press.
TEST(FadeUIElement, ASecondPressRestartsBothFadesFromWhereTheyStand) {
  FadeWorld w;
  Counter finished;
  engine::GameObject* b = w.object("Button");
  auto* button = b->addComponent<engine::ui::Button>();
  engine::GameObject* current = w.object("Current");
  auto* currentImage = current->addComponent<engine::ui::Image>();
  engine::GameObject* next = w.object("Next");
  auto* nextImage = next->addComponent<engine::ui::Image>();
  engine::Color faded = nextImage->color();
  faded.a = 0;
  nextImage->setColor(faded);
  engine::GameObject* o = w.object("Fader");
  auto* fader = o->addComponent<FadeUIElement>();
  fader->fadeButton = button;
  fader->fadeImage = currentImage;
  fader->nextImageObject = next;
  fader->onfinish.addListener(finished.delegate());
  for (engine::GameObject* each : {b, current, o}) each->setActive(true);
  w.frame();

  button->onClick.invoke();
  EXPECT_TRUE(next->activeSelf());
  w.run(0.5);
  EXPECT_NEAR(currentImage->color().a, 0.25f, 1e-5);
  EXPECT_NEAR(nextImage->color().a, 0.75f, 1e-5);
  button->onClick.invoke();
  w.run(0.5);
  EXPECT_NEAR(currentImage->color().a, 0.0625f, 1e-5) << "from 0.25, three quarters of the way";
  EXPECT_NEAR(nextImage->color().a, 0.9375f, 1e-5);
  EXPECT_EQ(finished.runs, 0) << "the first fade-in was cut off";
  w.run(0.5);
  EXPECT_EQ(finished.runs, 1);
  EXPECT_TRUE(current->activeSelf()) << "the faded image is not hidden";
  w.run(2);
  EXPECT_EQ(finished.runs, 1);

  w.engine.destroy(o);
  w.frame();
  button->onClick.invoke();
  w.run(1.1);
  EXPECT_EQ(finished.runs, 1) << "the button no longer reaches the destroyed fader";
}

// Fades aim above full opacity (the heart towards 2): on screen such an alpha is fully opaque,
// the same pixels as alpha 1, where a half-way alpha blends with the background.
TEST(AlphaAboveOne, DrawsFullyOpaque) {
  FadeWorld w;
  engine::GameObject* o = w.object("Heart");
  auto* heart = o->addComponent<S1_heartBreak>();
  heart->fadepic = w.picture(o, {1, 0, 0, 1});
  o->setActive(true);
  const auto centre = [&] {
    engine::Image out;
    engine::rasterize(w.engine.drawList(), out);
    const uint8_t* p = &out.pixels[(50 * static_cast<size_t>(out.width) + 50) * 4];
    return std::array<int, 4>{p[0], p[1], p[2], p[3]};
  };
  w.frame();
  const std::array<int, 4> opaque = centre();
  ASSERT_EQ(opaque, (std::array<int, 4>{255, 0, 0, 255}));

  heart->heartshow();
  w.run(1);
  EXPECT_EQ(centre(), (std::array<int, 4>{0, 0, 0, 255})) << "alpha 0 shows the background";
  w.run(0.25);
  ASSERT_NEAR(heart->fadepic->color.a, 0.875f, 1e-5);
  EXPECT_EQ(centre(), (std::array<int, 4>{223, 0, 0, 255}));
  w.run(0.25);
  ASSERT_NEAR(heart->fadepic->color.a, 1.5f, 1e-5);
  EXPECT_EQ(centre(), opaque);
  w.run(0.5);
  ASSERT_FLOAT_EQ(heart->fadepic->color.a, 2);
  EXPECT_EQ(centre(), opaque);
}

}  // namespace
