#include "engine/render/software_rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/affine2.h"

namespace engine {
namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255)); }

struct Rgba {
  float r, g, b, a;
};

// Clamped as floats before the cast: a float beyond int's range (or NaN) has no int value.
int pixelIndex(float at, int size) {
  const float clamped = std::clamp(std::floor(at), 0.0f, static_cast<float>(size - 1));
  return std::isnan(clamped) ? 0 : static_cast<int>(clamped);
}

Rgba sample(const Image& image, float u, float v) {
  const int x = pixelIndex(u, image.width);
  const int y = pixelIndex(v, image.height);
  const size_t i = (static_cast<size_t>(y) * image.width + x) * image.bytesPerPixel();
  if (image.format == Image::Format::Alpha8) return {1, 1, 1, image.pixels[i] / 255.0f};
  const uint8_t* p = &image.pixels[i];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void blend(uint8_t* dst, Rgba src) {
  const float a = clamp01(src.a);
  if (a <= 0) return;
  const float da = dst[3] / 255.0f;
  const float outA = a + da * (1 - a);
  // Straight alpha on both sides: weight the colours by their coverage, then divide it out.
  auto mix = [&](float s, uint8_t d) { return outA > 0 ? (clamp01(s) * a + d / 255.0f * da * (1 - a)) / outA : 0.0f; };
  dst[0] = toByte(mix(src.r, dst[0]));
  dst[1] = toByte(mix(src.g, dst[1]));
  dst[2] = toByte(mix(src.b, dst[2]));
  dst[3] = toByte(outA);
}

void fill(const DrawQuad& q, Image& target) {
  // The map from the unit square (s right, t down from the first corner) to the screen.
  const Vec2 o = q.corners[0];
  const Vec2 right = q.corners[1] - o, down = q.corners[3] - o;
  const Affine2 toScreen{right.x, right.y, down.x, down.y, o.x, o.y};
  if (toScreen.determinant() == 0) return;
  const Affine2 toUnit = toScreen.inverse();
  const Vec2 far = q.corners[1] + down;
  const float minX = std::min({o.x, q.corners[1].x, q.corners[3].x, far.x});
  const float maxX = std::max({o.x, q.corners[1].x, q.corners[3].x, far.x});
  const float minY = std::min({o.y, q.corners[1].y, q.corners[3].y, far.y});
  const float maxY = std::max({o.y, q.corners[1].y, q.corners[3].y, far.y});
  // Corners far off the screen or not numbers at all (a scale chain gone to infinity) cover
  // nothing that can be drawn; the bounds are clamped to the target before they become ints.
  if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY)) return;
  const auto column = [&](float x) { return static_cast<int>(std::clamp(x, 0.0f, static_cast<float>(target.width))); };
  const auto row = [&](float y) { return static_cast<int>(std::clamp(y, 0.0f, static_cast<float>(target.height))); };
  const int x0 = column(std::floor(minX)), x1 = column(std::ceil(maxX));
  const int y0 = row(std::floor(minY)), y1 = row(std::ceil(maxY));
  const bool textured =
      q.image && q.image->width > 0 && q.image->height > 0 &&
      q.image->pixels.size() >= static_cast<size_t>(q.image->width) * q.image->height * q.image->bytesPerPixel();
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Vec2 st = toUnit.apply({x + 0.5f, y + 0.5f});
      // Half-open, so quads that share an edge never both cover a pixel on it.
      if (st.x < 0 || st.x >= 1 || st.y < 0 || st.y >= 1) continue;
      Rgba c{q.color.r, q.color.g, q.color.b, q.color.a};
      if (textured) {
        const Rgba t = sample(*q.image, q.u0 + st.x * (q.u1 - q.u0), q.v0 + st.y * (q.v1 - q.v0));
        c = {c.r * t.r, c.g * t.g, c.b * t.b, clamp01(c.a) * t.a};
      }
      blend(&target.pixels[(static_cast<size_t>(y) * target.width + x) * 4], c);
    }
  }
}

}  // namespace

void rasterize(const DrawList& list, Image& target) {
  target.width = std::max(0, list.width);
  target.height = std::max(0, list.height);
  target.format = Image::Format::Rgba8;
  const uint8_t clear[4] = {toByte(list.background.r), toByte(list.background.g), toByte(list.background.b),
                            toByte(list.background.a)};
  target.pixels.resize(static_cast<size_t>(target.width) * target.height * 4);
  for (size_t i = 0; i < target.pixels.size(); i += 4) std::copy(clear, clear + 4, &target.pixels[i]);
  for (const DrawQuad& q : list.quads) fill(q, target);
  ++target.version;
}

}  // namespace engine
