/*
 * Checks what happens when two components of one singleton type wake in the same scene: the first
 * stays the instance, and the second has its object destroyed. SingletonWorld creates both while
 * launching.
 */
#include "game/core/singleton.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/code_scenes.h"

namespace {

class Manager : public Singleton<Manager> {};

struct SingletonWorld {
  test::CodeScenes scenes;
  engine::Engine engine{test::settingsWithScenes({"P"}), scenes};
  Manager* first = nullptr;
  Manager* second = nullptr;
  SingletonWorld() {
    scenes.add("P", [this](engine::Scene& s) {
      first = s.createObject("First")->addComponent<Manager>();
      second = s.createObject("Second")->addComponent<Manager>();
    });
    EXPECT_TRUE(engine.launch());
  }
};

TEST(Singleton, DuplicateDestroysItsOwnObjectAndTheFirstStays) {
  SingletonWorld w;
  EXPECT_EQ(Manager::Instance(), w.first);
  EXPECT_TRUE(w.second->destroyed());
  // The duplicate is marked destroyed at once; after this step it can no longer be found by path.
  w.engine.step(1.0 / 60);
  EXPECT_EQ(w.engine.findObject("P/Second"), nullptr);
  EXPECT_EQ(Manager::Instance(), w.first);
  EXPECT_TRUE(Manager::IsInitialized());
}

TEST(Singleton, DestroyedInstanceReadsAsAbsent) {
  SingletonWorld w;
  w.engine.destroy(w.first->gameObject());
  // No step has run since destroy(), so the instance must read as absent immediately.
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_FALSE(Manager::IsInitialized());
  w.engine.step(1.0 / 60);
  EXPECT_EQ(Manager::Instance(), nullptr);
}

}  // namespace
