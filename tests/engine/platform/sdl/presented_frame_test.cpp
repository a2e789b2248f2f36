/*
 * Checks when a draw list counts as the frame already on screen. A list of two quads is
 * remembered, one detail is changed, and the comparison must then fail; before anything is
 * remembered, and after forgetting, no list matches.
 */
#include "engine/platform/sdl/presented_frame.h"

#include <gtest/gtest.h>

namespace {

using engine::DrawList;
using engine::DrawQuad;
using engine::Image;

struct Frame {
  Image picture;
  DrawList list;
  // The textured quad points at this object's own picture, so a copied Frame would still refer to
  // the picture of the first one.
  Frame() {
    picture.width = picture.height = 1;
    picture.pixels = {255, 255, 255, 255};
    list.width = 320;
    list.height = 180;
    DrawQuad textured;
    textured.image = &picture;
    textured.u1 = textured.v1 = 1;
    textured.corners[0] = {10, 10};
    textured.corners[1] = {20, 10};
    textured.corners[2] = {20, 20};
    textured.corners[3] = {10, 20};
    // The quads differ only in their image, so swapping them changes nothing but which one is
    // drawn first.
    DrawQuad plain = textured;
    plain.image = nullptr;
    list.quads = {textured, plain};
  }
};

TEST(PresentedFrame, NothingIsShownBeforeTheFirstFrame) {
  Frame f;
  engine::PresentedFrame presented;
  EXPECT_FALSE(presented.shows(f.list));
  presented.remember(f.list);
  EXPECT_TRUE(presented.shows(f.list));
  presented.forget();
  EXPECT_FALSE(presented.shows(f.list));
}

struct Change {
  const char* what;
  void (*apply)(Frame&);
};

class PresentedFrameChange : public testing::TestWithParam<Change> {};

TEST_P(PresentedFrameChange, CountsAsANewFrame) {
  Frame f;
  engine::PresentedFrame presented;
  // Remembering has to come before the change, or the changed list would be the one compared with
  // itself.
  presented.remember(f.list);
  GetParam().apply(f);
  EXPECT_FALSE(presented.shows(f.list)) << GetParam().what;
}

// In the two cases that alter the picture's version or id, the quads keep the same image pointer,
// so comparing pointers alone would miss them.
INSTANTIATE_TEST_SUITE_P(
    Changes, PresentedFrameChange,
    testing::Values(Change{"moved corner", [](Frame& f) { f.list.quads[0].corners[2].x += 0.25f; }},
                    Change{"colour", [](Frame& f) { f.list.quads[1].color.a = 0.5f; }},
                    Change{"source rectangle", [](Frame& f) { f.list.quads[0].u1 = 0.5f; }},
                    Change{"other image", [](Frame& f) { f.list.quads[1].image = &f.picture; }},
                    Change{"image pixels changed", [](Frame& f) { ++f.picture.version; }},
                    Change{"another image at the same address", [](Frame& f) { f.picture.id = engine::newImageId(); }},
                    Change{"background", [](Frame& f) { f.list.background.g = 0.5f; }},
                    Change{"screen size", [](Frame& f) { f.list.width = 321; }},
                    Change{"one quad fewer", [](Frame& f) { f.list.quads.pop_back(); }},
                    Change{"quads swapped", [](Frame& f) { std::swap(f.list.quads[0], f.list.quads[1]); }}));

}  // namespace
