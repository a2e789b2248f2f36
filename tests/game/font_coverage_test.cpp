/*
 * Gathers the game's texts and checks that the subset font has a glyph for each of their
 * characters. contentTexts reads the localization table, then walks the content folder for scene
 * files and scripts, and pairs each text with its origin so that a missing glyph can be traced.
 * The test decodes the texts as UTF-8 and stops at the first gap.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/csv_reader.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "game/localization/localization_excel_config.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
  // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
  // string and no error here.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every text a player may see: the table's texts, the scene files' label texts and the dialog
// scripts, each with the file it comes from.
struct Text {
  std::string file;
  std::string text;
};

void collectLabelTexts(const nlohmann::json& node, const std::string& file, std::vector<Text>& out) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      // Only a string under the key "text" is taken. A "text" that holds an object or array is
      // searched like any other value, so labels at any depth are found.
      if (key == "text" && value.is_string())
        out.push_back({file, value.get<std::string>()});
      else
        collectLabelTexts(value, file, out);
    }
  } else if (node.is_array()) {
    for (const auto& value : node) collectLabelTexts(value, file, out);
  }
}

std::vector<Text> contentTexts(const fs::path& root) {
  std::vector<Text> texts;
  // The table's path is relative to the folder above the content root, not to the root itself.
  const fs::path table = root.parent_path() / Lexora::LocalizationExcelConfig::assetPath;
  std::vector<engine::CsvRecord> records;
  std::string error;
  EXPECT_TRUE(engine::readCsv(readAll(table), table.string(), records, error)) << error;
  // The first two fields of a record are not collected; texts start at index 2. The origin carries
  // the record's line number after a colon.
  for (const engine::CsvRecord& record : records)
    for (size_t i = 2; i < record.fields.size(); ++i)
      texts.push_back({table.string() + ":" + std::to_string(record.line), record.fields[i]});
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& path = entry.path();
    const std::string name = path.filename().string();
    if (name.ends_with(".scene.json"))
      collectLabelTexts(nlohmann::json::parse(readAll(path)), path.string(), texts);
    else if (path.extension() == ".txt" && path.string().find("/Resources/") != std::string::npos)
      texts.push_back({path.string(), readAll(path)});
  }
  return texts;
}

TEST(FontCoverage, TheFontHasEveryCharacterOfTheTableScenesAndScripts) {
  const fs::path root = CONTENT_DIR;
  std::shared_ptr<engine::Font> font = engine::Font::load(root / "fonts/NotoSansSC-Subset.otf");
  ASSERT_TRUE(font->valid());
  const std::vector<Text> texts = contentTexts(root);
  // With no texts the loop below would pass without having checked anything.
  ASSERT_FALSE(texts.empty());
  for (const Text& text : texts) {
    // The loop has no step of its own because next moves pos past the character it decodes.
    for (size_t pos = 0; pos < text.text.size();) {
      const char32_t c = engine::utf8::next(text.text, pos);
      if (c < 0x20) continue;  // line breaks and tabs are layout, not glyphs
      if (!font->hasGlyph(c)) {
        std::string shown;
        engine::utf8::append(shown, c);
        FAIL() << "the font lacks U+" << std::hex << std::uppercase << static_cast<uint32_t>(c) << " \"" << shown
               << "\" (in " << text.file << "): run tools/make_font_subset.py";
      }
    }
  }
}

}  // namespace
