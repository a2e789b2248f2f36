/*
 * Checks how a dialog script is cut into lines and how a reader plays those lines. The Dialog
 * fixture builds a small scene around a reader, feeds it Space, clicks and frames, and exposes the
 * label text, the portrait and a journal of sounds, logs and events. Taking the journal also
 * empties it, so each comparison covers what happened since the previous take. Tests therefore
 * drop earlier entries with a bare take before the step they are about.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/dialog/dialog_system.h"
#include "game/dialog/dialog_type_system.h"
#include "support/localization_world.h"

namespace {

using test::LocalizationWorld;

// One row of the splitting table. The expected list has one entry more than the script has line
// feeds: "a\nb\n" holds two and gives "a", "b" and an empty third.
struct Split {
  const char* name;
  std::string_view script;
  std::vector<std::string> lines;
};

class ScriptLines : public testing::TestWithParam<Split> {};

TEST_P(ScriptLines, SplitAtEveryLineFeed) { EXPECT_EQ(DialogReader::SplitLines(GetParam().script), GetParam().lines); }

// A carriage return is kept as part of its line, so whoever interprets a line has to cope with
// "A\r". The empty script still yields one empty line, not an empty list.
INSTANTIATE_TEST_SUITE_P(Table, ScriptLines,
                         testing::Values(Split{"CarriageReturnsStay", "A\r\ns100001\r\n", {"A\r", "s100001\r", ""}},
                                         Split{"TrailingLineFeedIsAnEmptyLastLine", "a\nb\n", {"a", "b", ""}},
                                         Split{"EmptyLinesStay", "a\n\n\nb", {"a", "", "", "b"}},
                                         Split{"Empty", "", {""}}),
                         [](const testing::TestParamInfo<Split>& p) { return p.param.name; });

// A panel "P/Panel" with the portrait "Head" and the label "Text", and the reader "P/Reader"
// (of type R) over `script`, portraits red, blue and green for A, B and C. Its `diaFinish`
// writes "diaFinish" into the journal.
template <typename R = DialogSystem>
struct Dialog {
  R* reader = nullptr;
  engine::ui::Image* head = nullptr;
  engine::RichTextLabel* text = nullptr;
  // Must stay below the three pointers. Its constructor runs the scene callback that fills them,
  // and members are initialized in declaration order, so their nullptr initializers would
  // otherwise wipe the values afterwards.
  LocalizationWorld world;

  // The expected texts, such as "New Game" for s100001, are the English ones, hence the default
  // language.
  Dialog(std::string script, const std::string& language = "en")
      : world(language, [this, script = std::move(script)](engine::Scene& s) {
          engine::GameObject* panel = s.createObject("Panel");
          head = s.createObject("Head", panel)->addComponent<engine::ui::Image>();
          text = LocalizationWorld::label(s, "Text", "", panel);
          reader = s.createObject("Reader")->addComponent<R>();
          reader->headImage = head;
          reader->textLabel = text;
          reader->DialogueUI = panel;
          reader->textFile = std::make_shared<engine::TextAsset>("script", script);
          reader->headPlayer1 = sprite("Sprites/red");
          reader->headPlayer2 = sprite("Sprites/blue");
          reader->headPlayer3 = sprite("Sprites/green");
          // The listener and the callback both hold this fixture's address, so a Dialog has to
          // stay where it was constructed.
          reader->diaFinish.addListener(engine::Delegate<void()>::bind<&Dialog::finished>(this));
        }) {}

  // Called from the scene callback while the world is still being constructed, so it relies on the
  // world's resources being ready before that callback runs.
  std::shared_ptr<const engine::Sprite> sprite(std::string_view path) {
    return world.resources.load<const engine::Sprite>(path);
  }
  void finished() { world.journal.add("diaFinish"); }
  std::string portrait() const { return head->sprite() ? head->sprite()->resourcePath() : "none"; }
  std::vector<std::string> take() { return world.journal.take(); }
  /// Space, then a frame.
  void space() {
    world.space();
    world.step();
  }
  /// Space and a press in the same frame, then the release.
  void both() {
    // Both inputs are queued before the one step, so a single frame sees them together. The
    // release gets a frame of its own, which makes this helper advance time by two frames.
    world.space();
    world.press();
    world.step();
    world.release();
    world.step();
  }
  bool open() const { return reader->gameObject()->activeSelf() && world.object("P/Panel").activeSelf(); }
  /// Shows the panel again after an end.
  void reopen() {
    // Panel and reader are siblings, so each has to be activated. The reader comes last because
    // its activation starts the new showing at once, without waiting for a frame.
    world.object("P/Panel").setActive(true);
    reader->gameObject()->setActive(true);
  }
};

// Journal entry that marks a completed line. A line shown at once logs it before its pause event;
// a typed line logs the pause first and this when the typing ends.
const std::string kSound = "PlaySound(Music/SE/sound_dia, 1)";

TEST(DialogReader, FourLinesFirstShownAtOnceThenAPauseThenTheEnd) {
  Dialog d("A\ns100001\nB\nThe hall is dark.");
  EXPECT_EQ(d.portrait(), "Sprites/red");
  EXPECT_EQ(d.text->text(), "New Game") << "the first line after creation is not typed";
  EXPECT_EQ(d.take(), (std::vector<std::string>{kSound, "GameStateChangeEvent(Pause)"}))
      << "the first line holds the game as the later ones do";
  d.space();
  EXPECT_EQ(d.portrait(), "Sprites/blue");
  EXPECT_EQ(d.text->text(), "The hall is dark.");
  EXPECT_EQ(d.take(), (std::vector<std::string>{kSound, "GameStateChangeEvent(Pause)"}));
  d.space();
  EXPECT_FALSE(d.reader->gameObject()->activeSelf());
  EXPECT_FALSE(d.world.object("P/Panel").activeSelf());
  // The game resumes before the callback, so a diaFinish listener already runs in the resumed
  // state.
  EXPECT_EQ(d.take(), (std::vector<std::string>{"GameStateChangeEvent(GamePlay)", "diaFinish"}));
}

TEST(DialogReader, ATrailingLineFeedIsOneMoreEmptyLine) {
  Dialog<DialogTypeSystem> d("A\ns100001\nB\nThe hall is dark.\n");
  d.space();
  d.take();
  d.space();
  EXPECT_TRUE(d.open());
  EXPECT_EQ(d.text->text(), "");
  EXPECT_EQ(d.take(), (std::vector<std::string>{kSound, "GameStateChangeEvent(Pause)"}));
  d.space();
  EXPECT_FALSE(d.open());
  EXPECT_EQ(d.take(), (std::vector<std::string>{"GameStateChangeEvent(GamePlay)", "diaFinish"}));
}

TEST(DialogReader, LaterShowingsTypeKeyLinesAndAnAdvanceCompletesTheLineAfterOneStep) {
  Dialog d("A\ns100001\nB\nThe hall is dark.");
  // Two advances read the first showing to its end: one to the second text, one to close.
  d.space();
  d.space();
  d.take();
  d.reopen();
  EXPECT_EQ(d.text->text(), "N") << "typed from the second showing on";
  EXPECT_EQ(d.take(), std::vector<std::string>{"GameStateChangeEvent(Pause)"});
  d.world.step(3);
  EXPECT_EQ(d.text->text(), "Ne");
  EXPECT_TRUE(d.take().empty()) << "the sound waits for the line's end";
  d.space();
  // The advance does not complete the text itself; the rest appears with the next typing step.
  EXPECT_EQ(d.text->text(), "Ne");
  d.world.step(3);  // one 0.05 s step
  EXPECT_EQ(d.text->text(), "New Game");
  EXPECT_EQ(d.take(), std::vector<std::string>{kSound});
  d.space();
  EXPECT_EQ(d.text->text(), "The hall is dark.");
}

// A panel hidden before its last line lets the game go on; one read to its end resumes it once.
TEST(DialogReader, APanelHiddenMidConversationResumesTheGame) {
  Dialog d("A\ns100001\nB\nThe hall is dark.");
  d.take();
  d.world.object("P/Panel").setActive(false);
  d.reader->gameObject()->setActive(false);
  // Two objects were hidden but one resume is posted, and no diaFinish, since the script was not
  // read to its end.
  EXPECT_EQ(d.take(), std::vector<std::string>{"GameStateChangeEvent(GamePlay)"});
  d.reopen();
  // Sixty frames are ample: the first of the eight characters appears at once and the other seven
  // take three frames each, 21 in all.
  d.world.step(60);
  d.space();
  d.space();
  EXPECT_FALSE(d.open());
  const std::vector<std::string> journal = d.take();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "GameStateChangeEvent(GamePlay)"), 1);
}

TEST(DialogReader, SpaceAndAClickInOneFrameAreTwoAdvances) {
  Dialog d("A\ns100001\nB\nPlain.\ns100002\nC\nLast.");
  d.take();
  // The plain line shows at once, and the key line after it starts typing in the same frame.
  d.both();
  // No marker stands before s100002, so the portrait set by B stays.
  EXPECT_EQ(d.portrait(), "Sprites/blue");
  EXPECT_EQ(d.text->text(), "C");
  EXPECT_EQ(d.take(), (std::vector<std::string>{kSound, "GameStateChangeEvent(Pause)", "GameStateChangeEvent(Pause)"}));
  d.world.step(60);
  EXPECT_EQ(d.text->text(), "Continue");
  // The plain last line, then the end: one resume, one callback.
  d.both();
  // The dialog closed during the call above, so this input must add neither a second resume nor a
  // second callback.
  d.both();
  EXPECT_FALSE(d.open());
  const std::vector<std::string> journal = d.take();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "diaFinish"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "GameStateChangeEvent(GamePlay)"), 1);
}

TEST(DialogReader, ATypedLineStartedAndFastForwardedInOneFrameCompletesAfterOneStep) {
  Dialog d("Start.\ns100002\nEnd.");
  d.both();
  EXPECT_EQ(d.text->text(), "C") << "started by Space, its typing stopped by the click";
  // The release frame inside both() was the first of the three frames of a typing step, so two
  // more complete it.
  d.world.step(2);
  EXPECT_EQ(d.text->text(), "Continue");
  EXPECT_EQ(d.reader->index, 2);
}

TEST(DialogReader, OnlyTheLineAfterAMarkerIsText) {
  Dialog d("A\nB\nA sentence.");
  // B follows a marker and is therefore shown as text, leaving the portrait red. "A sentence." is
  // no marker either, as a marker is the letter alone on its line.
  EXPECT_EQ(d.portrait(), "Sprites/red");
  EXPECT_EQ(d.text->text(), "B");
  d.space();
  EXPECT_EQ(d.text->text(), "A sentence.");
  EXPECT_EQ(d.portrait(), "Sprites/red");
}

TEST(DialogReader, KeyLinesAreExactNamesOrNumbers) {
  Dialog d(" s100002 \nS100002\na\n12");
  // Blanks around a key are ignored, while the capital S in the next line makes it plain text.
  EXPECT_EQ(d.text->text(), "Continue");
  d.space();
  EXPECT_EQ(d.text->text(), "S100002");
  d.space();
  EXPECT_EQ(d.text->text(), "a") << "lower-case letters are no markers";
  d.space();
  d.world.step(60);
  EXPECT_EQ(d.text->text(), "Rabbit Box") << "12 is the key s200005";
}

TEST(DialogReader, AKeyLineWithoutARowCompletesEmptySoTheDialogCanEnd) {
  Dialog d("Start.\ns100003\nAfter.");
  d.take();
  d.space();
  EXPECT_EQ(d.text->text(), "");
  EXPECT_EQ(d.take(), (std::vector<std::string>{"log P/Reader: line 2 of the dialog script: TextKey not found: s100003",
                                                kSound, "GameStateChangeEvent(Pause)"}));
  // The empty line counts as complete, so one Space moves on instead of fast-forwarding.
  d.space();
  EXPECT_EQ(d.text->text(), "After.");
  d.space();
  EXPECT_FALSE(d.open());
}

TEST(DialogReader, AMarkerOnTheLastLineChangesThePortraitAndTheNextAdvanceEnds) {
  Dialog d("Hello.\nA");
  d.take();
  d.space();
  EXPECT_EQ(d.portrait(), "Sprites/red");
  EXPECT_EQ(d.text->text(), "");
  EXPECT_EQ(d.take(), (std::vector<std::string>{"log P/Reader: the dialog's last line is the marker \"A\" with no text "
                                                "line after it",
                                                "GameStateChangeEvent(Pause)"}));
  d.space();
  EXPECT_FALSE(d.open());
}

TEST(DialogReader, TheTypewriterNeverSplitsACharacter) {
  Dialog d("Start.\ns400004");
  d.space();
  // This character takes two UTF-16 units and four UTF-8 bytes, so typing by unit or byte would
  // show a broken piece first.
  EXPECT_EQ(d.text->text(), "𝄞") << "a character outside the basic plane is typed whole";
  d.world.step(3);
  EXPECT_EQ(d.text->text(), "𝄞 ");
}

}  // namespace
