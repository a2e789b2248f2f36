#include <gtest/gtest.h>

#include <vector>

#include "engine/base/math.h"
#include "engine/render/particle_effect.h"
#include "support/render_world.h"

namespace {

using engine::ParticleEffect;

struct Emission {
  float rate, lifetime;
  int frames;
  int alive;
};

class ParticleEmission : public testing::TestWithParam<Emission> {};

// At 60 frames a second: `rate × elapsed` released, of which those younger than the lifetime live.
TEST_P(ParticleEmission, AliveCountFollowsRateAndLifetime) {
  test::RenderWorld w;
  w.camera();
  auto* fx = w.scene.createObject("Sparks")->addComponent<ParticleEffect>();
  fx->rate = GetParam().rate;
  fx->lifetime = GetParam().lifetime;
  fx->Play();
  for (int i = 0; i < GetParam().frames; ++i) w.frame();
  EXPECT_NEAR(static_cast<int>(fx->aliveCount()), GetParam().alive, 1);
  EXPECT_EQ(w.engine.drawList().quads.size(), fx->aliveCount());
}

INSTANTIATE_TEST_SUITE_P(Table, ParticleEmission,
                         testing::Values(Emission{30, 0.5f, 15, 7}, Emission{30, 0.5f, 60, 15},
                                         Emission{10, 2, 120, 20}, Emission{10, 2, 300, 20}, Emission{0, 1, 60, 0},
                                         Emission{30, 0, 60, 0}));

TEST(ParticleEffect, StopLetsParticlesLiveOutAndPlayOnAwakeStartsIt) {
  test::RenderWorld w;
  w.camera();
  // Fields are set before the objects wake, as the scene loader does.
  engine::GameObject* quietObject = w.scene.createObject("Quiet");
  quietObject->setActive(false);
  auto* quiet = quietObject->addComponent<ParticleEffect>();
  quiet->playOnAwake = false;
  engine::GameObject* o = w.scene.createObject("Sparks");
  o->setActive(false);
  o->transform().setLocalPosition({1, 0, 0});
  auto* fx = o->addComponent<ParticleEffect>();
  fx->rate = 60;
  fx->lifetime = 0.5f;
  fx->size = 0.2f;
  fx->color = {1, 1, 0, 1};
  quietObject->setActive(true);
  o->setActive(true);
  EXPECT_FALSE(quiet->isPlaying());
  EXPECT_TRUE(fx->isPlaying());
  w.frame();
  ASSERT_EQ(fx->aliveCount(), 1u);
  const engine::DrawQuad& q = w.engine.drawList().quads[0];
  EXPECT_EQ(q.image, nullptr);
  EXPECT_NEAR(q.corners[1].x - q.corners[0].x, 2, 1e-3f);        // 0.2 units at 10 pixels per unit
  EXPECT_NEAR((q.corners[0].x + q.corners[2].x) / 2, 60, 0.5f);  // released at the object

  for (int i = 0; i < 30; ++i) w.frame();
  EXPECT_LT(w.engine.drawList().quads.front().color.a, 0.1f);  // the oldest has almost faded
  const size_t playing = fx->aliveCount();
  EXPECT_NEAR(static_cast<int>(playing), 30, 1);
  fx->Stop();
  w.frame();
  EXPECT_LE(fx->aliveCount(), playing);
  EXPECT_GT(fx->aliveCount(), 0u);
  for (int i = 0; i < 30; ++i) w.frame();
  EXPECT_EQ(fx->aliveCount(), 0u);
  EXPECT_EQ(quiet->aliveCount(), 0u);
}

// Where the sparks of one second are, with the engine seeded by `seed`.
std::vector<engine::Vec2> sparks(uint64_t seed) {
  test::RenderWorld w;
  w.engine.random().setSeed(seed);
  w.camera();
  auto* fx = w.scene.createObject("Sparks")->addComponent<ParticleEffect>();
  fx->rate = 20;
  for (int i = 0; i < 60; ++i) w.frame();
  std::vector<engine::Vec2> centres;
  for (const engine::DrawQuad& q : w.engine.drawList().quads) centres.push_back((q.corners[0] + q.corners[2]) * 0.5f);
  return centres;
}

TEST(ParticleEffect, DirectionsComeFromTheEnginesSeededGenerator) {
  EXPECT_EQ(sparks(7), sparks(7));
  EXPECT_NE(sparks(7), sparks(8));

  // The first spark flies in the first direction a generator with that seed draws, on every
  // platform: no standard-library distribution is involved.
  test::RenderWorld w;
  w.engine.random().setSeed(7);
  w.camera();
  auto* fx = w.scene.createObject("Sparks")->addComponent<ParticleEffect>();
  fx->rate = 60;
  fx->speed = 6;
  w.frame();
  w.frame();
  const engine::DrawQuad& first = w.engine.drawList().quads.front();
  const engine::Vec2 centre = (first.corners[0] + first.corners[2]) * 0.5f;
  const engine::Vec2 expected = engine::rotateDegrees({6.0f / 60, 0}, engine::Random(7).range(0.0f, 360.0f));
  EXPECT_NEAR(centre.x, 50 + expected.x * 10, 1e-3f);
  EXPECT_NEAR(centre.y, 50 - expected.y * 10, 1e-3f);
}

}  // namespace
