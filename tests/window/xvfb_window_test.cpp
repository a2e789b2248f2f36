#include <gtest/gtest.h>

#include <cstdlib>

#include "child_process.h"
#include "engine/render/png_reader.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// One virtual X display for the whole suite; Xvfb picks a free display number and writes it to
// the pipe given by -displayfd.
class XvfbWindow : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string fd = std::to_string(fds[1]);
    std::vector<char*> argv;
    std::vector<std::string> args = {XVFB, "-displayfd", fd, "-screen", "0", "1280x720x24", "-nolisten", "tcp"};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ASSERT_EQ(posix_spawn(&server, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string number;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start";
    display = ":" + number;
  }
  static void TearDownTestSuite() {
    if (server > 0) {
      ::kill(server, SIGTERM);
      ::waitpid(server, nullptr, 0);
    }
  }

  // The runner in window mode on the fixture, on the virtual display, with no sound card. In
  // sanitizer builds the X11, GL and D-Bus libraries keep a few allocations to the end of the
  // process that are theirs to free: the leak check still reports them on the error stream, but
  // they do not change the exit status the tests check.
  std::unique_ptr<test::ChildProcess> start(std::vector<std::string> extra, std::string content = WINDOW_FIXTURE) {
    std::vector<std::string> args = {ADVENTURE, "--content", content, "--data-dir", (folder.path() / "data").string(),
                                     "--lang",  "en"};
    args.insert(args.end(), extra.begin(), extra.end());
    return std::make_unique<test::ChildProcess>(
        args, folder.path() / "out.txt", std::vector<std::string>{"DISPLAY=" + display, "LSAN_OPTIONS=exitcode=0"},
        std::vector<std::string>{"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  }

  // Runs `script` in the window on `content`: the runner's exit status, -1 when it did not start.
  int play(const std::string& script, std::string content = WINDOW_FIXTURE) {
    std::ofstream(folder.path() / "s.script") << script;
    auto run = start({"--script", (folder.path() / "s.script").string()}, std::move(content));
    return run->started() ? run->wait(std::chrono::seconds(60)) : -1;
  }

  static inline pid_t server = -1;
  static inline std::string display;
  test::TempFolder folder;
};

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The screenshot in `file`; null, with the reason reported as a failure, when it cannot be read.
std::shared_ptr<engine::Image> readShot(const fs::path& file) {
  std::string error;
  std::shared_ptr<engine::Image> image = engine::readPng(file, error);
  if (!image) ADD_FAILURE() << file.string() << ": " << error;
  return image;
}

void expectPixel(const engine::Image& image, int x, int y, int r, int g, int b) {
  const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
  EXPECT_NEAR(p[0], r, 2) << "at " << x << "," << y;
  EXPECT_NEAR(p[1], g, 2) << "at " << x << "," << y;
  EXPECT_NEAR(p[2], b, 2) << "at " << x << "," << y;
  EXPECT_EQ(p[3], 255) << "at " << x << "," << y;
}

TEST_F(XvfbWindow, AScriptRunsInTheWindowAndItsScreenshotShowsTheFrame) {
  const fs::path shot = folder.path() / "shot.png";
  ASSERT_EQ(play("frames 3\nscreenshot " + shot.string() + "\nframes 2\nquit\n"), 0);
  const std::shared_ptr<engine::Image> image = readShot(shot);
  ASSERT_TRUE(image);
  // The window has the fixture's reference size (it fits the virtual screen).
  ASSERT_EQ(image->width, 320);
  ASSERT_EQ(image->height, 180);
  // The camera's background (#204080) around a 90-pixel square (one world unit through an
  // orthographic size of 1) tinted #E03010 in the middle.
  expectPixel(*image, 2, 2, 0x20, 0x40, 0x80);
  expectPixel(*image, 317, 177, 0x20, 0x40, 0x80);
  expectPixel(*image, 111, 90, 0x20, 0x40, 0x80);
  expectPixel(*image, 160, 90, 0xE0, 0x30, 0x10);
  expectPixel(*image, 118, 48, 0xE0, 0x30, 0x10);
  expectPixel(*image, 201, 131, 0xE0, 0x30, 0x10);
}

// The sandbox in the window: the button tapped moves the sun by its tween, the label and the
// video draw, all seen in the window's own pixels.
TEST_F(XvfbWindow, TheSandboxRunsInTheWindow) {
  const fs::path shot = folder.path() / "sandbox.png";
  ASSERT_EQ(play("frames 2\ntap-object Sandbox/Canvas/MoveButton\nwait 1\nscreenshot " + shot.string() + "\nquit\n",
                 SANDBOX_CONTENT),
            0);
  const std::shared_ptr<engine::Image> image = readShot(shot);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 960);
  ASSERT_EQ(image->height, 540);
  expectPixel(*image, 5, 5, 0x20, 0x30, 0x40);
  expectPixel(*image, 580, 190, 255, 160, 40);      // the sun's centre after its move
  expectPixel(*image, 280, 190, 0x20, 0x30, 0x40);  // where it started
  expectPixel(*image, 365, 445, 0x3A, 0x7B, 0xD5);  // the button
  // The video's screen in the top right corner shows a picture, not the background.
  const uint8_t* video = &image->pixels[(static_cast<size_t>(60) * image->width + 840) * 4];
  EXPECT_FALSE(video[0] == 0x20 && video[1] == 0x30 && video[2] == 0x40);
}

TEST_F(XvfbWindow, AScreenshotThatCannotBeWrittenFailsTheScript) {
  std::ofstream(folder.path() / "s.script")
      << "frames 1\nscreenshot " << (folder.path() / "no" / "dir" / "x.png").string() << "\n";
  auto run = start({"--script", (folder.path() / "s.script").string()});
  ASSERT_TRUE(run->started());
  EXPECT_EQ(run->wait(std::chrono::seconds(60)), 1);
  const std::vector<std::string> lines = run->lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().rfind("[error] script:2: screenshot: ", 0), 0u) << lines.back();
}

// Holding H marks the fixture's clickable square in the window's own pixels: a soft warm fill
// over the picture and a stronger outline along its edges; let go, the square is plain again.
TEST_F(XvfbWindow, HoldingHMarksWhatCanBeClickedForAsLongAsItIsHeld) {
  const fs::path held = folder.path() / "held.png", released = folder.path() / "released.png";
  ASSERT_EQ(play("frames 2\nhold h\nframes 2\nscreenshot " + held.string() + "\nrelease h\nframes 2\nscreenshot " +
                 released.string() + "\nquit\n"),
            0);
  const std::shared_ptr<engine::Image> marked = readShot(held);
  ASSERT_TRUE(marked);
  const std::shared_ptr<engine::Image> plain = readShot(released);
  ASSERT_TRUE(plain);
  // The square (#E03010) under a fill of #FFD94C at 18%, and along its edges the outline at 85%
  // over that fill; the background untouched.
  expectPixel(*marked, 160, 90, 0xE6, 0x4E, 0x1B);
  expectPixel(*marked, 116, 90, 0xFB, 0xC4, 0x45);
  expectPixel(*marked, 2, 2, 0x20, 0x40, 0x80);
  expectPixel(*plain, 160, 90, 0xE0, 0x30, 0x10);
  expectPixel(*plain, 116, 90, 0xE0, 0x30, 0x10);
}

// F11 covers the virtual screen (1280 × 720) and is remembered: the next run opens there, and
// Alt+Enter goes back to a window for the run after it.
TEST_F(XvfbWindow, TheFullScreenIsToggledByItsKeysAndRememberedBetweenRuns) {
  const fs::path settings = folder.path() / "data" / "SAVE" / "settings.cfg";
  auto sizeOf = [](const fs::path& file) {
    std::string error;
    const std::shared_ptr<engine::Image> image = engine::readPng(file, error);
    return image ? std::to_string(image->width) + "x" + std::to_string(image->height) : error;
  };
  const fs::path first = folder.path() / "first.png", second = folder.path() / "second.png";
  ASSERT_EQ(play("frames 2\nkey f11\nframes 5\nscreenshot " + first.string() + "\nquit\n"), 0);
  EXPECT_EQ(sizeOf(first), "1280x720");
  EXPECT_EQ(readText(settings), "fullscreen = true\n");

  ASSERT_EQ(play("frames 1\nscreenshot " + second.string() + "\nhold alt\nkey enter\nframes 2\nquit\n"), 0);
  EXPECT_EQ(sizeOf(second), "1280x720") << "the second run opens on the full screen";
  EXPECT_EQ(readText(settings), "fullscreen = false\n");
}

TEST_F(XvfbWindow, ARealTimeRunPlaysUntilTheWindowIsAskedToClose) {
  auto run = start({});
  ASSERT_TRUE(run->started());
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ASSERT_TRUE(run->running()) << "the window run ended by itself";
  // SDL turns SIGTERM into the same quit request as closing the window.
  run->signal(SIGTERM);
  EXPECT_EQ(run->wait(std::chrono::seconds(20)), 0);
}

}  // namespace
