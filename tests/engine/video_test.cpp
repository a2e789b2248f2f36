/*
 * Tests Theora video from the file to the screen: reading a clip's header and frame count,
 * decoding single frames, and playing them in game time onto a sprite. The helpers at the top read
 * fixtures whose pictures are known, compare decoded pixels with their palette, and damage Ogg
 * data in controlled ways. The reader and decoder tests use those helpers directly. The player
 * tests launch a small engine, either from a scene built in code or from scene files, and advance
 * it by fixed steps so that each expected frame follows from the number of steps.
 */
#include <gtest/gtest.h>

#include <ogg/ogg.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_decoder.h"
#include "engine/video/video_player.h"
#include "support/code_scenes.h"
#include "support/fixture_content.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::Image;
using engine::VideoClip;
using engine::VideoDecoder;
using engine::VideoPlayer;
using Bytes = std::vector<uint8_t>;

const fs::path kFixtures = fs::path(TEST_FIXTURES) / "video";
const fs::path kGameVideos = fs::path(CONTENT_DIR) / "Resources" / "Video";

// A file that cannot be opened gives an empty buffer and no failure here; the test then fails
// where the bytes are used.
Bytes readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so the file is flushed and closed by the time this returns and can be
// read at once.
void writeBytes(const fs::path& file, const Bytes& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The fixtures (tools/make_video.cpp): 64 x 32 pictures at 10 frames per second, eight frames;
// picture k has flat quadrants coloured kPalette[(quadrant + k) % 4], and frame 4 repeats
// picture 3 as a duplicate frame.
struct Rgb {
  int r, g, b;
};
// Any two of these colours differ by far more than kTolerance in some channel, so a quadrant
// showing its neighbour's colour cannot pass.
constexpr std::array<Rgb, 4> kPalette = {{{220, 40, 40}, {40, 200, 60}, {40, 60, 220}, {230, 210, 40}}};
constexpr int kFixtureFrames = 8;
// Lossy coding leaves flat areas within a few steps of their colour.
constexpr int kTolerance = 10;

// Frames 0 to 3 show pictures 0 to 3, frame 4 shows picture 3 again, and from there the picture
// lags by one: frame 7 shows picture 6.
int pictureOfFrame(int frame) { return frame <= 3 ? frame : frame - 1; }

// Pixels are rows of four bytes without padding: (63, 31) in a 64 x 32 picture starts at (31 * 64
// + 63) * 4 = 8188, the last four of 8192 bytes. There is no range check, so the caller must know
// the picture's size. Each sample also checks that the pixel is opaque.
Rgb pixel(const Image& image, int x, int y) {
  const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
  EXPECT_EQ(p[3], 255);
  return {p[0], p[1], p[2]};
}

::testing::AssertionResult near(Rgb actual, Rgb expected) {
  // Each channel is compared on its own and the limit is included: 210 passes for 220, 209 does
  // not.
  if (std::abs(actual.r - expected.r) <= kTolerance && std::abs(actual.g - expected.g) <= kTolerance &&
      std::abs(actual.b - expected.b) <= kTolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ") is not near ("
                                       << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

// Checks the four quadrants of a fixture frame, sampled at their centres and at the picture's
// corners (where a wrong crop would show the magenta margin).
void expectFixtureFrame(const Image& image, int frame) {
  // The size checks come first because pixel() indexes without a check. A failure here leaves this
  // helper, but the calling test goes on.
  ASSERT_EQ(image.width, 64);
  ASSERT_EQ(image.height, 32);
  ASSERT_EQ(image.pixels.size(), 64u * 32u * 4u);
  const int k = pictureOfFrame(frame);
  const std::array<std::array<int, 2>, 4> centres = {{{16, 8}, {48, 8}, {16, 24}, {48, 24}}};
  const std::array<std::array<int, 2>, 4> corners = {{{0, 0}, {63, 0}, {0, 31}, {63, 31}}};
  for (int q = 0; q < 4; ++q) {
    // Quadrants count from the top left, row by row. For frame 6, k is 5, so the bottom right
    // quadrant takes kPalette[(3 + 5) % 4], the red entry.
    const Rgb expected = kPalette[static_cast<size_t>((q + k) % 4)];
    EXPECT_TRUE(near(pixel(image, centres[q][0], centres[q][1]), expected)) << "frame " << frame << " quadrant " << q;
    EXPECT_TRUE(near(pixel(image, corners[q][0], corners[q][1]), expected)) << "frame " << frame << " corner " << q;
  }
}

// Sets the checksum of every whole page again, so that changed bytes reach the decoder instead
// of their page being dropped.
void mendChecksums(Bytes& bytes) {
  // An Ogg page is a 27-byte header whose last byte counts the segments, then one length byte per
  // segment, then the body. With two segments of 255 and 10 bytes the body is 265 long and the
  // next page starts 27 + 2 + 265 = 294 bytes on. The walk ends at a page that is cut short or
  // does not begin with 'O', leaving the rest as it was.
  for (size_t at = 0; at + 27 <= bytes.size() && bytes[at] == 'O';) {
    const size_t segments = bytes[at + 26];
    if (at + 27 + segments > bytes.size()) return;
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += bytes[at + 27 + i];
    if (at + 27 + segments + body > bytes.size()) return;
    // The page structure points into `bytes`, so setting the checksum changes the buffer in place.
    ogg_page page{&bytes[at], static_cast<long>(27 + segments), &bytes[at + 27 + segments], static_cast<long>(body)};
    ogg_page_checksum_set(&page);
    at += 27 + segments + body;
  }
}

// Damages packet `packet` of the last page (where the fixtures keep all their frames) so that it
// no longer reads as a frame: its first bit marks it a header.
Bytes withDamagedPacket(Bytes bytes, int packet) {
  // Steps from page to page and remembers where the last one began. This relies on the input being
  // an intact file of whole pages.
  size_t page = 0;
  for (size_t at = 0; at + 27 <= bytes.size();) {
    page = at;
    const size_t segments = bytes[at + 26];
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += bytes[at + 27 + i];
    at += 27 + segments + body;
  }
  const size_t segments = bytes[page + 26];
  size_t offset = page + 27 + segments;
  int seen = 0;
  // A segment shorter than 255 bytes ends a packet, while one of exactly 255 continues it. With
  // lengths 255, 40, 30 and packet 1, the loop passes 295 bytes and stops at the third segment. An
  // empty packet has a length byte of 0 and counts too.
  for (size_t i = 0; i < segments && seen < packet; ++i) {
    offset += bytes[page + 27 + i];
    if (bytes[page + 27 + i] < 255) ++seen;
  }
  bytes[offset] = 0xFF;
  mendChecksums(bytes);
  return bytes;
}

// Headers and frames of the fixtures --------------------------------------------------------

class VideoFormats : public ::testing::TestWithParam<const char*> {};

// The count of 8 includes the duplicate frame, which gives 8 / 10 = 0.8 seconds. Without a
// resource name in the call, the clip is named after the file without its extension.
TEST_P(VideoFormats, HeaderGivesPictureSizeRateAndFrameCount) {
  VideoClip clip;
  std::string error;
  ASSERT_TRUE(engine::readVideoFile(kFixtures / GetParam(), clip, error)) << error;
  EXPECT_EQ(clip.name, fs::path(GetParam()).stem().string());
  EXPECT_EQ(clip.width, 64);
  EXPECT_EQ(clip.height, 32);
  EXPECT_DOUBLE_EQ(clip.frameRate, 10);
  EXPECT_EQ(clip.frameCount, kFixtureFrames);
  EXPECT_DOUBLE_EQ(clip.length(), 0.8);
}

// The same Image is passed for each frame, so a later picture has to replace the earlier one
// completely.
TEST_P(VideoFormats, EveryFrameDecodesToItsQuadrantColoursInsideTheCroppedPicture) {
  const Bytes bytes = readBytes(kFixtures / GetParam());
  VideoDecoder decoder;
  std::string error;
  ASSERT_TRUE(decoder.open(bytes, error)) << error;
  EXPECT_EQ(decoder.format().width, 64);
  EXPECT_EQ(decoder.format().height, 32);
  Image image;
  for (int frame = 0; frame < kFixtureFrames; ++frame) {
    ASSERT_TRUE(decoder.decode(frame, image, error)) << frame << ": " << error;
    expectFixtureFrame(image, frame);
  }
}

// The three files differ in how finely colour is stored. The quadrants are flat areas of 32 x 16
// pixels, so one set of expected colours holds for all of them.
INSTANTIATE_TEST_SUITE_P(Chroma, VideoFormats,
                         ::testing::Values("quadrants_420.ogv", "quadrants_422.ogv", "quadrants_444.ogv"));

TEST(VideoDecoder, SkipsAheadGoesBackByStartingAgainAndStopsAtTheEnd) {
  const Bytes bytes = readBytes(kFixtures / "quadrants_420.ogv");
  VideoDecoder decoder;
  std::string error;
  ASSERT_TRUE(decoder.open(bytes, error)) << error;
  Image image;
  // In turn: skip ahead to 6, go back to 1, ask for the same frame again, skip to the last frame,
  // and go back to the first.
  for (int frame : {6, 1, 1, 7, 0}) {
    ASSERT_TRUE(decoder.decode(frame, image, error)) << frame << ": " << error;
    expectFixtureFrame(image, frame);
  }
  // The last frame is 7, so 8 is the first past the end. Neither this failure nor the negative
  // index may spoil the decoder: frame 2 must still decode afterwards.
  EXPECT_FALSE(decoder.decode(kFixtureFrames, image, error));
  EXPECT_EQ(error, "the video ends before frame 8");
  EXPECT_FALSE(decoder.decode(-1, image, error));
  ASSERT_TRUE(decoder.decode(2, image, error)) << error;
  expectFixtureFrame(image, 2);
}

TEST(VideoDecoder, ADamagedFrameFailsFromThereButTheFramesBeforeItDecode) {
  const Bytes bytes = withDamagedPacket(readBytes(kFixtures / "quadrants_420.ogv"), 2);
  VideoDecoder decoder;
  std::string error;
  ASSERT_TRUE(decoder.open(bytes, error)) << error;
  Image image;
  ASSERT_TRUE(decoder.decode(1, image, error)) << error;
  expectFixtureFrame(image, 1);
  // Frame 5 can be reached only through the frames before it, so the error names frame 2, where
  // decoding stopped, and not the frame asked for.
  EXPECT_FALSE(decoder.decode(5, image, error));
  EXPECT_EQ(error, "frame 2 does not decode");
}

// Files that do not read ---------------------------------------------------------------------

TEST(VideoClip, BrokenFilesFailWithOneLineNamingTheFile) {
  test::TempFolder temp;
  const Bytes good = readBytes(kFixtures / "quadrants_420.ogv");
  // The length 3373 belongs to this one fixture and has to be measured again if the fixture is
  // encoded anew.
  const Bytes headerPages(good.begin(), good.begin() + 3373);  // the two pages before the frames
  Bytes garbage(2000);
  // Repeatable bytes: 13, 252, 235 and so on, each 239 more than the last modulo 256. Two
  // neighbours are never equal, so the "OggS" that starts a page cannot occur by chance.
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 7919 + 13);
  Bytes fakePage = good;
  fakePage.resize(200);
  fakePage[28] ^= 0xFF;  // inside the first packet: the page's checksum no longer matches
  // The first header gives the coded frame's size in 16-pixel blocks at bytes 10..13 of the
  // first packet (which starts at byte 28): 512 blocks across is 8192 pixels.
  Bytes hugeFrame = good;
  // The two bytes are read high byte first: 0x0200 is 512 blocks, and 512 * 16 = 8192. The height
  // is left alone, hence the 64 in the expected message, which is the coded height and not the
  // picture's 32.
  hugeFrame[28 + 10] = 0x02;
  hugeFrame[28 + 11] = 0x00;
  // Without a new checksum the first page would be dropped, and the file would fail like the "bad
  // checksum" case before its size is looked at.
  mendChecksums(hugeFrame);
  struct Case {
    const char* name;
    Bytes bytes;
    const char* problem;
  };
  const std::vector<Case> cases = {
      {"empty", {}, "not an Ogg file"},
      {"garbage", garbage, "not an Ogg file"},
      {"bad checksum", fakePage, "not an Ogg file"},
      {"sound only", readBytes(fs::path(TEST_FIXTURES) / "audio" / "mono.ogg"),
       "the Ogg file holds no Theora video stream"},
      {"cut in the first page", Bytes(good.begin(), good.begin() + 60), "not an Ogg file"},
      {"cut in the headers", Bytes(good.begin(), good.begin() + 1000), "the file ends inside the Theora headers"},
      {"headers only", headerPages, "the video has no frames"},
      {"huge frame", hugeFrame, "a frame of 8192 x 64 pixels is too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = temp.path() / (std::string(c.name) + ".ogv");
    writeBytes(file, c.bytes);
    VideoClip clip;
    std::string error;
    // The last argument is the name that the message starts with, in place of the file's path. A
    // failed read must also leave the clip with no frames.
    EXPECT_FALSE(engine::readVideoFile(file, clip, error, "Video/x"));
    EXPECT_EQ(error, std::string("Video/x: ") + c.problem);
    EXPECT_EQ(clip.frameCount, 0);
  }
  VideoClip clip;
  std::string error;
  EXPECT_FALSE(engine::readVideoFile(temp.path() / "none.ogv", clip, error, "Video/none"));
  EXPECT_EQ(error, "Video/none: cannot open the file");
}

TEST(VideoClip, ATruncatedVideoKeepsItsWholeFramesAndThoseDecode) {
  test::TempFolder temp;
  Bytes bytes = readBytes(kGameVideos / "opening.ogv");
  // The cut leaves an unfinished end that must not be counted. The two decodes below check that
  // the count agrees with the decoder: the last counted frame decodes and the next one does not.
  bytes.resize(bytes.size() / 2);
  writeBytes(temp.path() / "half.ogv", bytes);
  VideoClip clip;
  std::string error;
  ASSERT_TRUE(engine::readVideoFile(temp.path() / "half.ogv", clip, error)) << error;
  EXPECT_GT(clip.frameCount, 0);
  EXPECT_LT(clip.frameCount, 45);
  VideoDecoder decoder;
  ASSERT_TRUE(decoder.open(clip.data, error)) << error;
  Image image;
  EXPECT_TRUE(decoder.decode(clip.frameCount - 1, image, error)) << error;
  EXPECT_FALSE(decoder.decode(clip.frameCount, image, error));
}

TEST(VideoClip, APageWithABadChecksumInTheMiddleIsSkippedWithoutHarm) {
  Bytes bytes = readBytes(kGameVideos / "opening.ogv");
  // Changes one byte without mending the checksum, so the page holding it is dropped and its
  // frames are missing from the count.
  bytes[bytes.size() / 2] ^= 0x55;
  // Counting uses up the stream, so the frames are decoded with a second decoder opened on the
  // same bytes.
  VideoDecoder counter;
  std::string error;
  ASSERT_TRUE(counter.open(bytes, error)) << error;
  const int frames = counter.countRemainingFrames();
  EXPECT_GT(frames, 0);
  EXPECT_LT(frames, 45);
  VideoDecoder decoder;
  ASSERT_TRUE(decoder.open(bytes, error)) << error;
  Image image;
  // A frame after the gap may fail, which ends the loop. The image then still holds the last
  // picture decoded, and its size shows that at least one whole 640 x 360 frame came through.
  for (int frame = 0; frame < frames; ++frame)
    if (!decoder.decode(frame, image, error)) break;
  EXPECT_EQ(image.pixels.size(), 640u * 360u * 4u);
}

TEST(VideoDecoder, RandomlyDamagedFilesFailCleanlyOrDecode) {
  const Bytes good = readBytes(kFixtures / "quadrants_420.ogv");
  int opened = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    Bytes bytes = good;
    uint32_t state = seed;
    // A small generator that wraps at 32 bits, so each seed damages the same bytes on every run.
    // The uses below take its high bits, since the low bits of such a generator repeat quickly.
    const auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    // The top three bits give 0 to 7, so 1 to 8 bytes are written. Seed 1 first yields 1015568748,
    // whose top three bits are 1, so it writes two.
    for (int i = 0, n = 1 + static_cast<int>(next() >> 29); i < n; ++i) {
      // Starting at 27 spares the fixed header of the first page, but the length bytes and all
      // later pages can be hit.
      const size_t at = 27 + (next() >> 8) % (bytes.size() - 27);
      bytes[at] = static_cast<uint8_t>(next() >> 24);
    }
    // Damaged lengths can end this walk early; the pages after that point keep their old
    // checksums.
    mendChecksums(bytes);
    VideoDecoder decoder;
    std::string error;
    if (!decoder.open(bytes, error)) {
      EXPECT_FALSE(error.empty()) << "seed " << seed;
      continue;
    }
    ++opened;
    Image image;
    // Goes one frame past the end, so a file that still decodes completely also has to fail with a
    // message.
    for (int frame = 0; frame < kFixtureFrames + 1; ++frame) {
      error.clear();
      if (!decoder.decode(frame, image, error)) {
        EXPECT_FALSE(error.empty()) << "seed " << seed;
        break;
      }
      // Damage may have changed the picture size in the header, so the buffer is compared with the
      // image's own size and not with 64 x 32.
      EXPECT_EQ(image.pixels.size(), static_cast<size_t>(image.width) * image.height * 4) << "seed " << seed;
    }
  }
  // Keeps the test from passing when every damaged file is already refused by open() and no frame
  // is tried.
  EXPECT_GT(opened, 0);
}

// The game's videos ------------------------------------------------------------------------

TEST(VideoClip, TheGameVideosAreThreeSecondsAtFifteenFramesFromTheNightOfTheOpeningToTheDawnOfTheEnding) {
  engine::Resources resources(CONTENT_DIR);
  for (const char* path : {"Video/opening", "Video/ending"}) {
    SCOPED_TRACE(path);
    auto clip = resources.load<const VideoClip>(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->resourcePath(), path);
    EXPECT_EQ(clip->width, 640);
    EXPECT_EQ(clip->height, 360);
    EXPECT_DOUBLE_EQ(clip->frameRate, 15);
    // 45 frames at 15 per second are the three seconds.
    EXPECT_EQ(clip->frameCount, 45);
    EXPECT_LT(clip->data.size(), 300u * 1024u);
  }
  // The top of the sky: night when the opening starts, dawn when the ending stops.
  std::string error;
  Image image;
  VideoDecoder opening;
  ASSERT_TRUE(opening.open(resources.load<const VideoClip>("Video/opening")->data, error)) << error;
  ASSERT_TRUE(opening.decode(0, image, error)) << error;
  EXPECT_TRUE(near(pixel(image, 2, 2), {10, 12, 40}));
  VideoDecoder ending;
  ASSERT_TRUE(ending.open(resources.load<const VideoClip>("Video/ending")->data, error)) << error;
  // Frame 44 is the last of the 45.
  ASSERT_TRUE(ending.decode(44, image, error)) << error;
  EXPECT_TRUE(near(pixel(image, 2, 2), {96, 128, 200}));
}

// The player over time -----------------------------------------------------------------------

constexpr double kStep = 0.05;  // two steps per frame of the 10 fps fixture

// Uses EXPECT because a fatal assertion cannot leave a function that returns a value. After a
// failed read the clip is still returned.
std::shared_ptr<const VideoClip> fixtureClip(const char* file = "quadrants_420.ogv") {
  auto clip = std::make_shared<VideoClip>();
  std::string error;
  EXPECT_TRUE(engine::readVideoFile(kFixtures / file, *clip, error)) << error;
  return clip;
}

// Scene "V" with "Screen" (a sprite renderer) and "Player" (a video player of the fixture, shown
// on the screen when `shown`).
struct VideoWorld {
  // `engine` is declared after `scenes` and so is destroyed before it. `player` and `screen` are
  // plain pointers to components in the engine's scene; they are set while the scene is built.
  test::CodeScenes scenes;
  std::unique_ptr<engine::Engine> engine;
  VideoPlayer* player = nullptr;
  engine::SpriteRenderer* screen = nullptr;

  // The defaults let a test name just what differs, as in {.shown = true, .clip = clip}. The names
  // must follow the order of declaration here.
  struct Setup {
    bool loop = false;
    bool playOnAwake = true;
    bool shown = false;
    std::shared_ptr<const VideoClip> clip = fixtureClip();
  };

  explicit VideoWorld(Setup setup) {
    // The builder keeps its own copy of `setup` but refers to this object, so a VideoWorld must
    // stay where it was constructed.
    scenes.add("V", [this, setup](engine::Scene& s) {
      engine::GameObject* screenObject = s.createObject("Screen");
      screen = screenObject->addComponent<engine::SpriteRenderer>();
      player = s.createObject("Player")->addComponent<VideoPlayer>();
      player->clip = setup.clip;
      player->loop = setup.loop;
      player->playOnAwake = setup.playOnAwake;
      // The target is the object and not its renderer; the player finds what to show the frames on
      // among its components.
      if (setup.shown) player->target = screenObject;
    });
    engine = std::make_unique<engine::Engine>(test::settingsWithScenes({"V"}), scenes);
    EXPECT_TRUE(engine->launch());
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine->step(kStep);
  }
};

// The frame is the elapsed time times 10, rounded down, which is half the steps: 3 steps give
// frame 1, 14 give frame 7. At 16 steps the 0.8 seconds are over; playing once stops and holds
// frame 7, looping starts again at 0, and 18 steps give frame 9 - 8 = 1.
TEST(VideoPlayer, FrameIndexFollowsGameTimeAndHoldsTheLastFrameOrLoops) {
  struct Row {
    int steps;  // total steps of 0.05 s since launch
    int frame;
    bool playing;
  };
  const std::vector<Row> once = {{1, 0, true},  {2, 1, true},  {3, 1, true},   {4, 2, true},
                                 {14, 7, true}, {15, 7, true}, {16, 7, false}, {40, 7, false}};
  const std::vector<Row> looping = {{1, 0, true},  {14, 7, true}, {15, 7, true}, {16, 0, true},
                                    {17, 0, true}, {18, 1, true}, {33, 0, true}};
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "loop" : "once");
    VideoWorld w({.loop = loop});
    // After launch the player already counts as playing, but it has no frame until the first step.
    EXPECT_EQ(w.player->frame(), -1);
    EXPECT_TRUE(w.player->isPlaying());
    EXPECT_EQ(w.player->frameCount(), kFixtureFrames);
    int done = 0;
    for (const Row& row : loop ? looping : once) {
      // Rows hold totals, so just the difference is stepped and the rows must be in ascending
      // order.
      w.steps(row.steps - done);
      done = row.steps;
      EXPECT_EQ(w.player->frame(), row.frame) << "after " << row.steps << " steps";
      EXPECT_EQ(w.player->isPlaying(), row.playing) << "after " << row.steps << " steps";
    }
  }
}

TEST(VideoPlayer, StopPlayAndHidingTheObject) {
  VideoWorld w({});
  w.steps(6);
  EXPECT_EQ(w.player->frame(), 3);
  w.player->stop();
  EXPECT_EQ(w.player->frame(), -1);
  EXPECT_FALSE(w.player->isPlaying());
  w.steps(3);
  EXPECT_EQ(w.player->frame(), -1);

  w.player->play();
  EXPECT_EQ(w.player->frame(), -1);
  // One step gives frame 0 and not the earlier frame 3, so play() begins again from the start.
  w.steps(1);
  EXPECT_EQ(w.player->frame(), 0);

  // A hidden player reports no frame (an end test on it no longer holds), and plays again from
  // the start when shown again.
  w.steps(20);
  EXPECT_EQ(w.player->frame(), kFixtureFrames - 1);
  w.player->gameObject()->setActive(false);
  EXPECT_EQ(w.player->frame(), -1);
  EXPECT_FALSE(w.player->isPlaying());
  w.player->gameObject()->setActive(true);
  EXPECT_TRUE(w.player->isPlaying());
  w.steps(3);
  EXPECT_EQ(w.player->frame(), 1);
}

TEST(VideoPlayer, AClipChangedWhilePlayingAppliesFromTheNextPlay) {
  VideoWorld w({.shown = true});
  w.steps(2);
  // Playback keeps the clip it started with: after four steps it is at frame 2 and still reports
  // eight frames. The next play() takes up the empty field, and nothing is left to play.
  w.player->clip = nullptr;
  w.steps(2);
  EXPECT_EQ(w.player->frame(), 2);
  EXPECT_EQ(w.player->frameCount(), kFixtureFrames);
  expectFixtureFrame(*w.screen->sprite->image, 2);
  w.player->play();
  EXPECT_EQ(w.player->frameCount(), 0);
  EXPECT_FALSE(w.player->isPlaying());
  w.steps(1);
  EXPECT_EQ(w.player->frame(), -1);
}

TEST(VideoPlayer, WithoutPlayOnAwakeItWaitsForPlay) {
  VideoWorld w({.playOnAwake = false});
  w.steps(4);
  EXPECT_EQ(w.player->frame(), -1);
  EXPECT_FALSE(w.player->isPlaying());
  w.player->play();
  // The four steps before play() do not count: three steps give frame 1, where seven would give
  // frame 3.
  w.steps(3);
  EXPECT_EQ(w.player->frame(), 1);
}

TEST(VideoPlayer, PausedGameTimeHoldsTheFrame) {
  VideoWorld w({});
  w.steps(4);
  w.engine->clock().setTimeScale(0);
  // At time scale 0 these ten steps add no time. The count goes on from 4 to 6 steps afterwards,
  // which is frame 3.
  w.steps(10);
  EXPECT_EQ(w.player->frame(), 2);
  w.engine->clock().setTimeScale(1);
  w.steps(2);
  EXPECT_EQ(w.player->frame(), 3);
}

TEST(VideoPlayer, WithoutAClipItPlaysNothingAndItsLastFrameIsAtOnce) {
  // Created before the world, so that lines logged during launch are caught as well.
  engine::log::Capture capture;
  VideoWorld w({.shown = true, .clip = nullptr});
  w.steps(3);
  EXPECT_EQ(w.player->frameCount(), 0);
  EXPECT_EQ(w.player->frame(), -1);
  // Code that waits for frame() to reach frameCount() - 1 finishes at once, since -1 equals 0 - 1.
  EXPECT_EQ(w.player->frame(), w.player->frameCount() - 1);
  EXPECT_FALSE(w.player->isPlaying());
  EXPECT_FALSE(w.player->present());
  EXPECT_FALSE(w.screen->sprite);
  EXPECT_TRUE(capture.lines().empty()) << capture.text();
}

TEST(VideoPlayer, NothingIsDecodedUnlessShownOrAsked) {
  VideoWorld w({});
  w.steps(6);
  ASSERT_TRUE(w.player->sprite());
  // This reference stays in use across present(), which relies on the player decoding into the
  // same image. The version rises with each new picture and so counts them.
  const Image& image = *w.player->sprite()->image;
  EXPECT_EQ(image.version, 0u);
  EXPECT_FALSE(w.screen->sprite);

  // Showing frame 3 first has to decode the frames before it, yet it counts as one new picture.
  // Asking again for the same frame adds none.
  ASSERT_TRUE(w.player->present());
  EXPECT_EQ(image.version, 1u);
  expectFixtureFrame(image, 3);
  EXPECT_TRUE(w.player->present());
  EXPECT_EQ(image.version, 1u);
}

TEST(VideoPlayer, AUserInterfaceImageTargetShowsTheFrames) {
  VideoWorld w({.shown = true});
  // Added before the first step, so the object already holds both an image and a sprite renderer
  // when the first frame comes.
  auto* image = w.engine->findObject("V/Screen")->addComponent<engine::ui::Image>();
  w.steps(1);
  EXPECT_EQ(image->sprite(), w.player->sprite());
  EXPECT_FALSE(w.screen->sprite);  // the image takes the frames before the sprite renderer
}

TEST(VideoPlayer, TheTargetShowsEachFrameAsItComes) {
  VideoWorld w({.shown = true});
  EXPECT_FALSE(w.screen->sprite);
  w.steps(1);
  ASSERT_EQ(w.screen->sprite, w.player->sprite());
  // The player keeps one sprite and one image and changes the pixels, so this reference follows
  // the later frames too.
  const engine::Sprite& sprite = *w.screen->sprite;
  EXPECT_EQ(sprite.width, 64);
  EXPECT_EQ(sprite.height, 32);
  expectFixtureFrame(*sprite.image, 0);
  EXPECT_EQ(sprite.image->version, 1u);

  w.steps(1);  // frame 1 begins
  EXPECT_EQ(sprite.image->version, 2u);
  w.steps(1);  // still frame 1: nothing new to decode
  EXPECT_EQ(sprite.image->version, 2u);
  expectFixtureFrame(*sprite.image, 1);
  // Twelve steps in all, which is frame 6.
  w.steps(9);
  EXPECT_EQ(w.player->frame(), 6);
  expectFixtureFrame(*sprite.image, 6);
}

TEST(VideoPlayer, DataThatDoesNotDecodeIsOneLineAndPlaybackGoesOn) {
  test::TempFolder temp;
  writeBytes(temp.path() / "damaged.ogv", withDamagedPacket(readBytes(kFixtures / "quadrants_420.ogv"), 2));
  auto clip = std::make_shared<VideoClip>();
  std::string error;
  // Reading counts frames without decoding them, so the damaged file still loads and keeps its
  // eight frames.
  ASSERT_TRUE(engine::readVideoFile(temp.path() / "damaged.ogv", *clip, error)) << error;

  engine::log::Capture capture;
  VideoWorld w({.shown = true, .clip = clip});
  // One second runs past the end of the clip. The frame index still moves on to 7, the failure is
  // logged once and not for each later frame, and the screen keeps frame 1, the last that decoded.
  w.steps(20);
  EXPECT_EQ(w.player->frame(), kFixtureFrames - 1);
  ASSERT_EQ(capture.lines().size(), 1u) << capture.text();
  EXPECT_EQ(capture.lines()[0].text, "VideoPlayer on \"V/Player\": damaged: frame 2 does not decode");
  expectFixtureFrame(*w.screen->sprite->image, 1);
}

// Scene files ------------------------------------------------------------------------------

TEST(VideoPlayerScene, FieldsComeFromTheSceneFileAndTheScreenShowsTheVideo) {
  test::FixtureContent content({"Video"});
  ASSERT_TRUE(content.engine->launch());
  engine::GameObject* object = content.engine->findObject("Video/Player");
  ASSERT_NE(object, nullptr);
  auto* player = object->getComponent<VideoPlayer>();
  ASSERT_NE(player, nullptr);
  // The clip and the target are dumped as paths, in the form in which a scene file gives them.
  EXPECT_EQ(content.registry.dump(*player),
            nlohmann::json::parse(R"({"type": "VideoPlayer", "enabled": true, "clip": "Video/quadrants",
                                      "playOnAwake": true, "loop": true, "target": "Video/Screen"})"));
  for (int i = 0; i < 4; ++i) content.engine->step(kStep);
  EXPECT_EQ(player->frame(), 2);
  auto* screen = content.engine->findObject("Video/Screen")->getComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(screen->sprite);
  expectFixtureFrame(*screen->sprite->image, 2);

  std::string error;
  // Calls the player by component and method name, as data would. The effect is the same as
  // calling stop() and play(): frame -1 at once, then playing before any step.
  ASSERT_TRUE(content.registry.call(*object, "VideoPlayer", "Stop", std::nullopt, error)) << error;
  EXPECT_EQ(player->frame(), -1);
  ASSERT_TRUE(content.registry.call(*object, "VideoPlayer", "Play", std::nullopt, error)) << error;
  EXPECT_TRUE(player->isPlaying());
}

TEST(VideoPlayerScene, ABrokenVideoIsOneLineNamingTheResourceAndPlaysAsNothing) {
  test::FixtureContent content({"VideoBroken"});
  // Starts before launch(), because the broken file is reported while the scene loads.
  engine::log::Capture capture;
  ASSERT_TRUE(content.engine->launch());
  ASSERT_EQ(capture.lines().size(), 1u) << capture.text();
  EXPECT_NE(capture.text().find("Resources/Video/broken.ogv: not an Ogg file"), std::string::npos) << capture.text();
  auto* player = content.engine->findObject("VideoBroken/Player")->getComponent<VideoPlayer>();
  content.engine->step(kStep);
  EXPECT_EQ(player->frameCount(), 0);
  EXPECT_EQ(player->frame(), -1);
  EXPECT_FALSE(player->isPlaying());
  // Still one line after a step: playing the broken clip is silent, like playing without a clip.
  EXPECT_EQ(capture.lines().size(), 1u) << capture.text();
}

}  // namespace
