// Renders the game's opening and ending videos and the video test fixtures, and encodes them as
// Ogg Theora. Everything is drawn here from gradients and simple shapes, so running the tool
// again writes the same pictures.
//
//   make_video ROOT        writes ROOT/content/Resources/Video/{opening,ending}.ogv and
//                          ROOT/tests/fixtures/video/quadrants_{420,422,444}.ogv and, for the
//                          scene-file tests, ROOT/tests/fixtures/content/Resources/Video/quadrants.ogv
//                          and, for the video benchmark, the opening at 1280 x 720 as
//                          ROOT/tests/fixtures/scenes/opening_1280x720.ogv
//
// The fixtures are 64 x 32 pictures placed at (16, 16) in a 96 x 64 coded frame whose margin is
// magenta, at 10 frames per second. Picture k has four flat quadrants (top left, top right,
// bottom left, bottom right) coloured kPalette[(quadrant + k) % 4]. Eight frames are written:
// pictures 0, 1, 2, 3, then picture 3 again as a duplicate frame (an empty packet), then
// pictures 4, 5, 6. The decoder tests check those colours.

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Rgb {
  double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

double smooth(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// A picture being drawn: RGB per pixel, top row first.
struct Canvas {
  int width, height;
  std::vector<Rgb> pixels;
  Canvas(int w, int h, Rgb fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  Rgb& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

// What the encoder is given: the coded frame's size, where the shown picture sits in it, and how
// its chroma is sampled.
struct Layout {
  int frameWidth, frameHeight, picX, picY, picWidth, picHeight;
  th_pixel_fmt format;
  int framesPerSecond;
  int quality;
  int keyframeEvery;
};

// Studio-range BT.601, the inverse of what the engine's decoder does.
void toYCbCr(Rgb c, double& y, double& cb, double& cr) {
  y = 16 + (65.481 * c.r + 128.553 * c.g + 24.966 * c.b) / 255;
  cb = 128 + (-37.797 * c.r - 74.203 * c.g + 112.0 * c.b) / 255;
  cr = 128 + (112.0 * c.r - 93.786 * c.g - 18.214 * c.b) / 255;
}

uint8_t toByte(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

class Encoder {
 public:
  Encoder(const fs::path& file, const Layout& layout) : layout_(layout), out_(file, std::ios::binary) {
    th_info info;
    th_info_init(&info);
    info.frame_width = static_cast<ogg_uint32_t>(layout.frameWidth);
    info.frame_height = static_cast<ogg_uint32_t>(layout.frameHeight);
    info.pic_width = static_cast<ogg_uint32_t>(layout.picWidth);
    info.pic_height = static_cast<ogg_uint32_t>(layout.picHeight);
    info.pic_x = static_cast<ogg_uint32_t>(layout.picX);
    info.pic_y = static_cast<ogg_uint32_t>(layout.picY);
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = layout.format;
    info.target_bitrate = 0;
    info.quality = layout.quality;
    info.fps_numerator = static_cast<ogg_uint32_t>(layout.framesPerSecond);
    info.fps_denominator = 1;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.keyframe_granule_shift = 6;
    encoder_ = th_encode_alloc(&info);
    th_info_clear(&info);
    ogg_uint32_t every = static_cast<ogg_uint32_t>(layout.keyframeEvery);
    th_encode_ctl(encoder_, TH_ENCCTL_SET_KEYFRAME_FREQUENCY_FORCE, &every, sizeof every);

    ogg_stream_init(&stream_, 0x5eed);
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    // The first header alone on the first page, as Ogg requires; the other two after it.
    bool first = true;
    while (th_encode_flushheader(encoder_, &comment, &packet) > 0) {
      ogg_stream_packetin(&stream_, &packet);
      if (first) flush();
      first = false;
    }
    flush();
    th_comment_clear(&comment);

    const int xShift = layout.format == TH_PF_444 ? 0 : 1;
    const int yShift = layout.format == TH_PF_420 ? 1 : 0;
    planes_[0].assign(static_cast<size_t>(layout.frameWidth) * layout.frameHeight, 0);
    planes_[1].assign(static_cast<size_t>(layout.frameWidth >> xShift) * (layout.frameHeight >> yShift), 0);
    planes_[2] = planes_[1];
    for (int p = 0; p < 3; ++p) {
      buffer_[p].width = p == 0 ? layout.frameWidth : layout.frameWidth >> xShift;
      buffer_[p].height = p == 0 ? layout.frameHeight : layout.frameHeight >> yShift;
      buffer_[p].stride = buffer_[p].width;
      buffer_[p].data = planes_[p].data();
    }
  }

  ~Encoder() {
    th_encode_free(encoder_);
    ogg_stream_clear(&stream_);
  }

  // Encodes one whole coded frame (the canvas is the frame's size); `duplicates` more frames
  // repeat it as empty packets.
  void add(Canvas& frame, bool last, int duplicates = 0) {
    const int xShift = layout_.format == TH_PF_444 ? 0 : 1;
    const int yShift = layout_.format == TH_PF_420 ? 1 : 0;
    const int cw = buffer_[1].width;
    std::vector<double> cbSum(planes_[1].size(), 0), crSum(planes_[1].size(), 0);
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x) {
        double lum, cb, cr;
        toYCbCr(frame.at(x, y), lum, cb, cr);
        planes_[0][static_cast<size_t>(y) * frame.width + x] = toByte(lum);
        const size_t c = static_cast<size_t>(y >> yShift) * cw + (x >> xShift);
        cbSum[c] += cb;
        crSum[c] += cr;
      }
    const double samples = static_cast<double>((1 << xShift) * (1 << yShift));
    for (size_t i = 0; i < cbSum.size(); ++i) {
      planes_[1][i] = toByte(cbSum[i] / samples);
      planes_[2][i] = toByte(crSum[i] / samples);
    }
    if (duplicates > 0) th_encode_ctl(encoder_, TH_ENCCTL_SET_DUP_COUNT, &duplicates, sizeof duplicates);
    th_encode_ycbcr_in(encoder_, buffer_);
    ogg_packet packet;
    while (th_encode_packetout(encoder_, last ? 1 : 0, &packet) > 0) ogg_stream_packetin(&stream_, &packet);
    ogg_page page;
    while (ogg_stream_pageout(&stream_, &page) > 0) write(page);
    if (last) flush();
  }

 private:
  void flush() {
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) > 0) write(page);
  }
  void write(const ogg_page& page) {
    out_.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out_.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }

  Layout layout_;
  std::ofstream out_;
  th_enc_ctx* encoder_ = nullptr;
  ogg_stream_state stream_;
  std::vector<uint8_t> planes_[3];
  th_ycbcr_buffer buffer_;
};

// The game's videos -------------------------------------------------------------------------

constexpr int kWidth = 320, kHeight = 180, kFps = 15, kFrames = 45;
constexpr int kHorizon = 128;

// Rolling hills in front of the sky: their top edge at column x.
int hillTop(int x) {
  return kHorizon + static_cast<int>(6 * std::sin(x * 0.031) + 4 * std::sin(x * 0.077 + 1.3));
}

// Sky (a vertical gradient from `top` to `low`), a disc for the sun or moon at (cx, cy), then the
// hills in `ground`.
void drawScene(Canvas& c, Rgb top, Rgb low, Rgb disc, double cx, double cy, double radius, Rgb ground) {
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const double t = std::min(1.0, static_cast<double>(y) / kHorizon);
      Rgb colour = mix(top, low, t);
      const double d = std::hypot(x - cx, y - cy);
      if (d < radius + 12) colour = mix(colour, disc, 0.25 * smooth((radius + 12 - d) / 12));  // glow
      if (d < radius) colour = mix(colour, disc, smooth(radius - d));
      if (y >= hillTop(x)) colour = mix(ground, {0, 0, 0}, 0.4 * (y - kHorizon) / double(kHeight - kHorizon));
      c.at(x, y) = colour;
    }
}

// A bird as a small "v" of two strokes centred at (x, y), wings beating with `phase`.
void drawBird(Canvas& c, double x, double y, double phase, Rgb colour) {
  const double lift = 3 * std::sin(phase);
  for (int i = -6; i <= 6; ++i) {
    const int px = static_cast<int>(x) + i;
    const int py = static_cast<int>(y - lift * std::abs(i) / 6.0);
    for (int dy = 0; dy < 2; ++dy)
      if (px >= 0 && px < c.width && py + dy >= 0 && py + dy < c.height) c.at(px, py + dy) = colour;
  }
}

// Sunrise: night sky turning to morning while the sun climbs and a bird crosses.
void renderOpening(Canvas& c, double t) {
  const double s = smooth(t);
  const Rgb top = mix({10, 12, 40}, {90, 150, 230}, s);
  const Rgb low = mix({50, 30, 80}, {250, 185, 120}, s);
  const Rgb ground = mix({10, 25, 15}, {40, 95, 45}, s);
  drawScene(c, top, low, {255, 225, 130}, 160, 150 - 90 * s, 18, ground);
  drawBird(c, -20 + 360 * t, 50 + 10 * std::sin(t * 6), t * 40, mix({20, 20, 30}, {40, 40, 60}, s));
}

// Nightfall: the sun sets, the sky darkens and stars come out.
void renderEnding(Canvas& c, double t) {
  const double s = smooth(t);
  const Rgb top = mix({70, 110, 200}, {8, 10, 35}, s);
  const Rgb low = mix({250, 150, 90}, {45, 25, 70}, s);
  const Rgb ground = mix({40, 80, 40}, {8, 18, 12}, s);
  drawScene(c, top, low, {255, 170, 90}, 200, 90 + 70 * s, 20, ground);
  uint32_t seed = 12345;
  for (int i = 0; i < 40; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const int x = static_cast<int>(seed % kWidth);
    seed = seed * 1664525u + 1013904223u;
    const int y = static_cast<int>(seed % (kHorizon - 20));
    const double shine = smooth((t - 0.3 - 0.01 * (i % 20)) / 0.4);
    if (shine > 0) c.at(x, y) = mix(c.at(x, y), {255, 255, 230}, shine);
  }
}

void makeGameVideo(const fs::path& file, void (*render)(Canvas&, double)) {
  const Layout layout{kWidth, 192, 0, 6, kWidth, kHeight, TH_PF_420, kFps, 50, 64};
  Encoder encoder(file, layout);
  for (int i = 0; i < kFrames; ++i) {
    Canvas picture(kWidth, kHeight, {0, 0, 0});
    render(picture, static_cast<double>(i) / (kFrames - 1));
    Canvas frame(layout.frameWidth, layout.frameHeight, {0, 0, 0});
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) frame.at(x, y + layout.picY) = picture.at(x, y);
    encoder.add(frame, i == kFrames - 1);
  }
}

// The opening enlarged four times (bilinear), for measuring playback at a phone's resolution
// without keeping a large file in the game's content.
void makeLargeOpening(const fs::path& file) {
  constexpr int kScale = 4;
  const Layout layout{kWidth * kScale, kHeight * kScale, 0, 0, kWidth * kScale, kHeight * kScale, TH_PF_420, kFps, 50, 64};
  Encoder encoder(file, layout);
  for (int i = 0; i < kFrames; ++i) {
    Canvas picture(kWidth, kHeight, {0, 0, 0});
    renderOpening(picture, static_cast<double>(i) / (kFrames - 1));
    Canvas frame(layout.frameWidth, layout.frameHeight, {0, 0, 0});
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x) {
        const double sx = std::clamp((x + 0.5) / kScale - 0.5, 0.0, kWidth - 1.0);
        const double sy = std::clamp((y + 0.5) / kScale - 0.5, 0.0, kHeight - 1.0);
        const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
        const int x1 = std::min(x0 + 1, kWidth - 1), y1 = std::min(y0 + 1, kHeight - 1);
        const Rgb top = mix(picture.at(x0, y0), picture.at(x1, y0), sx - x0);
        const Rgb bottom = mix(picture.at(x0, y1), picture.at(x1, y1), sx - x0);
        frame.at(x, y) = mix(top, bottom, sy - y0);
      }
    encoder.add(frame, i == kFrames - 1);
  }
}

// The fixtures ------------------------------------------------------------------------------

constexpr Rgb kPalette[4] = {{220, 40, 40}, {40, 200, 60}, {40, 60, 220}, {230, 210, 40}};

void makeFixture(const fs::path& file, th_pixel_fmt format) {
  const Layout layout{96, 64, 16, 16, 64, 32, format, 10, 63, 4};
  Encoder encoder(file, layout);
  for (int k = 0; k <= 6; ++k) {
    Canvas frame(layout.frameWidth, layout.frameHeight, {255, 0, 255});
    for (int y = 0; y < layout.picHeight; ++y)
      for (int x = 0; x < layout.picWidth; ++x) {
        const int quadrant = (y < layout.picHeight / 2 ? 0 : 2) + (x < layout.picWidth / 2 ? 0 : 1);
        frame.at(layout.picX + x, layout.picY + y) = kPalette[(quadrant + k) % 4];
      }
    encoder.add(frame, k == 6, k == 3 ? 1 : 0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_video ROOT\n";
    return 2;
  }
  const fs::path root = argv[1];
  const fs::path videos = root / "content" / "Resources" / "Video";
  const fs::path fixtures = root / "tests" / "fixtures" / "video";
  fs::create_directories(videos);
  fs::create_directories(fixtures);
  makeGameVideo(videos / "opening.ogv", renderOpening);
  makeGameVideo(videos / "ending.ogv", renderEnding);
  makeFixture(fixtures / "quadrants_420.ogv", TH_PF_420);
  makeFixture(fixtures / "quadrants_422.ogv", TH_PF_422);
  makeFixture(fixtures / "quadrants_444.ogv", TH_PF_444);
  const fs::path fixtureContent = root / "tests" / "fixtures" / "content" / "Resources" / "Video";
  fs::create_directories(fixtureContent);
  makeFixture(fixtureContent / "quadrants.ogv", TH_PF_420);
  const fs::path benchFixture = root / "tests" / "fixtures" / "scenes" / "opening_1280x720.ogv";
  fs::create_directories(benchFixture.parent_path());
  makeLargeOpening(benchFixture);
  for (const fs::path& f : {videos / "opening.ogv", videos / "ending.ogv", benchFixture})
    std::cout << f.string() << ": " << fs::file_size(f) << " bytes\n";
  return 0;
}
