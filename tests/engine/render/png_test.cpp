/*
 * Follows PNG pictures from file to sprite. Fixture files are decoded and compared pixel by pixel,
 * an image built in memory goes through the encoder and back, first as bytes and then as a file,
 * and sprites are loaded from a picture with optional settings in a JSON file beside it. A table
 * of broken fixtures then pins down the error text that a failed load has to give.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/render/png_reader.h"
#include "engine/render/png_writer.h"
#include "engine/render/sprite_loader.h"

namespace {

const std::filesystem::path kPictures = std::filesystem::path(TEST_FIXTURES) / "pictures";

// Copies one pixel's four bytes; x and y must lie inside the image, as nothing here checks them.
// Rows are packed without padding: in an image 2 wide, (1, 1) starts at byte (1 * 2 + 1) * 4 = 12.
std::vector<uint8_t> pixel(const engine::Image& image, int x, int y) {
  const auto* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST(Png, DecodesToStraightRgbaRowsTopToBottom) {
  std::string error;
  auto image = engine::readPng(kPictures / "tiny.png", error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->format, engine::Image::Format::Rgba8);
  EXPECT_EQ(pixel(*image, 0, 0), (std::vector<uint8_t>{255, 0, 0, 255}));
  EXPECT_EQ(pixel(*image, 1, 0), (std::vector<uint8_t>{0, 255, 0, 255}));
  EXPECT_EQ(pixel(*image, 0, 1), (std::vector<uint8_t>{0, 0, 255, 255}));
  // Straight alpha: the colour of a half-transparent pixel is not darkened.
  EXPECT_EQ(pixel(*image, 1, 1), (std::vector<uint8_t>{255, 255, 255, 128}));

  auto grey = engine::readPng(kPictures / "grey.png", error);
  ASSERT_TRUE(grey) << error;
  EXPECT_EQ(pixel(*grey, 0, 0), (std::vector<uint8_t>{64, 64, 64, 255}));
}

TEST(Png, WrittenImagesDecodeToTheSamePixels) {
  engine::Image image;
  image.width = 3;
  image.height = 2;
  // Six different pixels, so a swapped row or channel shows up. The first is {0, 255, 7, 0}: its
  // colour has to survive although it is fully transparent. The last is {200, 250, 7, 250}, so no
  // value overflows a byte.
  for (int i = 0; i < 6; ++i)
    image.pixels.insert(image.pixels.end(), {uint8_t(i * 40), uint8_t(255 - i), 7, uint8_t(i * 50)});
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(engine::encodePng(image, bytes, error)) << error;
  auto back = engine::decodePng(bytes.data(), bytes.size(), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->height, 2);
  EXPECT_EQ(back->pixels, image.pixels);

  const auto file = std::filesystem::temp_directory_path() / "png_writer_test.png";
  ASSERT_TRUE(engine::writePng(image, file, error)) << error;
  auto fromFile = engine::readPng(file, error);
  ASSERT_TRUE(fromFile) << error;
  EXPECT_EQ(fromFile->pixels, image.pixels);
  std::filesystem::remove(file);

  // Claims 4 × 4 pixels, which take 64 bytes, but holds none, so the encoder has to refuse it.
  engine::Image mismatched;
  mismatched.width = 4;
  mismatched.height = 4;
  EXPECT_FALSE(engine::encodePng(mismatched, bytes, error));
  EXPECT_FALSE(engine::writePng(image, kPictures / "no_such_folder" / "out.png", error));
  EXPECT_NE(error.find("out.png"), std::string::npos) << error;
}

TEST(Sprite, TakesTheWholePictureAndTheOverridesBesideIt) {
  std::string error;
  auto plain = engine::loadSprite(kPictures / "grey", 64, error);
  ASSERT_TRUE(plain) << error;
  EXPECT_EQ(plain->name, "grey");
  EXPECT_EQ(plain->width, 1);
  EXPECT_EQ(plain->pixelsPerUnit, 64);
  EXPECT_EQ(plain->pivot, (engine::Vec2{0.5f, 0.5f}));

  // The 64 passed in gives way to the value stored beside the picture, which is 2. The picture is
  // 2 × 2 pixels, so its world size below is 2 / 2 = 1 each way.
  auto overridden = engine::loadSprite(kPictures / "tiny", 64, error);
  ASSERT_TRUE(overridden) << error;
  EXPECT_EQ(overridden->pixelsPerUnit, 2);
  EXPECT_EQ(overridden->pivot, (engine::Vec2{0.5f, 0}));
  EXPECT_EQ(overridden->worldSize(), (engine::Vec2{1, 1}));
}

struct BadPicture {
  const char* file;
  const char* problem;
};

class BadPictures : public testing::TestWithParam<BadPicture> {};

TEST_P(BadPictures, GiveNoSpriteAndOneLineNamingTheFile) {
  std::string error;
  auto sprite = engine::loadSprite(kPictures / GetParam().file, 100, error);
  EXPECT_FALSE(sprite);
  EXPECT_NE(error.find(GetParam().file), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().problem), std::string::npos) << error;
  // The message has to stay on one line even when it wraps a parser's own text.
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

// Names carry no extension; the expected text shows whether the picture or the JSON beside it is
// blamed. The bad_json row asks only for the file name, which leaves the parser's wording open.
// The many_pixels row has sides far shorter than the 100000 of huge, but 268,435,456 pixels in
// all.
INSTANTIATE_TEST_SUITE_P(
    Table, BadPictures,
    testing::Values(BadPicture{"missing", "missing.png: cannot open the file"},
                    BadPicture{"empty", "empty.png: not a readable PNG"},
                    BadPicture{"not_a_picture", "not_a_picture.png: not a readable PNG"},
                    BadPicture{"truncated", "truncated.png: not a readable PNG"},
                    BadPicture{"bad_data", "bad_data.png: corrupt PNG data"},
                    BadPicture{"huge", "huge.png: PNG size 100000x1 is out of range"},
                    BadPicture{"bad_key", "bad_key.sprite.json: unknown key \"border\""},
                    BadPicture{"bad_pivot", "bad_pivot.sprite.json: pivot: expected [x, y]"},
                    BadPicture{"bad_units", "bad_units.sprite.json: pixelsPerUnit: expected a number above 0"},
                    BadPicture{"bad_json", "bad_json.sprite.json"},
                    BadPicture{"many_pixels", "many_pixels.png: PNG size 16384x16384 is out of range"},
                    BadPicture{"huge_units",
                               "huge_units.sprite.json: pixelsPerUnit: expected a number above 0 and at most 1000000"},
                    BadPicture{"overflow", "overflow.sprite.json: number overflow parsing '1e400'"}));

}  // namespace
