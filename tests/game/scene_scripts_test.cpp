/*
 * Drives the components of a small room frame by frame and checks what follows: positions, alpha,
 * visibility, callback runs and the lines in the journal. SceneWorld builds the room from a
 * lambda, enters it and empties the journal, so a test starts with its own effects only. A test
 * then calls the method that stands for a tap, advances with step or run, and reads the state.
 * Fields a component needs while waking are set inside the builder lambda; those set through at()
 * come after waking. The ending tests add a transition manager and count scene loads and unloads
 * through global events.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/recording_audio_device.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_player.h"
#include "game/flow/game_manager.h"
#include "game/flow/transition_manager.h"
#include "game/inventory/settle_bag.h"
#include "game/scenes/active_three_objectt.h"
#include "game/scenes/bmtobg.h"
#include "game/scenes/s0_logic_end.h"
#include "game/scenes/s0_logic_video.h"
#include "game/scenes/s1_034ghost.h"
#include "game/scenes/s1_box_key_get.h"
#include "game/scenes/s1_door_click.h"
#include "game/scenes/s1_final_space.h"
#include "game/scenes/s1_heart_break.h"
#include "game/scenes/s1_hidden_door_click.h"
#include "game/scenes/s1_play_bgm01.h"
#include "game/scenes/s1_scissor.h"
#include "game/scenes/s1_searchbool.h"
#include "game/scenes/search_three_object.h"
#include "support/game_world.h"

namespace {

using Lines = std::vector<std::string>;

// Counts the runs of the callback lists it is added to.
struct Counter {
  int runs = 0;
  void Run() { ++runs; }
  // The delegate holds the address of this counter, so the counter has to stay in place for as
  // long as the list may run. The tests declare their counters before the world, which destroys
  // them after it.
  engine::Delegate<void()> delegate() { return engine::Delegate<void()>::bind<&Counter::Run>(this); }
};

// Three decimals hide the rounding noise of float arithmetic, so positions and scales can be
// compared as plain strings, and a failure prints both values in readable form.
std::string text(engine::Vec3 v) {
  char out[64];
  std::snprintf(out, sizeof out, "(%.3f, %.3f, %.3f)", v.x, v.y, v.z);
  return out;
}

// The game with one room, "Room", filled by the test; frames of 1/60 s.
struct SceneWorld : test::GameWorld {
  // The persistent builder fills the scene "P", which stays loaded when the room is left. By
  // default it adds nothing.
  explicit SceneWorld(
      test::CodeScenes::Builder room_, test::CodeScenes::Builder persistent = [](engine::Scene&) {})
      : GameWorld({"Room"}, std::move(persistent)) {
    // The order matters: the room's builder has to be registered before the game is launched and
    // the room entered, since entering is what runs it.
    room("Room", std::move(room_));
    launch();
    enter("", "Room");
    // Drops what launching and entering recorded, so that expectations on the journal can list a
    // test's lines exactly.
    journal.take();
  }
  void run(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame instead of cutting down: 1.4833 s gives 88.998,
    // then 89.498, hence 89 frames. Plain truncation would stop one frame early. A negative time
    // runs no frame.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) step();
  }
  // Paths are relative to the room, so a child is "Space/Content". Objects of the persistent scene
  // can't be reached this way and need object("P/...").
  engine::GameObject& at(std::string_view path) const { return object("Room/" + std::string(path)); }
  template <typename T>
  T& at(std::string_view path) const {
    // The pointer is dereferenced unchecked, so the component must be on the object. The reference
    // ends with the object; after a reload of the room it has to be fetched again.
    return *at(path).getComponent<T>();
  }
};

// The bound operations and taps that are timed, all started in one frame and read at the times
// that matter: the door's swell and its opening 2 s later, the ghost's glide (quad in-out) with
// `onfinish` at the start, the scissors' move and their swap half a second after it, the picture
// that grows with `onFinish` 3 s after the call.
TEST(SceneScriptTimings, EachValueAtTheTimesThatMatter) {
  Counter opened, ghostDone, grown;
  SceneWorld w([](engine::Scene& s) {
    s.createObject("Door")->addComponent<S1_DoorClick>();
    s.createObject("Ghost")->addComponent<S1_034ghost>();
    s.createObject("Scissor")->addComponent<S1_Scissor>();
    s.createObject("A");
    // A starts shown and B hidden, so the swap at the cut is visible in both flags.
    s.createObject("B")->setActive(false);
    s.createObject("Picture")->addComponent<Bmtobg>();
  });
  // A start away from the origin on two axes lets the table check the glide's halfway point, (2,
  // -1, 0), as well as its end at (0, 0, 0).
  w.at("Ghost").transform().setLocalPosition({4, -2, 0});
  w.at<S1_Scissor>("Scissor").A = &w.at("A");
  w.at<S1_Scissor>("Scissor").B = &w.at("B");
  w.at<S1_DoorClick>("Door").onopen.addListener(opened.delegate());
  w.at<S1_034ghost>("Ghost").onfinish.addListener(ghostDone.delegate());
  w.at<Bmtobg>("Picture").onFinish.addListener(grown.delegate());

  w.at<S1_DoorClick>("Door").EmptyClicked();
  w.at<S1_034ghost>("Ghost").pressghost();
  w.at<S1_Scissor>("Scissor").Scissorcut();
  w.at<Bmtobg>("Picture").changebm();
  EXPECT_EQ(ghostDone.runs, 1) << "onfinish runs in the frame the glide starts";
  // No frame has passed since the call, so the ghost still stands at its start although its
  // callback has already run.
  EXPECT_EQ(text(w.at("Ghost").transform().localPosition()), "(4.000, -2.000, 0.000)");

  // Each reader fetches the current state when it is called, not when the map is built. The
  // references it captures are good for the whole test.
  const std::map<std::string, std::function<std::string()>> read = {
      {"door", [&] { return text(w.at("Door").transform().localScale()) + " opened " + std::to_string(opened.runs); }},
      {"ghost", [&] { return text(w.at("Ghost").transform().localPosition()); }},
      {"scissor",
       [&] {
         // Appends the name of each object that is shown, so one string tells the position and
         // which side of the swap is reached: " A" before the cut, " B" after it.
         return text(w.at("Scissor").transform().localPosition()) + (w.at("A").activeSelf() ? " A" : "") +
                (w.at("B").activeSelf() ? " B" : "");
       }},
      {"picture",
       [&] { return text(w.at("Picture").transform().localScale()) + " finished " + std::to_string(grown.runs); }},
  };
  // One expectation: the text that the reader named by `what` must give at `time` seconds after
  // the taps.
  struct Row {
    double time;
    std::string what;
    std::string expected;
  };
  // Rows must be in ascending order of time, because the world only moves forward. Pairs one frame
  // apart pin a call to its exact frame: 1.4833 s is frame 89 and 1.5 s is frame 90, where the
  // scissors swap. The door's 1.75 at 1 s is quad out halfway through 2 s: 1 + (1 - 0.5 * 0.5).
  const std::vector<Row> rows = {
      {0.5, "ghost", "(2.000, -1.000, 0.000)"},
      {0.5, "scissor", "(150.000, 220.000, 0.000) A"},
      {1.0, "door", "(1.750, 1.750, 1.750) opened 0"},
      {1.0, "ghost", "(0.000, 0.000, 0.000)"},
      {1.0, "scissor", "(300.000, 440.000, 0.000) A"},
      {1.0, "picture", "(1.750, 1.750, 1.750) finished 0"},
      {1.4833, "scissor", "(300.000, 440.000, 0.000) A"},
      {1.5, "scissor", "(300.000, 440.000, 0.000) B"},
      {1.9833, "door", "(2.000, 2.000, 2.000) opened 0"},
      {2.0, "door", "(2.000, 2.000, 2.000) opened 1"},
      {2.0, "picture", "(2.000, 2.000, 2.000) finished 0"},
      {2.9833, "picture", "(2.000, 2.000, 2.000) finished 0"},
      {3.0, "picture", "(2.000, 2.000, 2.000) finished 1"},
      {4.0, "door", "(2.000, 2.000, 2.000) opened 1"},
  };
  double now = 0;
  for (const Row& row : rows) {
    // Runs only the difference to the previous row, so rows with equal times read the same frame.
    // From 1.4833 to 1.5 that is 1.002 frames, rounded to 1.
    w.run(row.time - now);
    now = row.time;
    EXPECT_EQ(read.at(row.what)(), row.expected) << row.what << " at " << row.time << " s";
  }
  EXPECT_EQ(ghostDone.runs, 1);
  // The door's sound comes last because it belongs to the opening at 2 s, although the door was
  // tapped first.
  EXPECT_EQ(w.journal.take(),
            (Lines{"PlaySound(Music/SE/sound_firelose, 1)", "PlaySound(Music/SE/sound_opendoor, 1)"}));
}

// Timed calls wait in real time: with the game slowed to half speed the scissors still cut after
// 1.5 s and the door opens after 2 s, while their moves lag behind.
TEST(SceneScriptTimings, TimedCallsWaitInRealTime) {
  Counter opened;
  SceneWorld w([](engine::Scene& s) {
    s.createObject("Door")->addComponent<S1_DoorClick>();
    s.createObject("Scissor")->addComponent<S1_Scissor>();
    s.createObject("B")->setActive(false);
  });
  w.at<S1_Scissor>("Scissor").B = &w.at("B");
  w.at<S1_DoorClick>("Door").onopen.addListener(opened.delegate());
  // Set before the taps, so the moves run at half speed from their first frame. The frames that
  // run() counts remain real time.
  w.engine->clock().setTimeScale(0.5f);
  w.at<S1_DoorClick>("Door").EmptyClicked();
  w.at<S1_Scissor>("Scissor").Scissorcut();
  w.run(1.5);
  EXPECT_TRUE(w.at("B").activeSelf());
  w.run(0.5);
  EXPECT_EQ(opened.runs, 1);
  // After 2 s of real time the swell has had only 1 s of game time, which puts it near 1.75, still
  // short of its final 2.
  EXPECT_LT(w.at("Door").transform().localScale().x, 2.0f);
}

// Two taps on the door start two swell-and-open runs: two door sounds, two `onopen` runs, the bag
// closed twice (after it was opened in between).
TEST(DoorClick, TwoTapsOpenTwiceAndCloseTheBagEachTime) {
  // Both pointers are filled by the persistent builder while the world is constructed, so they
  // must be declared before it. Bag and panel live outside the room, where the door has to find
  // them by itself.
  SettleBag* bag = nullptr;
  engine::GameObject* panel = nullptr;
  Counter opened;
  SceneWorld w([](engine::Scene& s) { s.createObject("Door")->addComponent<S1_DoorClick>(); },
               [&](engine::Scene& s) {
                 panel = s.createObject("Panel");
                 panel->addComponent<engine::ui::RectTransform>();
                 engine::GameObject* button = s.createObject("BagButton", panel);
                 button->addComponent<engine::ui::RectTransform>();
                 bag = button->addComponent<SettleBag>();
               });
  w.at<S1_DoorClick>("Door").onopen.addListener(opened.delegate());
  w.run(1.1);
  const auto panelX = [&] { return panel->transform().localPosition().x; };
  bag->OnClick();
  w.run(0.4);
  // An x of -90 is the open position and -400 the closed one. The test stops here if the bag never
  // opened, since the later checks for closing would then prove nothing.
  ASSERT_FLOAT_EQ(panelX(), -90);

  w.at<S1_DoorClick>("Door").EmptyClicked();
  w.run(1);
  // The second tap falls halfway through the first run, 1 s before its opening. It neither
  // restarts nor cancels that run: the openings come 2 s and 3 s after the first tap.
  w.at<S1_DoorClick>("Door").EmptyClicked();
  w.run(1);
  EXPECT_EQ(opened.runs, 1);
  w.run(0.4);
  EXPECT_FLOAT_EQ(panelX(), -400) << "the first opening closed the bag";
  // Opened again 2.4 s after the first tap, so the bag has 0.6 s to slide out before the second
  // opening at 3 s closes it.
  bag->OnClick();
  w.run(0.6);
  EXPECT_EQ(opened.runs, 2);
  w.run(0.4);
  EXPECT_FLOAT_EQ(panelX(), -400) << "the second opening closed it again";
  // The order shows that the door sounds when it opens. Both taps come before the first opening,
  // so sounds played at the tap would stand next to each other in this list.
  EXPECT_EQ(w.journal.take(), (Lines{"PlaySound(Music/SE/sound_uiitem, 1)", "PlaySound(Music/SE/sound_opendoor, 1)",
                                     "PlaySound(Music/SE/sound_uiitem, 1)", "PlaySound(Music/SE/sound_opendoor, 1)"}));

  w.at<S1_DoorClick>("Door").playmucdoor();
  EXPECT_EQ(w.journal.take(), Lines{"PlaySound(Music/SE/sound_though, 1)"});
}

// A timed call whose object is gone meanwhile is dropped without a word: the scene left before
// the door opens, the scissors cut or the picture's `onFinish` runs.
TEST(DoorClick, TimedCallsOfAnObjectDestroyedMeanwhileAreDropped) {
  Counter opened, grown;
  SceneWorld w([](engine::Scene& s) {
    s.createObject("Door")->addComponent<S1_DoorClick>();
    s.createObject("Scissor")->addComponent<S1_Scissor>();
    s.createObject("Picture")->addComponent<Bmtobg>();
  });
  // Placed in the persistent scene so that it outlives the room. If the cut still ran, it would
  // show this object, and the check at the end would notice.
  engine::GameObject* survivor = w.engine->findScene("P")->createObject("Survivor");
  survivor->setActive(false);
  w.at<S1_Scissor>("Scissor").B = survivor;
  w.at<S1_DoorClick>("Door").onopen.addListener(opened.delegate());
  w.at<Bmtobg>("Picture").onFinish.addListener(grown.delegate());
  w.at<S1_DoorClick>("Door").EmptyClicked();
  w.at<S1_Scissor>("Scissor").Scissorcut();
  w.at<Bmtobg>("Picture").changebm();
  // Discards the lines of the taps themselves; from here on an empty journal means that no late
  // call made itself heard.
  w.journal.take();
  w.run(1);
  // Unloaded 1 s after the taps, before the earliest timed call, the cut at 1.5 s. The 3 s that
  // follow go past the latest one, the picture's `onFinish` at 3 s.
  w.engine->unloadSceneAsync("Room");
  w.run(3);
  EXPECT_EQ(opened.runs, 0);
  EXPECT_EQ(grown.runs, 0);
  EXPECT_FALSE(survivor->activeSelf());
  EXPECT_TRUE(w.journal.take().empty());
}

TEST(HiddenDoorClick, HidesItsThoughtAtWakeAndShowsItAfterTheSoundOnEveryTap) {
  SceneWorld w([](engine::Scene& s) {
    engine::GameObject* thought = s.createObject("Thought");
    // Assigned while the scene is built, because the component hides this object when it wakes.
    // The object itself is created as shown.
    s.createObject("Door")->addComponent<S1_HiddenDoorClick>()->diahidden = thought;
  });
  EXPECT_FALSE(w.at("Thought").activeSelf());
  for (int tap = 0; tap < 2; ++tap) {
    w.at<S1_HiddenDoorClick>("Door").EmptyClicked();
    EXPECT_TRUE(w.at("Thought").activeSelf());
    EXPECT_EQ(w.journal.take(), Lines{"PlaySound(Music/SE/sound_Notopen, 1)"});
    // Hidden again by hand, so the second round proves that each tap shows the thought anew rather
    // than finding it still visible.
    w.at("Thought").setActive(false);
  }
}

// The heart flickers to alpha 0 and back towards 2, fully visible once past 1; a tap destroys it,
// and a flicker still running then ends without calling into it.
TEST(HeartBreak, FlickersOutAndBackAboveFullOpacityAndATapDestroysIt) {
  SceneWorld w([](engine::Scene& s) {
    engine::GameObject* heart = s.createObject("Heart");
    // The renderer is added to the same object before the assignment, so the heart has its picture
    // from waking on.
    heart->addComponent<S1_heartBreak>()->fadepic = heart->addComponent<engine::SpriteRenderer>();
  });
  auto& heart = w.at<S1_heartBreak>("Heart");
  const auto alpha = [&] { return w.at<engine::SpriteRenderer>("Heart").color.a; };
  heart.heartshow();
  EXPECT_EQ(w.journal.take(), Lines{"PlaySound(Music/SE/sound_laughhorri, 1)"});
  w.run(1);
  EXPECT_FLOAT_EQ(alpha(), 0);
  w.run(0.5);
  // The way back runs from 0 to 2 in 1 s. At its half, quad out gives 2 * (1 - 0.5 * 0.5) = 1.5.
  EXPECT_FLOAT_EQ(alpha(), 1.5f) << "quad out: three quarters of the way to 2";
  w.run(0.5);
  EXPECT_FLOAT_EQ(alpha(), 2);

  // A shorter fade puts the tap at 0.25 s, in the middle of the way out. The whole flicker would
  // last 1 s, so the run after the tap covers all that was left of it.
  heart.fadeDuration = 0.5f;
  heart.heartshow();
  w.run(0.25);
  heart.EmptyClicked();
  // The destruction is checked after one frame. From here on `heart` and alpha() must not be used,
  // since their object is gone.
  w.step();
  EXPECT_EQ(w.engine->findObject("Room/Heart"), nullptr);
  w.run(1);
  EXPECT_EQ(w.journal.take(), Lines{"PlaySound(Music/SE/sound_laughhorri, 1)"});
}

TEST(FinalSpace, ATapShowsThePictureFullyAndTheContentThenRunsOnFinish) {
  Counter finished;
  SceneWorld w([](engine::Scene& s) {
    engine::GameObject* picture = s.createObject("Picture");
    picture->addComponent<engine::SpriteRenderer>()->color.a = 0;
    engine::GameObject* space = s.createObject("Space");
    s.createObject("Content", space)->setActive(false);
    space->addComponent<S1_FinalSpace>()->fadepic = picture;
  });
  auto& space = w.at<S1_FinalSpace>("Space");
  // The test sets only `fadepic`, the object; by now the component has looked up that object's
  // renderer itself.
  EXPECT_EQ(space.Spritefadepic.get(), w.at("Picture").getComponent<engine::SpriteRenderer>());
  space.onFinish.addListener(finished.delegate());

  space.FadeThis();
  w.step();
  // The alpha is already 3 after a single frame, above full opacity.
  EXPECT_FLOAT_EQ(w.at<engine::SpriteRenderer>("Picture").color.a, 3);
  EXPECT_FALSE(w.at("Space/Content").activeSelf()) << "FadeThis shows the picture alone";
  EXPECT_EQ(finished.runs, 0);

  // Reset to 0, or the value left by FadeThis would make the last check pass even if the tap did
  // not touch the picture.
  w.at<engine::SpriteRenderer>("Picture").color.a = 0;
  space.EmptyClicked();
  EXPECT_TRUE(w.at("Space/Content").activeSelf());
  // Checked before the next frame, so the content and `onFinish` belong to the tap itself, while
  // the alpha is read one frame later.
  EXPECT_EQ(finished.runs, 1);
  w.step();
  EXPECT_FLOAT_EQ(w.at<engine::SpriteRenderer>("Picture").color.a, 3);
}

TEST(BoxKeyGet, RaisesThePassOfItsMiniGameEachTimeAndTheGameManagerKeepsOneMark) {
  // Declared before the world because the room's builder captures it by reference and hands it to
  // the component.
  auto record = std::make_shared<GameBox_SQ>();
  record->gameName = "H2A";
  SceneWorld w([&](engine::Scene& s) { s.createObject("Box")->addComponent<S1_BoxKeyGet>()->gameData = record; },
               [](engine::Scene& s) { s.createObject("GameManager")->addComponent<GameManager>(); });
  auto& box = w.at<S1_BoxKeyGet>("Box");
  box.dateover();
  box.dateover();
  // Raising the event is not limited to the first time: two calls give two events, and it is the
  // game manager that folds them into one entry.
  EXPECT_EQ(w.journal.take(), (Lines{"GamePassEvent(H2A)", "GamePassEvent(H2A)"}));
  GameSaveData saved = w.object("P/GameManager").getComponent<GameManager>()->GenerateSaveData();
  // The dictionary is held by pointer, so a null has to stop the test before the size is read.
  ASSERT_NE(saved.miniGameStateDict, nullptr);
  EXPECT_EQ(saved.miniGameStateDict->size(), 1u);
}

TEST(PlayBGM01, StopsTheMusicAndPlaysTheSongAsAnEffect) {
  SceneWorld w([](engine::Scene& s) { s.createObject("Song")->addComponent<S1_PlayBGM01>(); });
  auto device = std::make_unique<engine::RecordingAudioDevice>(w.engine->clock());
  // Taken before the device is moved into the engine. The move passes on ownership only and the
  // device stays at its address, so the reference holds while the engine keeps this device.
  const engine::RecordingAudioDevice& audio = *device;
  w.engine->setAudio(std::move(device));
  SoundManager::instance->PlayBGM("Music/BGM/Bgm_corridor", 1);
  w.step();
  w.at<S1_PlayBGM01>("Song").BGMStart();
  // Stops the test unless both sounds are there, since the lines below index them. Entry 0 is the
  // music and entry 1 the song.
  ASSERT_EQ(audio.played().size(), 2u);
  EXPECT_EQ(audio.played()[0].clip, "Bgm_corridor");
  EXPECT_TRUE(audio.played()[0].stoppedAt.has_value());
  EXPECT_EQ(audio.played()[1].clip, "sound_GirlSinging");
  EXPECT_TRUE(audio.played()[1].oneShot);
  EXPECT_FLOAT_EQ(audio.played()[1].volume, 1);
}

// The three find-all-three gates, each driven the same way: marks in an unusual order, one set
// twice; `trans` is hidden until the first frame after the third mark, then shown every frame.
struct GateCase {
  // Becomes the last part of the test's name, so it may contain only letters, digits and
  // underscores.
  const char* name;
  std::function<void(engine::Scene&)> build;
  // Sets mark i (0, 1, 2) as content would.
  std::function<void(SceneWorld&, int)> mark;
};

class FindAllThree : public testing::TestWithParam<GateCase> {};

TEST_P(FindAllThree, RevealsTransOnTheFirstFrameAfterTheThirdMark) {
  SceneWorld w(GetParam().build);
  engine::GameObject& trans = w.at("Trans");
  w.step();
  EXPECT_FALSE(trans.activeSelf()) << "forced hidden although authored as shown";
  // Mark 2 comes twice, so after three calls only two different marks are set. A gate that merely
  // counted its calls would open here.
  for (int mark : {2, 0, 2}) {
    GetParam().mark(w, mark);
    w.step();
    EXPECT_FALSE(trans.activeSelf());
  }
  // Completes the set. The object must still be hidden right after the call, as only the gate's
  // step in the next frame shows it.
  GetParam().mark(w, 1);
  EXPECT_FALSE(trans.activeSelf()) << "the test runs in the per-frame step";
  w.step();
  EXPECT_TRUE(trans.activeSelf());
  // Hidden from outside while the marks stay set: the gate doesn't just react to the third mark
  // but applies its result again in the next frame.
  trans.setActive(false);
  w.step();
  EXPECT_TRUE(trans.activeSelf()) << "shown again by the next per-frame test";
}

INSTANTIATE_TEST_SUITE_P(
    Gates, FindAllThree,
    testing::Values(GateCase{"Searchbool",
                             [](engine::Scene& s) {
                               // The gate's object is created before the one it reveals; the
                               // pointer is filled in before either wakes.
                               auto* gate = s.createObject("Gate")->addComponent<S1_Searchbool>();
                               gate->trans = s.createObject("Trans");
                               gate->powder = gate->book = gate->report = true;  // cleared at wake-up
                             },
                             [](SceneWorld& w, int i) {
                               auto& gate = w.at<S1_Searchbool>("Gate");
                               (i == 0 ? gate.clickpowder() : i == 1 ? gate.clickbook() : gate.clickreport());
                             }},
                    GateCase{"SearchThreeObject",
                             [](engine::Scene& s) {
                               auto* gate = s.createObject("Gate")->addComponent<SearchThreeObject>();
                               gate->trans = s.createObject("Trans");
                               gate->OB01 = gate->OB02 = gate->OB03 = true;  // cleared at wake-up
                             },
                             [](SceneWorld& w, int i) {
                               auto& gate = w.at<SearchThreeObject>("Gate");
                               (i == 0 ? gate.clickOB01() : i == 1 ? gate.clickOB02() : gate.clickOB03());
                             }},
                    GateCase{"ActiveThreeObjectt",
                             [](engine::Scene& s) {
                               auto* gate = s.createObject("Gate")->addComponent<ActiveThreeObjectt>();
                               gate->trans = s.createObject("Trans");
                               engine::GameObject* holder = s.createObject("Holder");
                               holder->setActive(false);  // the gate reads the objects' own flags
                               engine::GameObject* found[3];
                               for (int i = 0; i < 3; ++i) {
                                 found[i] = s.createObject("OB0" + std::to_string(i + 1), holder);
                                 // This gate's marks are the objects' own flags, so all three
                                 // start hidden. Under the hidden holder they never become
                                 // visible, yet a click still counts.
                                 found[i]->setActive(false);
                               }
                               gate->OB01 = found[0];
                               gate->OB02 = found[1];
                               gate->OB03 = found[2];
                             },
                             [](SceneWorld& w, int i) {
                               auto& gate = w.at<ActiveThreeObjectt>("Gate");
                               (i == 0 ? gate.clickOB01() : i == 1 ? gate.clickOB02() : gate.clickOB03());
                             }}),
    [](const testing::TestParamInfo<GateCase>& param) { return std::string(param.param.name); });

TEST(FindAllThree, TheMarksAreClearedAtWakeAndLastOnlyAsLongAsTheScene) {
  SceneWorld w([](engine::Scene& s) {
    auto* gate = s.createObject("Gate")->addComponent<SearchThreeObject>();
    gate->trans = s.createObject("Trans");
  });
  w.at<SearchThreeObject>("Gate").clickOB01();
  w.at<SearchThreeObject>("Gate").clickOB02();
  w.at<SearchThreeObject>("Gate").clickOB03();
  w.step();
  ASSERT_TRUE(w.at("Trans").activeSelf());
  // Leaves the room and enters it again, which runs the builder once more. The gate and the
  // revealed object are new ones, so they are looked up afresh below.
  w.enter("Room", "Room");
  w.step();
  EXPECT_FALSE(w.at<SearchThreeObject>("Gate").OB01);
  EXPECT_FALSE(w.at("Trans").activeSelf());
}

TEST(FindAllThree, AnActiveGateHidesTransAsSoonAsOneObjectIsHiddenBySomethingElse) {
  SceneWorld w([](engine::Scene& s) {
    auto* gate = s.createObject("Gate")->addComponent<ActiveThreeObjectt>();
    gate->trans = s.createObject("Trans");
    gate->OB01 = s.createObject("OB01");
    gate->OB02 = s.createObject("OB02");
    gate->OB03 = s.createObject("OB03");
  });
  w.step();
  EXPECT_TRUE(w.at("Trans").activeSelf()) << "authored all shown: open from the first frame";
  w.at("OB02").setActive(false);
  w.step();
  EXPECT_FALSE(w.at("Trans").activeSelf());
  // OB02 is shown again by the click that follows, so the destroyed OB03 is the only thing that
  // can keep the gate closed.
  w.engine->destroy(&w.at("OB03"));
  w.at<ActiveThreeObjectt>("Gate").clickOB02();
  w.step();
  EXPECT_FALSE(w.at("Trans").activeSelf()) << "a destroyed object is never found";
}

// The opening and the ending, over the game's own clips (45 frames at 15 per second), set before
// the players wake as a scene file sets them. The player sits on its own object here, so it keeps
// reporting its last frame after the holder is hidden.
std::shared_ptr<const engine::VideoClip> clip(const char* path) {
  // Created at the first call and shared by later ones, so the tests load their clips through the
  // same loader.
  static engine::Resources resources{CONTENT_DIR};
  return resources.load<engine::VideoClip>(path);
}

TEST(OpeningVideo, HandsOverToTheConversationAtTheLastFrameAndSaysSoEveryFrame) {
  SceneWorld w([](engine::Scene& s) {
    engine::GameObject* holder = s.createObject("VideoHolder");
    engine::GameObject* talk = s.createObject("TalkHolder");
    auto* player = s.createObject("Player")->addComponent<engine::VideoPlayer>();
    player->target = holder;
    player->clip = clip("Video/opening");
    auto* logic = s.createObject("Logic")->addComponent<S0_logicVideo>();
    logic->vp = player;
    logic->videoholder = holder;
    logic->talkholder = talk;
  });
  EXPECT_FALSE(w.at("TalkHolder").activeSelf()) << "hidden at wake-up although authored as shown";
  auto& player = w.at<engine::VideoPlayer>("Player");
  // The frames are numbered from 0, so 44 is the last one. The loop below relies on that number.
  ASSERT_EQ(player.frameCount(), 45);
  int frames = 0;
  // The clip lasts 3 s, about 180 steps. The limit of 400 ends the loop if the player never gets
  // there, and the checks after it then fail.
  while (player.frame() < 44 && frames < 400) {
    w.step();
    ++frames;
    // Compared in both directions at every step: the conversation must not appear early, and it
    // must appear in the same step in which the player reaches frame 44.
    EXPECT_EQ(w.at("TalkHolder").activeSelf(), player.frame() == 44) << "at video frame " << player.frame();
  }
  EXPECT_TRUE(w.at("TalkHolder").activeSelf());
  EXPECT_FALSE(w.at("VideoHolder").activeSelf());
  EXPECT_EQ(w.journal.take(), Lines{"log 视频播放完毕"});
  // 0.05 s are exactly 3 steps, hence three more lines: the end test holds and logs in each frame.
  w.run(0.05);
  EXPECT_EQ(w.journal.take(), (Lines{"log 视频播放完毕", "log 视频播放完毕", "log 视频播放完毕"}));
}

// The game with the transition manager and its overlay, the menu and the ending scene.
struct EndingWorld : SceneWorld {
  int menuLoads = 0;
  int unloads = 0;
  void OnAfterSceneLoadedEvent() {
    // The event also follows the loading of other scenes, so only arrivals with the menu as the
    // active scene are counted.
    if (engine->activeScene()->name() == "Menu") ++menuLoads;
  }
  void OnBeforeSceneUnloadEvent() { ++unloads; }

  EndingWorld()
      : SceneWorld(
            [](engine::Scene& s) {
              engine::GameObject* holder = s.createObject("VideoHolder");
              auto* player = s.createObject("Player")->addComponent<engine::VideoPlayer>();
              player->target = holder;
              player->clip = clip("Video/ending");
              auto* logic = s.createObject("Logic")->addComponent<S0_logicEnd>();
              logic->vp = player;
              logic->videoholder = holder;
            },
            [](engine::Scene& s) {
              auto* transitions = s.createObject("Transitions")->addComponent<TransitionManager>();
              // A fade of 0.2 s is 12 frames. The manager and its overlay are in the persistent
              // scene, as the fade has to go on while the room is unloaded.
              transitions->fadeDuration = 0.2f;
              auto* overlay = s.createObject("Fade")->addComponent<engine::ui::CanvasGroup>();
              overlay->setAlpha(0);
              transitions->fadeCanvasGroup = overlay;
            }) {
    // Subscribed only after the base class has entered the room, so both counts start at 0 with
    // the ending scene already open.
    EventHandler::AfterSceneLoadedEvent.subscribe<&EndingWorld::OnAfterSceneLoadedEvent>(this);
    EventHandler::BeforeSceneUnloadEvent.subscribe<&EndingWorld::OnBeforeSceneUnloadEvent>(this);
  }
  // The events are global and would keep pointing at this object. Unsubscribing here comes before
  // the base class takes the world down, so nothing calls into a half-destroyed object.
  ~EndingWorld() {
    EventHandler::AfterSceneLoadedEvent.unsubscribe<&EndingWorld::OnAfterSceneLoadedEvent>(this);
    EventHandler::BeforeSceneUnloadEvent.unsubscribe<&EndingWorld::OnBeforeSceneUnloadEvent>(this);
  }
  bool inMenu() const {
    // All three conditions are needed for a finished arrival: the menu can be active while the
    // fade-in still runs, and the ending scene must be gone.
    return engine->activeScene()->name() == "Menu" && !TransitionManager::Instance()->fading() &&
           !engine->findScene("Room");
  }
};

// Frame by frame: the end test holds from the last frame until the ending scene is gone, and
// the game arrives in the menu once, with one transition.
TEST(EndingVideo, ReturnsToTheMenuWithExactlyOneTransition) {
  EndingWorld w;
  // The state has to allow transitions before the clip ends; in the paused state a request is
  // refused, as the next test shows.
  EventHandler::CallGameStateChangeEvent(GameState::GamePlay);
  int frames = 0, endedFrames = 0;
  // The lookup of Logic comes first because at() must not be asked for the holder once the room is
  // unloaded. The && then skips it.
  const auto ended = [&] { return w.engine->findObject("Room/Logic") && !w.at("VideoHolder").activeSelf(); };
  for (; frames < 600 && !w.inMenu(); ++frames) {
    w.step();
    endedFrames += ended();
    // Checked in each frame, so a second transition is reported with the frame in which it began.
    EXPECT_LE(w.unloads, 1) << "frame " << frames;
  }
  ASSERT_TRUE(w.inMenu());
  EXPECT_GE(endedFrames, 12) << "the end test held through the whole fade-out (0.2 s)";
  // Two more seconds give a surplus request time to show itself as another unload or another
  // arrival in the menu.
  w.run(2);
  EXPECT_EQ(w.unloads, 1);
  EXPECT_EQ(w.menuLoads, 1);
  // The persistent scene and the menu.
  EXPECT_EQ(w.engine->loadedScenes().size(), 2u);
}

// A request refused because the game is paused (a dialog open) is made again once it goes on.
TEST(EndingVideo, ARefusedRequestIsRepeatedUntilTheTransitionStarts) {
  EndingWorld w;
  EventHandler::CallGameStateChangeEvent(GameState::Pause);
  // The clip ends after 3 s, so the end test has held for about 1 s, some 60 frames, without any
  // transition starting.
  w.run(4);
  EXPECT_FALSE(w.at("VideoHolder").activeSelf());
  EXPECT_EQ(w.engine->activeScene()->name(), "Room");
  // Nothing but the state changes here. Reaching the menu therefore shows that the request is made
  // again by the per-frame test and was not lost with the first refusal.
  EventHandler::CallGameStateChangeEvent(GameState::GamePlay);
  for (int i = 0; i < 600 && !w.inMenu(); ++i) w.step();
  EXPECT_TRUE(w.inMenu());
  w.run(1);
  // The many refused requests have left nothing behind: one transition takes place, not one for
  // each request.
  EXPECT_EQ(w.unloads, 1);
  EXPECT_EQ(w.menuLoads, 1);
}

}  // namespace
