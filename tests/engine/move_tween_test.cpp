#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/tween/move_tween.h"
#include "support/code_scenes.h"

namespace {

// A second Play while a move runs goes on from where the object stands, so the two moves add up.
TEST(MoveTween, PlayMovesByTheOffsetFromWhereTheObjectStands) {
  test::CodeScenes scenes;
  engine::Engine engine{test::settingsWithScenes({}), scenes};
  engine::GameObject* o = engine.createScene("T").createObject("Mover");
  auto* move = o->addComponent<engine::MoveTween>();
  move->by = {2, 0, 0};
  move->duration = 0.5f;
  move->Play();
  for (int i = 0; i < 15; ++i) engine.step(1.0 / 60);
  const float halfway = o->transform().localPosition().x;
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 2);
  move->Play();
  for (int i = 0; i < 60; ++i) engine.step(1.0 / 60);
  EXPECT_FLOAT_EQ(o->transform().localPosition().x, halfway + 2);
}

}  // namespace
