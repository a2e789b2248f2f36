#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "engine/render/software_rasterizer.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::DrawQuad;
using engine::Image;
using engine::Vec2;
using Pixel = std::array<int, 4>;

DrawQuad rect(Vec2 topLeft, Vec2 bottomRight, Color color, const Image* image = nullptr) {
  DrawQuad q;
  q.image = image;
  q.corners[0] = topLeft;
  q.corners[1] = {bottomRight.x, topLeft.y};
  q.corners[2] = bottomRight;
  q.corners[3] = {topLeft.x, bottomRight.y};
  q.color = color;
  if (image) {
    q.u1 = static_cast<float>(image->width);
    q.v1 = static_cast<float>(image->height);
  }
  return q;
}

Pixel at(const Image& image, int x, int y) {
  const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// The 2 × 2 test picture: red, green / blue, half-transparent white.
Image picture() {
  Image image;
  image.width = 2;
  image.height = 2;
  image.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
  return image;
}

struct Probe {
  int x, y;
  Pixel expected;
  const char* what;
};

TEST(SoftwareRasterizer, KnownColoursAtKnownPixels) {
  const Image tiny = picture();
  Image coverage;
  coverage.format = Image::Format::Alpha8;
  coverage.width = 2;
  coverage.height = 1;
  coverage.pixels = {255, 0};

  DrawList list;
  list.width = 8;
  list.height = 4;
  list.background = {0, 0, 1, 1};
  list.quads = {
      rect({0, 0}, {2, 2}, {1, 0, 0, 1}),
      rect({1, 1}, {3, 3}, {1, 1, 1, 0.5f}),
      rect({4, 0}, {6, 2}, {1, 1, 1, 1}, &tiny),
      // Coverage tints: the covered texel is the quad's colour; alpha above 1 is opaque.
      rect({0, 3}, {2, 4}, {0, 1, 0, 3}, &coverage),
      // Mirrored: the first corner is the top right, so the picture's left column lands right.
      DrawQuad{&tiny, 0, 0, 2, 2, {{8, 0}, {6, 0}, {6, 2}, {8, 2}}, {1, 1, 1, 1}},
      // Degenerate and off-screen quads draw nothing and do not fail.
      rect({3, 3}, {3, 3}, {1, 1, 1, 1}),
      rect({-50, -50}, {-40, -40}, {1, 1, 1, 1}),
  };
  Image out;
  engine::rasterize(list, out);
  ASSERT_EQ(out.width, 8);
  ASSERT_EQ(out.height, 4);

  const Probe probes[] = {
      {7, 3, {0, 0, 255, 255}, "background"},
      {0, 0, {255, 0, 0, 255}, "plain quad"},
      {2, 0, {0, 0, 255, 255}, "right edge is not covered"},
      {1, 1, {255, 128, 128, 255}, "half white over red"},
      {2, 2, {128, 128, 255, 255}, "half white over blue"},
      {3, 3, {0, 0, 255, 255}, "bottom edge is not covered"},
      {4, 0, {255, 0, 0, 255}, "texel 0,0"},
      {5, 0, {0, 255, 0, 255}, "texel 1,0"},
      {4, 1, {0, 0, 255, 255}, "texel 0,1"},
      {5, 1, {128, 128, 255, 255}, "half-transparent texel over blue"},
      {0, 3, {0, 255, 0, 255}, "full coverage"},
      {1, 3, {0, 0, 255, 255}, "no coverage"},
      {7, 0, {255, 0, 0, 255}, "mirrored texel 0,0"},
      {6, 0, {0, 255, 0, 255}, "mirrored texel 1,0"},
  };
  for (const Probe& p : probes) EXPECT_EQ(at(out, p.x, p.y), p.expected) << p.what;
}

TEST(SoftwareRasterizer, CornersBeyondIntsOrNotNumbersDrawNothing) {
  const Image tiny = picture();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  DrawList list;
  list.width = 4;
  list.height = 4;
  list.background = {0, 0, 0, 1};
  list.quads = {rect({-3e30f, -3e30f}, {3e30f, 3e30f}, {1, 0, 0, 1}, &tiny), rect({nan, 0}, {2, 2}, {1, 0, 0, 1}),
                rect({0, 0}, {inf, inf}, {1, 0, 0, 1}), rect({-1e20f, 0}, {1e20f, 4}, {0, 1, 0, 1})};
  Image frame;
  engine::rasterize(list, frame);
  // The huge finite quads still cover the frame (clamped, sampled at the picture's edges);
  // the ones that are not numbers are skipped.
  EXPECT_EQ(at(frame, 0, 0), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(at(frame, 3, 3), (Pixel{0, 255, 0, 255}));
}

TEST(SoftwareRasterizer, StraightAlphaOverATransparentFrameAndATurnedQuad) {
  DrawList list;
  list.width = 4;
  list.height = 4;
  list.background = {0, 0, 0, 0};
  // A square turned 45 degrees about (2, 2) reaching the pixel centres of the middle 2 × 2.
  list.quads = {DrawQuad{nullptr, 0, 0, 0, 0, {{2, 0.4f}, {3.6f, 2}, {2, 3.6f}, {0.4f, 2}}, {1, 1, 1, 0.5f}}};
  Image out;
  engine::rasterize(list, out);
  EXPECT_EQ(at(out, 1, 1), (Pixel{255, 255, 255, 128}));  // colour kept, not darkened
  EXPECT_EQ(at(out, 2, 2), (Pixel{255, 255, 255, 128}));
  EXPECT_EQ(at(out, 0, 0), (Pixel{0, 0, 0, 0}));
  EXPECT_EQ(at(out, 3, 3), (Pixel{0, 0, 0, 0}));
}

}  // namespace
