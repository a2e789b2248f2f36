#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/text/rich_text_label.h"

namespace engine {
class Registry;
}

/// Makes keywords stand out in one watched label: every occurrence is wrapped in the markup of
/// `richTextFormat` (bold orange by default) at start and in every later frame, so text that
/// other components write into the label (a typed dialog line, a localized text) is highlighted
/// as soon as a keyword is complete in it. An occurrence already wrapped is left alone, so
/// repeated passes neither nest the markup nor grow the text.
class TextHighlighter : public engine::Component {
 public:
  /// The label to watch; left empty, the scene label of the component's own object.
  engine::Ref<engine::RichTextLabel> watchedLabel;
  /// The words to highlight, in the order they are applied; each non-empty and absent from the
  /// format's markup.
  std::vector<std::string> keywords;
  /// The markup with the placeholder {0} for the keyword.
  std::string richTextFormat = "<b><color=#FFA500FF>{0}</color></b>";

 protected:
  void start() override;
  void update() override;

 private:
  static bool ContainsAnyKeywords(std::string_view text, const std::vector<std::string>& keywords);
  // The label's text revision when it was last searched: a text already searched is not
  // searched again.
  uint64_t searchedRevision_ = 0;
  static std::string ApplyRichText(std::string_view text, const std::vector<std::string>& keywords,
                                   std::string_view richTextFormat);
  // True when some occurrence of a keyword in `text` is not wrapped yet: a rewrite would change it.
  static bool NeedsRewrite(std::string_view text, const std::vector<std::string>& keywords,
                           std::string_view richTextFormat);
};

/// Makes `TextHighlighter` placeable in scene files.
void registerTextHighlighter(engine::Registry& reg);
