// Renders the game's opening and ending videos and the video test fixtures, and encodes them as
// Ogg Theora. Everything is drawn here from gradients and simple shapes, so running the tool
// again writes the same pictures.
//
//   make_video ROOT        writes ROOT/content/Resources/Video/{opening,ending}.ogv and
//                          ROOT/tests/fixtures/video/quadrants_{420,422,444}.ogv and, for the
//                          scene-file tests, ROOT/tests/fixtures/content/Resources/Video/quadrants.ogv
//                          and, for the video benchmark, a sunrise of its own at 1280 x 720 as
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
//
// Both are three seconds at 15 frames per second, 640 x 360, shown stretched to the screen. They
// share one picture of the chapter: a crooked house with a round tower on a foggy hill under a
// blue-violet sky, a path of stepping stones, the garden gate with its paper lantern, and
// Xiaoman in her yellow raincoat. Shapes are signed distances, so every edge is smooth at any
// zoom without supersampling.

constexpr int kWidth = 640, kHeight = 360, kFps = 15, kFrames = 45;

struct P {
  double x, y;
};

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Distances in pixels, negative inside.
double sdCircle(P p, P c, double r) { return std::hypot(p.x - c.x, p.y - c.y) - r; }

double sdEllipse(P p, P c, double rx, double ry) {
  // Scaled circle distance: exact enough for soft shapes of moderate eccentricity.
  const double k = std::hypot((p.x - c.x) / rx, (p.y - c.y) / ry);
  return (k - 1) * std::min(rx, ry);
}

double sdBox(P p, P c, double hw, double hh, double round = 0) {
  const double dx = std::abs(p.x - c.x) - hw + round, dy = std::abs(p.y - c.y) - hh + round;
  return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0) - round;
}

double sdSegment(P p, P a, P b, double r) {
  const double bx = b.x - a.x, by = b.y - a.y;
  const double h = clamp01(((p.x - a.x) * bx + (p.y - a.y) * by) / (bx * bx + by * by));
  return std::hypot(p.x - a.x - bx * h, p.y - a.y - by * h) - r;
}

// A convex or concave polygon (even-odd inside test, distance to the nearest edge).
double sdPolygon(P p, const std::vector<P>& v) {
  double d = 1e18;
  bool inside = false;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    const P a = v[j], b = v[i];
    d = std::min(d, sdSegment(p, a, b, 0));
    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
  }
  return inside ? -d : d;
}

// A picture drawn in world coordinates (the 640 x 360 reference) through a camera that zooms
// about a point.
struct Painter {
  Canvas& c;
  double zoom = 1, cx = kWidth / 2.0, cy = kHeight / 2.0;

  P world(int x, int y) const { return {cx + (x + 0.5 - kWidth / 2.0) / zoom, cy + (y + 0.5 - kHeight / 2.0) / zoom}; }

  // Paints `colour` with opacity `alpha` wherever the distance is below zero, softened over
  // `soft` world pixels; `box` bounds the work in world coordinates.
  template <typename Sd>
  void fill(Sd sd, Rgb colour, double alpha, double soft, double x0, double y0, double x1, double y1) {
    const int sx0 = std::max(0, static_cast<int>((x0 - cx) * zoom + kWidth / 2.0) - 1);
    const int sx1 = std::min(kWidth - 1, static_cast<int>((x1 - cx) * zoom + kWidth / 2.0) + 1);
    const int sy0 = std::max(0, static_cast<int>((y0 - cy) * zoom + kHeight / 2.0) - 1);
    const int sy1 = std::min(kHeight - 1, static_cast<int>((y1 - cy) * zoom + kHeight / 2.0) + 1);
    const double edge = std::max(soft, 0.5 / zoom);
    for (int y = sy0; y <= sy1; ++y)
      for (int x = sx0; x <= sx1; ++x) {
        const double cover = clamp01(0.5 - sd(world(x, y)) / (2 * edge));
        if (cover > 0) c.at(x, y) = mix(c.at(x, y), colour, alpha * cover);
      }
  }
  void everywhere(Rgb (*shade)(P, double), double t) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) c.at(x, y) = shade(world(x, y), t);
  }
  void circle(P at, double r, Rgb colour, double alpha = 1, double soft = 0) {
    fill([=](P p) { return sdCircle(p, at, r); }, colour, alpha, soft, at.x - r - soft * 2, at.y - r - soft * 2,
         at.x + r + soft * 2, at.y + r + soft * 2);
  }
  void ellipse(P at, double rx, double ry, Rgb colour, double alpha = 1, double soft = 0) {
    fill([=](P p) { return sdEllipse(p, at, rx, ry); }, colour, alpha, soft, at.x - rx - soft * 2, at.y - ry - soft * 2,
         at.x + rx + soft * 2, at.y + ry + soft * 2);
  }
  void box(P at, double hw, double hh, Rgb colour, double round = 0, double alpha = 1) {
    fill([=](P p) { return sdBox(p, at, hw, hh, round); }, colour, alpha, 0, at.x - hw, at.y - hh, at.x + hw,
         at.y + hh);
  }
  void line(P a, P b, double r, Rgb colour, double alpha = 1) {
    fill([=](P p) { return sdSegment(p, a, b, r); }, colour, alpha, 0, std::min(a.x, b.x) - r, std::min(a.y, b.y) - r,
         std::max(a.x, b.x) + r, std::max(a.y, b.y) + r);
  }
  void polygon(const std::vector<P>& v, Rgb colour, double alpha = 1) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (P q : v) x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    fill([&v](P p) { return sdPolygon(p, v); }, colour, alpha, 0, x0, y0, x1, y1);
  }
  // A soft round glow that fades to nothing at `r`.
  void glow(P at, double r, Rgb colour, double strength) {
    const int sx0 = std::max(0, static_cast<int>((at.x - r - cx) * zoom + kWidth / 2.0));
    const int sx1 = std::min(kWidth - 1, static_cast<int>((at.x + r - cx) * zoom + kWidth / 2.0) + 1);
    const int sy0 = std::max(0, static_cast<int>((at.y - r - cy) * zoom + kHeight / 2.0));
    const int sy1 = std::min(kHeight - 1, static_cast<int>((at.y + r - cy) * zoom + kHeight / 2.0) + 1);
    for (int y = sy0; y <= sy1; ++y)
      for (int x = sx0; x <= sx1; ++x) {
        const P p = world(x, y);
        const double k = 1 - std::hypot(p.x - at.x, p.y - at.y) / r;
        if (k > 0) c.at(x, y) = mix(c.at(x, y), colour, strength * k * k);
      }
  }
};

// The chapter's palette: dusk blues and violets, warm lamp ambers, Xiaoman's yellow.
constexpr Rgb kNightTop{10, 12, 40}, kNightLow{58, 44, 96}, kDawnTop{96, 128, 200}, kDawnLow{246, 178, 150};
constexpr Rgb kHill{26, 30, 62}, kHillNear{18, 22, 46}, kWall{52, 50, 86}, kRoof{30, 26, 52};
constexpr Rgb kAmber{255, 190, 96}, kLamp{255, 150, 70}, kFog{170, 180, 220}, kStone{92, 94, 130};
constexpr Rgb kCoat{250, 200, 60}, kHair{20, 18, 30}, kSkin{240, 205, 180}, kStar{255, 250, 225};

// How far the night has turned to dawn, 0 to 1, for the sky shader.
double gDawn = 0;

// A colour of the night as the dawn light reaches it.
Rgb lit(Rgb c) { return mix(c, {c.r * 1.5 + 40, c.g * 1.3 + 20, c.b * 1.1 + 10}, 0.6 * gDawn); }

Rgb sky(P p, double) {
  const double t = clamp01((p.y - 40) / 220);
  const Rgb top = mix(kNightTop, kDawnTop, gDawn), low = mix(kNightLow, kDawnLow, gDawn);
  return mix(top, low, smooth(t));
}

uint32_t nextRandom(uint32_t& seed) { return seed = seed * 1664525u + 1013904223u; }

void stars(Painter& pt, double t, double fade) {
  uint32_t seed = 777;
  for (int i = 0; i < 60; ++i) {
    const double x = nextRandom(seed) % kWidth, y = nextRandom(seed) % 190;
    const double twinkle = 0.6 + 0.4 * std::sin(t * 9 + i * 1.7);
    pt.circle({x, y}, 0.7 + (i % 3) * 0.35, kStar, fade * twinkle);
  }
}

// Fog: a band of soft waves drifting sideways, `rise` pixels above its rest height.
void fogBand(Painter& pt, double y, double t, double speed, double alpha, double phase) {
  pt.fill(
      [=](P p) {
        const double wave = 8 * std::sin(p.x * 0.018 + t * speed + phase) + 5 * std::sin(p.x * 0.041 - t * speed * 1.3);
        return std::abs(p.y - y - wave) - 14;
      },
      kFog, alpha, 10, -50, y - 60, kWidth + 50, y + 60);
}

// The house on the hill: a leaning body, a roof, the round tower with its amber window.
// `lit` (0..1) lights the other windows one by one.
void house(Painter& pt, double lights, double t) {
  pt.ellipse({330, 300}, 420, 120, lit(kHill));
  const double lean = 6;
  const Rgb wall = lit(kWall), roof = lit(kRoof);
  pt.polygon({{280, 150}, {380, 146}, {384 + lean, 228}, {276 + lean, 232}}, wall);
  pt.polygon({{266, 156}, {330, 104}, {398, 150}}, roof);
  pt.box({352, 110}, 6, 18, roof);      // chimney
  pt.box({268, 160}, 22, 78, wall, 4);  // tower
  pt.polygon({{240, 90}, {268, 34}, {298, 92}}, roof);
  const double flicker = 0.85 + 0.15 * std::sin(t * 23) * std::sin(t * 7);
  pt.glow({268, 118}, 60, kAmber, 0.35 * flicker);
  pt.circle({268, 118}, 11, kAmber);
  pt.line({257, 118}, {279, 118}, 1.2, kRoof);
  pt.line({268, 107}, {268, 129}, 1.2, kRoof);
  const P windows[] = {{312, 182}, {352, 180}, {300, 212}};
  for (int i = 0; i < 3; ++i) {
    const double on = clamp01(lights * 3 - i);
    pt.box(windows[i], 9, 11, mix({36, 38, 70}, kAmber, on), 2);
    if (on > 0) pt.glow(windows[i], 34, kAmber, 0.25 * on);
  }
  pt.box({344, 222}, 9, 14, roof, 3);  // door
}

void path(Painter& pt) {
  for (int i = 0; i < 9; ++i) {
    const double k = i / 8.0;
    const double x = 330 + 40 * std::sin(k * 3.3) * (1 - k);
    const double y = 360 - 125 * (1 - (1 - k) * (1 - k));
    pt.ellipse({x + (i % 2 ? 10 : -10) * (1 - k), y}, 26 * (1 - 0.75 * k), 8 * (1 - 0.75 * k), kStone);
  }
}

// Xiaoman from behind (with her lantern) or from the front (waving `wave` radians): a yellow
// raincoat and a black bob; `scale` 1 is 60 px tall.
void girl(Painter& pt, P feet, double scale, double step, double wave, bool lantern) {
  const double s = scale;
  const double bob = std::abs(std::sin(step)) * 1.5 * s;
  const P hip{feet.x, feet.y - 22 * s - bob};
  pt.line({feet.x - 4 * s, feet.y}, {hip.x - 3 * s + 3 * s * std::sin(step), hip.y + 6 * s}, 2.4 * s, kHair);
  pt.line({feet.x + 4 * s, feet.y}, {hip.x + 3 * s - 3 * s * std::sin(step), hip.y + 6 * s}, 2.4 * s, kHair);
  pt.polygon({{hip.x - 13 * s, hip.y + 8 * s},
              {hip.x + 13 * s, hip.y + 8 * s},
              {hip.x + 7 * s, hip.y - 24 * s},
              {hip.x - 7 * s, hip.y - 24 * s}},
             kCoat);
  const P head{hip.x, hip.y - 33 * s};
  pt.circle(head, 9 * s, lantern ? kHair : kSkin);
  pt.fill([=](P p) { return std::max(sdCircle(p, head, 10 * s), p.y - head.y - 1.5 * s); }, kHair, 1, 0,
          head.x - 11 * s, head.y - 11 * s, head.x + 11 * s, head.y + 4 * s);
  pt.box({head.x - 8.5 * s, head.y + 1 * s}, 2.2 * s, 5 * s, kHair, 2 * s);
  pt.box({head.x + 8.5 * s, head.y + 1 * s}, 2.2 * s, 5 * s, kHair, 2 * s);
  const P shoulder{hip.x + 6 * s, hip.y - 19 * s};
  const double angle = 0.4 + wave;  // from hanging straight down, turning outwards
  const P hand{shoulder.x + 16 * s * std::sin(angle), shoulder.y + 16 * s * std::cos(angle)};
  pt.line(shoulder, hand, 2.6 * s, kCoat);
  if (!lantern) pt.circle(hand, 2.8 * s, kSkin);
  if (lantern) {
    const P lamp{hand.x + 1 * s, hand.y + 9 * s};
    pt.line(hand, lamp, 0.6 * s, kHair);
    pt.glow(lamp, 40 * s, kLamp, 0.4);
    pt.ellipse(lamp, 5 * s, 6 * s, kLamp);
  }
}

void gate(Painter& pt, double t) {
  pt.box({200, 300}, 10, 70, {34, 30, 52}, 2);
  pt.box({460, 300}, 10, 70, {34, 30, 52}, 2);
  for (int i = 0; i < 3; ++i) pt.line({210, 262.0 + i * 26}, {300, 270.0 + i * 26}, 3, {44, 38, 62});
  for (int i = 0; i < 3; ++i) pt.line({360, 270.0 + i * 26}, {450, 262.0 + i * 26}, 3, {44, 38, 62});
  const double sway = 0.08 * std::sin(t * 2.2);
  const P hook{200, 232}, lamp{200 + 26 * std::sin(sway) + 18, 232 + 26 * std::cos(sway)};
  pt.line(hook, {218, 232}, 1.5, {34, 30, 52});
  pt.line({218, 232}, lamp, 0.8, kHair);
  pt.glow(lamp, 90, kLamp, 0.45);
  pt.ellipse(lamp, 13, 16, kLamp);
  pt.line({lamp.x - 12, lamp.y}, {lamp.x + 12, lamp.y}, 0.8, {220, 110, 50});
  pt.box({lamp.x, lamp.y - 16}, 5, 2, {60, 40, 40});
}

// The opening: night on the hill. Xiaoman climbs the stepping stones with a little lantern
// towards the gate while the fog drifts and the camera leans in to the glowing tower window.
void renderOpening(Canvas& c, double t) {
  gDawn = 0;
  Painter pt{c, 1 + 0.18 * smooth(t), 320, 180 - 20 * smooth(t)};
  pt.everywhere(sky, t);
  stars(pt, t, 1);
  pt.glow({520, 70}, 60, {180, 180, 230}, 0.15);
  pt.fill(
      [](P p) {
        return std::max(sdCircle(p, {520, 70}, 16), -sdCircle(p, {529, 63}, 15));
      },
      {235, 232, 210}, 1, 0, 500, 50, 540, 90);
  fogBand(pt, 250, t, 0.8, 0.25, 0);
  house(pt, 0, t);
  fogBand(pt, 270, t, -1.1, 0.35, 2);
  pt.ellipse({320, 420}, 520, 150, kHillNear);
  path(pt);
  const double k = smooth(t);
  girl(pt, {330 + 10 * std::sin(k * 3), 352 - 70 * k}, 1.1 - 0.45 * k, t * 14, 0, true);
  gate(pt, t);
  fogBand(pt, 340, t, 1.4, 0.3, 4);
}

// The ending: sunrise. The sky warms, the fog sinks away, every window lights, and Xiaoman
// waves from the path.
void renderEnding(Canvas& c, double t) {
  gDawn = smooth(t * 1.1);
  Painter pt{c, 1.08 - 0.08 * smooth(t), 320, 190};
  pt.everywhere(sky, t);
  stars(pt, t, 1 - smooth(t * 2));
  const P sun{470, 250 - 70 * smooth(t)};
  pt.glow(sun, 140, {255, 214, 150}, 0.5 * gDawn);
  pt.circle(sun, 22, mix({255, 170, 110}, {255, 236, 190}, gDawn));
  fogBand(pt, 250 + 40 * t, t, 0.8, 0.3 * (1 - t), 0);
  house(pt, t * 1.2, t);
  pt.ellipse({320, 420}, 520, 150, lit(kHillNear));
  path(pt);
  girl(pt, {300, 330}, 1.0, 0, 2.0 + 0.45 * std::sin(t * 14), false);
  fogBand(pt, 300 + 60 * t, t, -1.1, 0.35 * (1 - t), 2);
  uint32_t seed = 4242;
  for (int i = 0; i < 3; ++i) {
    const double x = -40 + (nextRandom(seed) % 200) + 500 * t, y = 60 + i * 18.0;
    const double flap = 3 * std::sin(t * 40 + i);
    pt.line({x - 6, y - flap}, {x, y}, 1, {40, 40, 70});
    pt.line({x, y}, {x + 6, y - flap}, 1, {40, 40, 70});
  }
}

void makeGameVideo(const fs::path& file, void (*render)(Canvas&, double)) {
  // Theora codes whole 16 x 16 blocks: the picture sits in the middle of a 640 x 368 frame.
  const Layout layout{kWidth, 368, 0, 4, kWidth, kHeight, TH_PF_420, kFps, 40, 64};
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

// The benchmark's clip: a sunrise over hills at 320 x 180, enlarged four times (bilinear), for
// measuring playback at a phone's resolution without keeping a large file in the game's content.

constexpr int kBenchWidth = 320, kBenchHeight = 180, kHorizon = 128;

// Rolling hills in front of the sky: their top edge at column x.
int hillTop(int x) { return kHorizon + static_cast<int>(6 * std::sin(x * 0.031) + 4 * std::sin(x * 0.077 + 1.3)); }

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
      if (y >= hillTop(x)) colour = mix(ground, {0, 0, 0}, 0.4 * (y - kHorizon) / double(kBenchHeight - kHorizon));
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
void renderSunrise(Canvas& c, double t) {
  const double s = smooth(t);
  const Rgb top = mix({10, 12, 40}, {90, 150, 230}, s);
  const Rgb low = mix({50, 30, 80}, {250, 185, 120}, s);
  const Rgb ground = mix({10, 25, 15}, {40, 95, 45}, s);
  drawScene(c, top, low, {255, 225, 130}, 160, 150 - 90 * s, 18, ground);
  drawBird(c, -20 + 360 * t, 50 + 10 * std::sin(t * 6), t * 40, mix({20, 20, 30}, {40, 40, 60}, s));
}

void makeLargeOpening(const fs::path& file) {
  constexpr int kScale = 4;
  const Layout layout{kBenchWidth * kScale,
                      kBenchHeight * kScale,
                      0,
                      0,
                      kBenchWidth * kScale,
                      kBenchHeight * kScale,
                      TH_PF_420,
                      kFps,
                      50,
                      64};
  Encoder encoder(file, layout);
  for (int i = 0; i < kFrames; ++i) {
    Canvas picture(kBenchWidth, kBenchHeight, {0, 0, 0});
    renderSunrise(picture, static_cast<double>(i) / (kFrames - 1));
    Canvas frame(layout.frameWidth, layout.frameHeight, {0, 0, 0});
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x) {
        const double sx = std::clamp((x + 0.5) / kScale - 0.5, 0.0, kBenchWidth - 1.0);
        const double sy = std::clamp((y + 0.5) / kScale - 0.5, 0.0, kBenchHeight - 1.0);
        const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
        const int x1 = std::min(x0 + 1, kBenchWidth - 1), y1 = std::min(y0 + 1, kBenchHeight - 1);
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
