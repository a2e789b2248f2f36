#include "game/flow/hidden_in_scenes.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "support/game_world.h"

namespace {

// A bar in the persistent scene, hidden in the menu, with a room to go to.
struct BarWorld : test::GameWorld {
  engine::ui::CanvasGroup* group = nullptr;

  explicit BarWorld(bool withGroup = true)
      : GameWorld({"Room"}, [this, withGroup](engine::Scene& s) {
          engine::GameObject* bar = s.createObject("Bar");
          if (withGroup) {
            group = bar->addComponent<engine::ui::CanvasGroup>();
            group->setAlpha(0.8f);
          }
          bar->addComponent<HiddenInScenes>()->scenes = {"Menu"};
        }) {
    room("Room", [](engine::Scene&) {});
    launch();
  }

  // Goes to `to` and runs the frame in which the bar sees the new active scene.
  void go(const std::string& from, const std::string& to) {
    enter(from, to);
    step();
  }
};

TEST(HiddenInScenes, HidesTheGroupInTheNamedScenesAndGivesBackWhatItHadOnLeaving) {
  BarWorld w;
  EXPECT_EQ(w.group->alpha(), 0.8f) << "the persistent scene is not named";
  EXPECT_TRUE(w.group->blocksRaycasts());

  w.go("", "Menu");
  EXPECT_EQ(w.group->alpha(), 0.0f);
  EXPECT_FALSE(w.group->blocksRaycasts()) << "a hidden bar lets the pointer through to the menu";

  w.go("Menu", "Room");
  EXPECT_EQ(w.group->alpha(), 0.8f);
  EXPECT_TRUE(w.group->blocksRaycasts());

  // What the group shows when it is hidden is what it shows again, a fade's value included.
  w.group->setAlpha(0.3f);
  w.go("Room", "Menu");
  EXPECT_EQ(w.group->alpha(), 0.0f);
  w.go("Menu", "Room");
  EXPECT_EQ(w.group->alpha(), 0.3f);
}

TEST(HiddenInScenes, WithoutACanvasGroupItSaysSoOnceAndHidesNothing) {
  BarWorld w(false);
  w.go("", "Menu");
  w.go("Menu", "Room");
  std::vector<std::string> errors;
  for (const std::string& line : w.journal.take())
    if (line.find("HiddenInScenes") != std::string::npos) errors.push_back(line);
  EXPECT_EQ(errors, std::vector<std::string>{"log HiddenInScenes on P/Bar has no CanvasGroup on its object to hide."});
}

}  // namespace
