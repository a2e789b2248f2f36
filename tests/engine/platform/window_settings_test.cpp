/*
 * Checks how the fullscreen choice is kept in a settings file and which keys switch it. The
 * storage tests each work in a temporary folder: they write a file, read it back through
 * WindowSettings, and compare both the value and the log lines captured meanwhile. The shortcut
 * tests touch no file; they feed keys to an Input, begin a frame and ask fullscreenToggled.
 */
#include "engine/platform/window_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/log.h"
#include "engine/platform/input.h"
#include "support/temp_folder.h"

namespace {

using engine::Input;
using engine::Key;
using engine::WindowSettings;

// The directories are made first because an ofstream creates only the file itself. Binary mode
// keeps a \r\n as written on every platform, and the temporary stream closes at the end of its
// statement, so the text can be read at once.
void writeText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// Binary, so that line endings are compared byte for byte; a file that cannot be opened gives an
// empty string.
std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(WindowSettings, AreStoredBesideTheSaveAndReadBack) {
  test::TempFolder folder;
  // Captures from before the first read, so the empty log at the end also covers the missing file:
  // that is no error to report.
  engine::log::Capture log;
  EXPECT_FALSE(WindowSettings::read(folder.path()).fullscreen) << "no file: the defaults";
  ASSERT_TRUE(WindowSettings{true}.write(folder.path()));
  EXPECT_EQ(WindowSettings::file(folder.path()), folder.path() / "SAVE" / "settings.cfg");
  EXPECT_EQ(readText(WindowSettings::file(folder.path())), "fullscreen = true\n");
  EXPECT_TRUE(WindowSettings::read(folder.path()).fullscreen);
  ASSERT_TRUE(WindowSettings{false}.write(folder.path()));
  EXPECT_FALSE(WindowSettings::read(folder.path()).fullscreen);
  EXPECT_FALSE(std::filesystem::exists(WindowSettings::file(folder.path()).string() + ".tmp"));
  EXPECT_TRUE(log.lines().empty()) << log.text();
}

TEST(WindowSettings, ABadLineIsReportedWithItsPlaceAndTheRestIsRead) {
  test::TempFolder folder;
  writeText(WindowSettings::file(folder.path()), "# the window\r\nvolume = 3\n  fullscreen=true  \nfullscreen = yes\n");
  engine::log::Capture log;
  EXPECT_TRUE(WindowSettings::read(folder.path()).fullscreen);
  ASSERT_EQ(log.lines().size(), 2u) << log.text();
  EXPECT_NE(log.lines()[0].text.find("settings.cfg:2: \"volume = 3\" is not a setting"), std::string::npos);
  EXPECT_NE(log.lines()[1].text.find("settings.cfg:4: \"fullscreen = yes\""), std::string::npos);
}

TEST(WindowSettings, AFileThatCannotBeReadOrWrittenKeepsTheDefaultsAndSaysSo) {
  test::TempFolder folder;
  // A folder where the file should be: neither read nor replaced.
  std::filesystem::create_directories(WindowSettings::file(folder.path()) / "x");
  engine::log::Capture log;
  EXPECT_FALSE(WindowSettings::read(folder.path()).fullscreen);
  EXPECT_FALSE(WindowSettings{true}.write(folder.path()));
  // One line from each call, in call order; the assert guards the indexing below.
  ASSERT_EQ(log.lines().size(), 2u) << log.text();
  EXPECT_NE(log.lines()[0].text.find("the window starts with its default settings"), std::string::npos);
  EXPECT_NE(log.lines()[1].text.find("The window's settings are not saved: "), std::string::npos);
}

// The keys member is a plain function pointer, so a case's lambda can capture nothing and works
// only through the Input it is given.
struct Shortcut {
  const char* what;
  void (*keys)(Input&);
  bool toggles;
};

class FullscreenShortcut : public testing::TestWithParam<Shortcut> {};

TEST_P(FullscreenShortcut, TogglesOnlyOnF11OrAltEnter) {
  Input input;
  GetParam().keys(input);
  // Begins the last frame of each case, so a table entry ends with its last key and begins only
  // the frames before that.
  input.beginFrame();
  EXPECT_EQ(engine::fullscreenToggled(input), GetParam().toggles) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Table, FullscreenShortcut,
                         testing::Values(Shortcut{"F11", [](Input& i) { i.pressKey(Key::F11); }, true},
                                         Shortcut{"Enter alone", [](Input& i) { i.pressKey(Key::Enter); }, false},
                                         Shortcut{"Alt alone", [](Input& i) { i.holdKey(Key::Alt); }, false},
                                         Shortcut{"Alt and Enter in one frame",
                                                  [](Input& i) {
                                                    i.holdKey(Key::Alt);
                                                    i.pressKey(Key::Enter);
                                                  },
                                                  true},
                                         Shortcut{"Enter while Alt is held from an earlier frame",
                                                  [](Input& i) {
                                                    i.holdKey(Key::Alt);
                                                    i.beginFrame();
                                                    i.pressKey(Key::Enter);
                                                  },
                                                  true},
                                         Shortcut{"Enter after Alt came up",
                                                  [](Input& i) {
                                                    // Alt is held in the first frame and released in the
                                                    // second, so the Enter of the third stands alone.
                                                    i.holdKey(Key::Alt);
                                                    i.beginFrame();
                                                    i.releaseKey(Key::Alt);
                                                    i.beginFrame();
                                                    i.pressKey(Key::Enter);
                                                  },
                                                  false}));

}  // namespace
