/*
 * Checks text stage by stage: markup parsed into styled runs, runs laid out as lines and glyph
 * quads, a label that keeps its layout until something changes, and quads drawn through the font's
 * atlas into an image. The parsing and wrapping tests are tables whose results are turned back
 * into short strings, so a failing row can be read as text. Tests that need glyphs share one font,
 * loaded on first use, and wrap widths are measured with that font instead of being written as
 * pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/text_label_model.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_raster.h"
#include "engine/text/utf8.h"

namespace {

using engine::Font;
using engine::StyledText;
using engine::TextAlignment;
using engine::TextLabelModel;
using engine::TextLayout;
using engine::TextStyle;
using engine::VerticalAlignment;

const std::filesystem::path kFontPath = std::filesystem::path(CONTENT_DIR) / "fonts/NotoSansSC-Subset.otf";

// The subset font, loaded once for the whole file.
const std::shared_ptr<Font>& subsetFont() {
  // Loading waits for the first call, so it happens inside a running test, when kFontPath has
  // already been built.
  static const std::shared_ptr<Font> font = Font::load(kFontPath);
  return font;
}

// Characters that replaced invalid input come out as the three bytes EF BF BD, which is how the
// tables spell them.
std::string toUtf8(std::u32string_view chars) {
  std::string out;
  for (char32_t c : chars) engine::utf8::append(out, c);
  return out;
}

std::string hex(const engine::Color& c) {
  // Nine characters and the terminator fill this exactly, as long as each channel lies between 0
  // and 1.
  char buffer[10];
  // Rounds instead of truncating: 0x80 stored as the float 128/255 may scale back to just under
  // 128, which truncation would print as 7F.
  const auto byte = [](float v) { return static_cast<unsigned>(std::lround(v * 255)); };
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return buffer;
}

// Runs as "|"-separated text, each prefixed by "[...]" naming how its style differs from the
// base style: b, i, a colour, sN for a size.
std::string describe(const StyledText& styled, const TextStyle& base) {
  std::string out;
  for (const engine::StyledRun& run : styled.runs) {
    if (!out.empty()) out += '|';
    std::string flags;
    // Joins marks with a space in the fixed order of the checks below, so bold plus colour reads
    // "[b #FFA500FF]" whichever tag came first in the markup.
    const auto flag = [&](const std::string& f) { flags += (flags.empty() ? "" : " ") + f; };
    if (run.style.bold) flag("b");
    if (run.style.italic) flag("i");
    if (run.style.color != base.color) flag(hex(run.style.color));
    if (run.style.size != base.size) flag("s" + std::to_string(static_cast<int>(run.style.size)));
    if (!flags.empty()) out += "[" + flags + "]";
    // Run bounds index decoded characters, not UTF-8 bytes, so the slice is cut from chars first
    // and encoded afterwards.
    out += toUtf8(std::u32string_view(styled.chars).substr(run.begin, run.end - run.begin));
  }
  return out;
}

// One row of the parser table; expected is written in the notation of describe(). With richText
// false, tags are ordinary text.
struct MarkupCase {
  const char* text;
  bool richText;
  const char* expected;
};

class Markup : public testing::TestWithParam<MarkupCase> {};

TEST_P(Markup, ParsesIntoRuns) {
  const MarkupCase& c = GetParam();
  // The default style is the base. The table relies on it being neither bold nor italic, and on
  // its size being neither 20 nor 50, or the expected marks would be absent.
  const TextStyle base;
  StyledText styled;
  engine::parseMarkup(c.text, c.richText, base, styled);
  EXPECT_EQ(describe(styled, base), c.expected) << "text: " << c.text;
}

// Closing a tag returns to the enclosing value, so size 20 comes back after an inner 50, and two
// nested bolds need two closings. Neighbouring text of equal style forms one run. Stray closing
// tags vanish, unclosed tags last to the end, and unknown or malformed tags stay as text. In the
// invalid UTF-8 rows each bad byte gives one replacement character. The literal after \xFF is
// split because a following "b" would otherwise be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Table, Markup,
    testing::Values(MarkupCase{"plain", true, "plain"}, MarkupCase{"<b>x</b>y", true, "[b]x|y"},
                    MarkupCase{"<i>x</i>y", true, "[i]x|y"}, MarkupCase{"<b>a<i>b</i></b>c", true, "[b]a|[b i]b|c"},
                    MarkupCase{"<b><b>a</b>b</b>c", true, "[b]ab|c"},
                    MarkupCase{"<color=#FF0000>x</color>y", true, "[#FF0000FF]x|y"},
                    MarkupCase{"<color=#00FF0080>x", true, "[#00FF0080]x"},
                    MarkupCase{"<color=red>a<color=blue>b</color>c</color>d", true,
                               "[#FF0000FF]a|[#0000FFFF]b|[#FF0000FF]c|d"},
                    MarkupCase{"<COLOR=Red>x</Color>", true, "[#FF0000FF]x"},
                    MarkupCase{"<color=\"#0000FF\">x", true, "[#0000FFFF]x"},
                    MarkupCase{"<size=20>a<size=50>b</size>c</size>d", true, "[s20]a|[s50]b|[s20]c|d"},
                    MarkupCase{"the <b><color=#FFA500FF>door</color></b> opens", true, "the |[b #FFA500FF]door| opens"},
                    MarkupCase{"</b></color></size>x", true, "x"}, MarkupCase{"<u>x</u>", true, "<u>x</u>"},
                    MarkupCase{"<color=#GG0000>x", true, "<color=#GG0000>x"},
                    MarkupCase{"<color=#FF00>x", true, "<color=#FF00>x"},
                    MarkupCase{"<color=nocolour>x", true, "<color=nocolour>x"},
                    MarkupCase{"<size=abc>x<size=-4>y<size=>z", true, "<size=abc>x<size=-4>y<size=>z"},
                    MarkupCase{"<b", true, "<b"}, MarkupCase{"<>", true, "<>"},
                    MarkupCase{"1 < 2 and 3 > 2", true, "1 < 2 and 3 > 2"}, MarkupCase{"<<b>x", true, "<|[b]x"},
                    MarkupCase{"<b>half typed <color=#FFA5", true, "[b]half typed <color=#FFA5"},
                    MarkupCase{"<b>x</b>", false, "<b>x</b>"}, MarkupCase{"中文<b>粗体</b>", true, "中文|[b]粗体"},
                    MarkupCase{"a\xFF"
                               "b",
                               true,
                               "a\xEF\xBF\xBD"
                               "b"},
                    MarkupCase{"\xE4\xB8", true, "\xEF\xBF\xBD\xEF\xBF\xBD"},
                    MarkupCase{"\xC0\xAF", false, "\xEF\xBF\xBD\xEF\xBF\xBD"},
                    MarkupCase{"\xED\xA0\x80", true, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                    MarkupCase{"<b>\x80</b>", true, "[b]\xEF\xBF\xBD"}));

// ---- Layout -------------------------------------------------------------------------------

constexpr float kSize = 20;

// Parses with rich text off, so the string reaches the layout unchanged, as text of size kSize.
StyledText plain(const std::string& text) {
  StyledText styled;
  TextStyle base;
  base.size = kSize;
  engine::parseMarkup(text, false, base, styled);
  return styled;
}

// Measures the text on a single line: wrapping is off and the rectangle is far wider than the
// strings used here. The size matches that of plain(), so the result can serve as a wrap width.
float widthOf(const std::string& text) {
  TextLayout layout;
  layout.build(plain(text), subsetFont().get(), {{10000, 1000}, TextAlignment::Left, VerticalAlignment::Top, false});
  return layout.extent().x;
}

// Cuts each line out of the decoded characters. A newline belongs to no line, while the space at
// which a line was wrapped stays at that line's end.
std::vector<std::string> lineTexts(const TextLayout& layout, const StyledText& styled) {
  std::vector<std::string> out;
  for (const engine::TextLine& line : layout.lines())
    out.push_back(toUtf8(std::u32string_view(styled.chars).substr(line.begin, line.end - line.begin)));
  return out;
}

// A row gives its wrap width as a sample text, which keeps the table free of numbers that depend
// on the font.
struct WrapCase {
  std::string text;
  // The rectangle is exactly as wide as this text.
  std::string fits;
  // When false, only newlines break lines, even if the text is wider than the rectangle.
  bool wrap;
  std::vector<std::string> lines;
};

class Wrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksLines) {
  const WrapCase& c = GetParam();
  // A font that failed to load gives a layout without lines, so without this stop each row would
  // fail with a misleading difference.
  ASSERT_TRUE(subsetFont()->valid());
  const StyledText styled = plain(c.text);
  TextLayout layout;
  // The width equals that of the sample to the last bit, so a line that fills the rectangle
  // exactly has to count as fitting.
  layout.build(styled, subsetFont().get(),
               {{widthOf(c.fits), 1000}, TextAlignment::Left, VerticalAlignment::Top, c.wrap});
  EXPECT_EQ(lineTexts(layout, styled), c.lines) << "text: " << c.text;
}

// Two characters fit, so the mark would be first on the second line. That is not allowed, and the
// character before it moves down as well: "一二。" becomes "一" and "二。".
WrapCase punctuationCase(const char* mark) {
  return {std::string("一二") + mark, "一二", true, {"一", std::string("二") + mark}};
}

// A trailing space does not count towards the width: "hello world " fits where "hello world" does.
// A word too long for a line moves to a new one first and is then cut between letters. Chinese
// text may break between characters, but closing marks do not start a line and an opening bracket
// does not end one, so "一二「三」" breaks before the bracket although it would fit. "key" is kept
// whole.
INSTANTIATE_TEST_SUITE_P(
    Table, Wrapping,
    testing::Values(WrapCase{"hello world again", "hello world", true, {"hello world ", "again"}},
                    WrapCase{"hello world", "hello wor", true, {"hello ", "world"}},
                    WrapCase{"hello world", "hello", false, {"hello world"}},
                    WrapCase{"aaaaaaaaaa", "aaaa", true, {"aaaa", "aaaa", "aa"}},
                    WrapCase{"go aaaaaaaa", "aaaa", true, {"go ", "aaaa", "aaaa"}},
                    WrapCase{"one\ntwo\n\nthree", "one two three", true, {"one", "two", "", "three"}},
                    WrapCase{"end\n", "end", false, {"end", ""}},
                    WrapCase{"一二三四五六七", "一二三", true, {"一二三", "四五六", "七"}},
                    WrapCase{"一二三。四五", "一二三", true, {"一二", "三。四", "五"}},
                    WrapCase{"一二三！」四", "一二三", true, {"一二", "三！」", "四"}},
                    WrapCase{"一二「三」", "一二「", true, {"一二", "「三」"}},
                    WrapCase{"我有key了吗", "我有key", true, {"我有key", "了吗"}}, punctuationCase("。"),
                    punctuationCase("，"), punctuationCase("！"), punctuationCase("？"), punctuationCase("、"),
                    punctuationCase("；"), punctuationCase("："), punctuationCase("」"), punctuationCase("』"),
                    punctuationCase("）")));

// The text is 40 wide in a rectangle of 100, so 60 is left over and the expected x is 0, half of
// that or all of it.
struct AlignCase {
  TextAlignment alignment;
  VerticalAlignment vertical;
  float x;
  // Top of the line as a fraction of the room left below it.
  float room;
};

class Alignment : public testing::TestWithParam<AlignCase> {};

TEST_P(Alignment, PlacesTheLineInTheRectangle) {
  const AlignCase& c = GetParam();
  const StyledText styled = plain("一二");
  TextLayout layout;
  layout.build(styled, subsetFont().get(), {{100, 100}, c.alignment, c.vertical, true});
  ASSERT_EQ(layout.lines().size(), 1u);
  const engine::TextLine& line = layout.lines()[0];
  const float lineHeight = subsetFont()->lineMetrics(static_cast<int>(kSize)).lineHeight;
  // Each Chinese character advances by one full size, here 20.
  EXPECT_FLOAT_EQ(line.width, 2 * kSize);
  EXPECT_FLOAT_EQ(line.x, c.x);
  // The top is rounded down to a whole pixel, which matters for the middle case, where half the
  // spare height may be a fraction.
  EXPECT_FLOAT_EQ(line.top, std::floor((100 - lineHeight) * c.room));
  ASSERT_EQ(layout.quads().size(), 2u);
  // Glyphs sit inside their cell of the line.
  for (size_t i = 0; i < 2; ++i) {
    const engine::GlyphQuad& q = layout.quads()[i];
    EXPECT_GE(q.position.x, line.x + kSize * static_cast<float>(i));
    // The right edge may pass its cell by up to one pixel; the left edge gets no such slack.
    EXPECT_LE(q.position.x + q.size.x, line.x + kSize * static_cast<float>(i + 1) + 1);
    EXPECT_GE(q.position.y, line.top);
    EXPECT_LE(q.position.y + q.size.y, line.top + line.height);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Alignment,
                         testing::Values(AlignCase{TextAlignment::Left, VerticalAlignment::Top, 0, 0},
                                         AlignCase{TextAlignment::Center, VerticalAlignment::Middle, 30, 0.5f},
                                         AlignCase{TextAlignment::Right, VerticalAlignment::Bottom, 60, 1}));

TEST(TextLayout, CentredLinesAreCentredOneByOne) {
  const StyledText styled = plain("一\n一二三");
  TextLayout layout;
  layout.build(styled, subsetFont().get(), {{100, 100}, TextAlignment::Center, VerticalAlignment::Top, true});
  ASSERT_EQ(layout.lines().size(), 2u);
  // Widths of 20 and 60 leave 80 and 40 spare, and half of each goes to the left. Centring the
  // block as a whole would give both lines the same x.
  EXPECT_FLOAT_EQ(layout.lines()[0].x, 40);
  EXPECT_FLOAT_EQ(layout.lines()[1].x, 20);
  EXPECT_FLOAT_EQ(layout.lines()[1].top, layout.lines()[0].height);
}

TEST(TextLayout, ALineIsAsTallAsItsLargestSize) {
  StyledText styled;
  TextStyle base;
  base.size = kSize;
  // Only the B is enlarged. It sets the height of its whole line, and the line after the newline
  // falls back to the base size.
  engine::parseMarkup("a<size=40>B</size>\nc", true, base, styled);
  TextLayout layout;
  layout.build(styled, subsetFont().get(), {{500, 500}, TextAlignment::Left, VerticalAlignment::Top, true});
  ASSERT_EQ(layout.lines().size(), 2u);
  EXPECT_FLOAT_EQ(layout.lines()[0].height, subsetFont()->lineMetrics(40).lineHeight);
  EXPECT_FLOAT_EQ(layout.lines()[1].height, subsetFont()->lineMetrics(20).lineHeight);
}

// ---- The label model ----------------------------------------------------------------------

TEST(TextLabelModel, RebuildsOnlyWhenAFieldChanges) {
  TextLabelModel label;
  label.setFont(subsetFont());
  label.setText("the door");
  // Two setter calls came before this, yet one build covers them both, and the second call reuses
  // its result.
  label.layout();
  label.layout();
  EXPECT_EQ(label.buildCount(), 1u);

  // A watcher of the text sees a new revision exactly when the text changed.
  struct Change {
    const char* what;
    // Lambdas without captures convert to a plain function pointer, so the label has to be passed
    // in as an argument.
    void (*apply)(TextLabelModel&);
    bool rebuilds;
    bool newText;
  };
  // The rows run in order on the same label, so each one must differ from what the earlier rows
  // left behind. The font row comes late because the label has no font afterwards; the last row
  // still expects a build in that state.
  const Change changes[] = {
      {"same text written again", [](TextLabelModel& l) { l.setText("the door"); }, false, false},
      {"text", [](TextLabelModel& l) { l.setText("the doors"); }, true, true},
      {"text appended", [](TextLabelModel& l) { l.appendText("!"); }, true, true},
      {"nothing appended", [](TextLabelModel& l) { l.appendText(""); }, false, false},
      {"rich text", [](TextLabelModel& l) { l.setRichText(false); }, true, false},
      {"font size", [](TextLabelModel& l) { l.setFontSize(20); }, true, false},
      {"colour",
       [](TextLabelModel& l) {
         l.setColor({1, 0, 0, 1});
       },
       true, false},
      {"alignment", [](TextLabelModel& l) { l.setAlignment(TextAlignment::Right); }, true, false},
      {"vertical alignment", [](TextLabelModel& l) { l.setVerticalAlignment(VerticalAlignment::Bottom); }, true, false},
      {"wrap", [](TextLabelModel& l) { l.setWrap(false); }, true, false},
      {"rectangle",
       [](TextLabelModel& l) {
         l.setRectSize({300, 50});
       },
       true, false},
      {"font", [](TextLabelModel& l) { l.setFont(nullptr); }, true, false},
      {"fields written in place", [](TextLabelModel& l) { l.markLayoutStale(); }, true, true},
  };
  for (const Change& change : changes) {
    const uint64_t before = label.buildCount();
    const uint64_t revision = label.textRevision();
    change.apply(label);
    // The second call shows that a change costs one build and not one build for each call.
    label.layout();
    label.layout();
    EXPECT_EQ(label.buildCount() - before, change.rebuilds ? 1u : 0u) << change.what;
    EXPECT_EQ(label.textRevision() != revision, change.newText) << change.what;
  }
  // Even two untouched labels differ, so a watcher that moves from one label to another sees a new
  // number.
  EXPECT_NE(TextLabelModel().textRevision(), TextLabelModel().textRevision()) << "no two labels share a revision";
  const uint64_t before = label.buildCount();
  // The count is read only after layout(), so it does not matter which of the two calls builds,
  // provided they do not both do so.
  label.forceMeshUpdate();
  label.layout();
  EXPECT_EQ(label.buildCount(), before + 1) << "an explicit rebuild builds once, and only once";
}

TEST(TextLabelModel, ColourAppliesOutsideColourTags) {
  TextLabelModel label;
  label.setFont(subsetFont());
  label.setColor({0, 0, 1, 1});
  label.setText("a<color=red>b</color>c");
  // One quad is expected for each visible character; the tags produce none. The reference stays
  // usable because the label is not changed after this.
  const auto& quads = label.layout().quads();
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0].color, (engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(quads[1].color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(quads[2].color, (engine::Color{0, 0, 1, 1}));
}

// ---- Fonts and rendering ------------------------------------------------------------------

struct Image {
  int width, height;
  std::vector<uint8_t> pixels;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w * h * 4), 0) {}
  // The view borrows the pixel storage, so the image has to outlive it. The last value is the
  // length of a row in bytes.
  engine::Rgba8View view() { return {pixels.data(), width, height, width * 4}; }
  int covered() const {
    int n = 0;
    // Starts at the fourth byte of the first pixel and steps by four, so it looks at alpha only;
    // colour plays no part in the count.
    for (size_t i = 3; i < pixels.size(); i += 4) n += pixels[i] > 0;
    return n;
  }
};

// Draws the text, markup included, at size 24 and returns how many pixels it touched. Size and
// canvas are fixed, so counts for different strings can be compared.
int coverage(const std::string& text) {
  TextLabelModel label;
  label.setFont(subsetFont());
  label.setFontSize(24);
  label.setRectSize({300, 60});
  label.setText(text);
  Image image(300, 60);
  engine::drawText(label.layout(), label.font()->atlas(), image.view(), {0, 0});
  return image.covered();
}

TEST(TextRendering, ChineseAndEnglishDrawWithTheContentFont) {
  ASSERT_TRUE(subsetFont()->valid()) << kFontPath;
  // These are low bounds and not exact counts: they ask for real glyph shapes without depending on
  // how each edge pixel is smoothed.
  EXPECT_GT(coverage("你好，世界"), 200);
  EXPECT_GT(coverage("Hello, world"), 200);
  EXPECT_GT(coverage("<b>Hello</b>"), coverage("Hello")) << "synthetic bold covers more";
}

TEST(TextRendering, DrawsInTheTextColourAndClipsToTheImage) {
  TextLabelModel label;
  label.setFont(subsetFont());
  // Alpha 2 scales to 510, which would wrap to 254 in a byte, so finding 255 below shows that the
  // value was limited first.
  label.setColor({1, 0, 0, 2});
  label.setText("田");
  // The glyph overhangs the image's top-left corner.
  Image image(30, 30);
  // Pixels at negative coordinates have to be skipped, since writing them would land before the
  // start of the buffer or in a neighbouring row.
  engine::drawText(label.layout(), label.font()->atlas(), image.view(), {-15, -15});
  bool opaqueRed = false;
  // One solid red pixel is enough, because pixels along the glyph's edges are only partly covered.
  for (size_t i = 0; i < image.pixels.size(); i += 4)
    opaqueRed |= image.pixels[i] == 255 && image.pixels[i + 1] == 0 && image.pixels[i + 3] == 255;
  EXPECT_TRUE(opaqueRed) << "alpha above 1 draws as opaque";
}

TEST(TextRendering, ACharacterTheFontLacksDrawsAsABox) {
  // U+2A700 lies outside the subset (and outside common Chinese text).
  const std::string missing = "\xF0\xAA\x9C\x80";
  // A single box covers far less than a word, hence the lower bound.
  EXPECT_GT(coverage(missing), 20);
  EXPECT_GT(coverage("\xFF"), 20) << "invalid UTF-8 shows as a replacement box";
}

TEST(TextRendering, AMissingOrCorruptFontLogsOneLineAndDrawsNothing) {
  const std::filesystem::path corrupt = std::filesystem::temp_directory_path() / "text_test_corrupt.ttf";
  // The temporary stream is flushed and closed at the end of this statement, so the bytes are on
  // disk before the font is loaded.
  std::ofstream(corrupt, std::ios::binary) << "not a font at all";
  for (const std::filesystem::path& path : {std::filesystem::path("/nonexistent/NoSuchFont.ttf"), corrupt}) {
    // Created before the load so that it catches the message, and anew for each path so that the
    // count of one applies to each font by itself.
    engine::log::Capture capture;
    TextLabelModel label;
    label.setFont(Font::load(path));
    // A failed load still returns an object, one that reports itself invalid, so a label can hold
    // it and be laid out to nothing.
    ASSERT_NE(label.font(), nullptr);
    EXPECT_FALSE(label.font()->valid());
    ASSERT_EQ(capture.lines().size(), 1u) << capture.text();
    EXPECT_TRUE(capture.contains(path.string())) << capture.text();
    label.setText("<b>still</b> fine");
    EXPECT_TRUE(label.layout().quads().empty());
    EXPECT_TRUE(label.layout().lines().empty());
  }
  std::filesystem::remove(corrupt);
}

}  // namespace
