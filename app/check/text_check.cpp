/*
 * Reports texts that the game could not show in full: keys without a table row or without a text
 * in one of the languages, and characters that a font lacks. One walk over the loaded scenes hands
 * each object to the label, dialog, keypad and language checks. These end in one of two places,
 * `use` for text keys and `glyphs` for literal text. Item names wait until the walk is over,
 * because they matter only if some scene has a tooltip, and the table's own texts are checked
 * last.
 */
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/check/check_report.h"
#include "app/check/checked_content.h"
#include "app/check/checks.h"
#include "app/check/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/base/quote.h"
#include "engine/reflect/registry.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/rich_text_label.h"
#include "engine/text/utf8.h"
#include "game/dialog/dialog_reader.h"
#include "game/interaction/item.h"
#include "game/inventory/item_tooltip.h"
#include "game/localization/change_view.h"
#include "game/localization/localization_data.h"
#include "game/localization/localization_excel_config.h"
#include "game/localization/text_key.h"
#include "game/localization/ui_text_localize.h"
#include "game/puzzles/sequential_input_puzzle.h"

namespace check {
namespace {

using Lexora::TextKey;

// The position is the language's number: `use` casts the index to LanguageType, so the order here
// must follow that enum.
constexpr std::string_view kLanguages[] = {"Chinese", "English"};
// How many missing characters one line lists before it says "and N more".
constexpr size_t kListedCharacters = 8;

// A line that is a portrait marker ("A" to "F", blanks around it) shows no text of its own; the
// reader trims the same blanks before it compares.
bool isMarker(std::string_view line) {
  constexpr std::string_view kBlanks = " \t\n\r\v\f";
  // " B\t" is cut to "B" and is a marker; "AB", "G" and a line of blanks only are not.
  const size_t first = line.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return false;
  line = line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
  return line.size() == 1 && line[0] >= 'A' && line[0] <= 'F';
}

// Holds the state of one pass over the content. The keys already seen stay in `usedKeys_`, so an
// object serves for a single `run`.
class TextCheck {
 public:
  TextCheck(const CheckedContent& content, CheckReport& report)
      : content_(content),
        report_(report),
        languages_(content.registry().findEnum(typeid(Lexora::LanguageType))),
        changeView_(content.registry().componentOfClass(typeid(ChangeView))) {
    // The load error is dropped because a null `table_` already records the failure; `use` reports
    // it at the first place of each key that needs the table.
    std::string ignored;
    table_ =
        content.resources().check<Lexora::LocalizationData>(Lexora::LocalizationExcelConfig::loadAssetPath, ignored);
    // The file name is kept even when the table did not load, since the message about the missing
    // table names it.
    tableFile_ = content.resourceFile(Lexora::LocalizationExcelConfig::loadAssetPath);
  }

  void run() {
    const engine::GameObject* tooltip = nullptr;
    // Pick-ups are gathered from all scenes before any is checked, as the tooltip may stand in a
    // later scene than the item. The object pointers are used after the walk, so the scenes must
    // stay loaded until then.
    std::vector<std::pair<ItemName, const engine::GameObject*>> pickUps;
    for (const CheckedScene& scene : content_.scenes()) {
      if (!scene.scene) continue;
      forEachObject(*scene.scene, [&](const engine::GameObject& object) {
        for (const auto& component : object.components()) {
          if (component->as<ItemTooltip>() && !tooltip) tooltip = &object;
          if (const Item* item = component->as<Item>()) pickUps.emplace_back(item->itemName, &object);
          if (const auto* reader = component->as<DialogReader>()) dialog(scene, *reader);
          keypadDisplay(scene, *component);
          languageChoices(scene, *component);
        }
        label(scene, object);
      });
    }
    // The tooltip writes the key of every item the player can hold into its label.
    if (tooltip)
      for (const auto& [item, where] : pickUps)
        if (std::optional<TextKey> key = Lexora::TextKeyNamed(ItemTooltip::keyName(item))) {
          const CheckedScene& scene = content_.sceneOf(*where);
          use(*key, scene.file, locationOf(*where), "the tooltip's name of the item picked up here");
        }
    tableGlyphs();
  }

 private:
  // A label shows its own text unless a static localizing component replaces it; a dynamic one
  // turns a key name into that key's text.
  void label(const CheckedScene& scene, const engine::GameObject& object) {
    const auto* text = object.getComponent<engine::RichTextLabel>();
    if (!text) return;
    const std::string at = locationOf(*text, "text");
    if (const auto* localize = object.getComponent<Lexora::UITextLocalize>()) {
      FieldReader fields(content_.registry(), *localize);
      // A missing `isChange` counts as static. A static label returns here even when its key
      // cannot be read, so its own text, which will be replaced, is not checked for glyphs.
      if (!fields.flag("isChange").value_or(false)) {
        if (std::optional<int64_t> key = fields.enumeration("textKey"))
          use(static_cast<TextKey>(*key), scene.file, locationOf(*localize, "textKey"), "a static label's key");
        return;
      }
      // A dynamic label whose text is not a key name falls through and is checked as literal text.
      if (std::optional<TextKey> key = Lexora::ParseTextKey(text->text())) {
        use(*key, scene.file, at, "a dynamic label's key");
        return;
      }
    }
    glyphs(fontOf(text->font()), text->text(), text->richText(), scene.file, at);
  }

  void dialog(const CheckedScene& scene, const DialogReader& reader) {
    if (!reader.textFile) return;
    const std::string file = content_.resourceFile(reader.textFile->resourcePath());
    const engine::RichTextLabel* label = reader.textLabel.get();
    // Without a label the lines are still checked, with the game's font and as rich text.
    engine::Font* font = fontOf(label ? label->font() : nullptr);
    const std::vector<std::string> lines = DialogReader::SplitLines(reader.textFile->text());
    // The reader shows one line a step: a marker that starts a step changes the portrait and the
    // line after it is shown as text, whatever it holds.
    for (size_t i = 0; i < lines.size(); ++i) {
      if (isMarker(lines[i]) && ++i == lines.size()) {
        report_.add(file, "line " + std::to_string(i),
                    "the dialog's last line is a marker with no text line after it: the reader shows nothing for it");
        break;
      }
      const std::string at = "line " + std::to_string(i + 1);
      if (std::optional<TextKey> key = Lexora::ParseTextKey(lines[i]))
        use(*key, file, at, "a dialog line of the reader at " + scene.file + ": " + locationOf(reader));
      else
        glyphs(font, lines[i], label ? label->richText() : true, file, at);
    }
  }

  // A language control passes the number of a language; any other number makes every later
  // lookup fail.
  void languageChoices(const CheckedScene& scene, const engine::Component& component) {
    if (!languages_ || !changeView_) return;
    for (const BoundCall& bound : callsOf(content_.registry(), component)) {
      const int* number = std::get_if<int>(&bound.call->arg);
      // Calls to other component types, arguments that are not an int and numbers the enum knows
      // are all fine here; only an unknown number passed to a ChangeView is reported.
      if (bound.call->component != changeView_ || !number || languages_->nameOf(*number)) continue;
      report_.add(scene.file, locationOf(component, bound.at) + ".arg",
                  std::to_string(*number) + " is the number of no language (" + languageNumbers(*languages_) +
                      "): every text lookup after this choice fails");
    }
  }

  // Builds the list for the message: the values X = 0 and Y = 1 give "0 X, 1 Y".
  static std::string languageNumbers(const engine::EnumType& languages) {
    std::string out;
    for (const auto& [name, value] : languages.values)
      out += (out.empty() ? "" : ", ") + std::to_string(value) + " " + name;
    return out;
  }

  // A keypad writes texts of its own into its display.
  void keypadDisplay(const CheckedScene& scene, const engine::Component& component) {
    const FieldReader fields(content_.registry(), component);
    // A keypad is recognised by having an `answers` field, not by its type, so this may be called
    // with every component.
    if (!fields.has("answers")) return;
    const engine::Component* screen = fields.component("screenText");
    const auto* display = screen ? screen->as<engine::RichTextLabel>() : nullptr;
    if (!display) return;
    // Both texts are joined so that one report covers all the characters the display needs.
    std::string written(Varnholt::Knotwork::kOpenedText);
    written += Varnholt::Knotwork::kPressMark;
    glyphs(fontOf(display->font()), written, false, scene.file, locationOf(component, "screenText"),
           "the display's texts " + engine::quote(written) + ": ");
  }

  // Checks a key only at its first use; later uses return at once, so a faulty key is reported at
  // the first place the walk meets it. A missing table or row gives one line and ends the check,
  // while a row lacking both languages gives two.
  void use(TextKey key, const std::string& file, const std::string& at, const std::string& what) {
    if (!usedKeys_.insert(key).second) return;
    const std::string name = "text key " + Lexora::TextKeyText(key) + " (" + what + ")";
    if (!table_)
      return report_.add(file, at, name + " needs the localization table " + tableFile_ + ", which is missing");
    const Lexora::TextLocalization* row = table_->GetTextInfo(key);
    if (!row) return report_.add(file, at, name + " has no row in " + tableFile_);
    for (size_t language = 0; language < std::size(kLanguages); ++language) {
      const Lexora::ItemData* text = row->GetType(static_cast<Lexora::LanguageType>(language));
      if (!text || text->content.empty())
        report_.add(file, at, name + " has no " + std::string(kLanguages[language]) + " text in " + tableFile_);
    }
  }

  void tableGlyphs() {
    if (!table_) return;
    // Table texts are measured against the game's font, whatever label shows them, and all rows
    // count, whether or not a key in the scenes uses them.
    engine::Font* font = fontOf(nullptr);
    for (const Lexora::TextLocalization& row : table_->localizationTxts)
      for (const Lexora::ItemData& text : row.itemDatas)
        glyphs(font, text.content, true, tableFile_, row.KeyName() + " (" + text.LanguageName() + ")");
  }

  // A label's own font wins over the game's. If the chosen font is not valid the result is null,
  // with no second try at the other one, and `glyphs` then checks nothing.
  engine::Font* fontOf(const std::shared_ptr<engine::Font>& own) const {
    engine::Font* font = own ? own.get() : content_.font().get();
    return font && font->valid() ? font : nullptr;
  }

  // Reports the characters of `text` that `font` lacks, one line; `what` names a text that the
  // place itself does not hold.
  void glyphs(engine::Font* font, std::string_view text, bool richText, const std::string& file, const std::string& at,
              const std::string& what = {}) {
    if (!font) return;
    engine::parseMarkup(text, richText, engine::TextStyle{}, styled_);
    std::set<char32_t> missing;
    // Only the characters left after markup parsing are looked up. Control characters, the space
    // and 0x7F are skipped, as they need no glyph.
    for (char32_t c : styled_.chars)
      if (c > U' ' && c != 0x7F && !font->hasGlyph(c)) missing.insert(c);
    if (missing.empty()) return;
    std::string listed;
    size_t shown = 0;
    // The set lists each character once, in code point order. With 10 missing, the loop stops at
    // the ninth and the line ends with "and 2 more".
    for (char32_t c : missing) {
      if (shown++ == kListedCharacters) break;
      if (!listed.empty()) listed += ", ";
      std::string one;
      engine::utf8::append(one, c);
      listed += engine::quote(one);
    }
    if (missing.size() > kListedCharacters)
      listed += " and " + std::to_string(missing.size() - kListedCharacters) + " more";
    // A font without a resource path is named by the game's font setting.
    const std::string fontName = font->resourcePath().empty() ? content_.game().font : font->resourcePath();
    report_.add(file, at, what + "the font " + engine::quote(fontName) + " lacks " + listed);
  }

  const CheckedContent& content_;
  CheckReport& report_;
  // This and `changeView_` may be null when the registry lacks the type; `languageChoices` then
  // does nothing.
  const engine::EnumType* languages_;
  const engine::ComponentType* changeView_;
  std::shared_ptr<Lexora::LocalizationData> table_;
  std::string tableFile_;
  std::set<TextKey> usedKeys_;
  // Scratch space that `glyphs` hands to the markup parser on each call; its contents mean nothing
  // between calls.
  engine::StyledText styled_;
};

}  // namespace

void checkTexts(const CheckedContent& content, CheckReport& report) { TextCheck(content, report).run(); }

}  // namespace check
