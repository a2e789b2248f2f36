/*
 * Rewrites a label's text so that keyword occurrences carry the format's markup. The format is
 * split at its placeholder, and the resulting pair serves both to wrap an occurrence and to
 * recognise one that was wrapped before, so repeated passes can skip it. `start` makes one pass
 * over the text already in the label; `update` searches again only after the label's text revision
 * has moved, and writes only when `NeedsRewrite` finds an unwrapped occurrence.
 */
#include "game/dialog/text_highlighter.h"

#include "engine/object/game_object.h"
#include "engine/reflect/registry.h"
#include "engine/render/scene_text_label.h"
#include "game/dialog/text_extensions.h"

namespace {

constexpr std::string_view kPlaceholder = "{0}";

// The format's markup before and after the placeholder. A format without one replaces the
// keyword by the whole format, as a composite format does.
struct Markup {
  std::string_view before, after;
  bool hasPlaceholder;
};

// Cuts at the first placeholder; a second one would stay in `after` as plain text. `<b>{0}</b>`
// gives `<b>` and `</b>`. The views point into `format`, which must outlive the result.
Markup split(std::string_view format) {
  const size_t at = format.find(kPlaceholder);
  if (at == std::string_view::npos) return {format, {}, false};
  return {format.substr(0, at), format.substr(at + kPlaceholder.size()), true};
}

// True when the occurrence of `keyword` at `pos` stands wrapped in `markup` already.
bool wrapped(std::string_view text, size_t pos, std::string_view keyword, const Markup& markup) {
  // The size test must come first: for an occurrence nearer to the start than `before` is long,
  // the unsigned subtraction would wrap round and `substr` would throw. The last `substr` needs no
  // such test, because a found keyword ends within the text and a short tail merely compares
  // unequal.
  return markup.hasPlaceholder && pos >= markup.before.size() &&
         text.substr(pos - markup.before.size(), markup.before.size()) == markup.before &&
         text.substr(pos + keyword.size(), markup.after.size()) == markup.after;
}

// Wraps each occurrence of `keyword` that is not wrapped yet.
std::string wrapAll(std::string_view text, std::string_view keyword, const Markup& markup) {
  std::string out;
  out.reserve(text.size() + markup.before.size() + markup.after.size());
  size_t from = 0;
  // Needs a non-empty keyword, since an empty one would be found at the same position without end;
  // `ApplyRichText` filters those out. The search resumes behind each hit, so `aa` is found once
  // in `aaa`.
  for (size_t pos = text.find(keyword); pos != std::string_view::npos; pos = text.find(keyword, pos + keyword.size())) {
    // Skipping leaves `from` where it is, so the wrapped occurrence is copied later with the text
    // around it. With `<b>{0}</b>` and `<b>key</b> key`, the hit at 3 is skipped; the hit at 11
    // first copies characters 0 to 10 and then adds its own wrapped form.
    if (wrapped(text, pos, keyword, markup)) continue;
    out.append(text.substr(from, pos - from));
    out.append(markup.before);
    if (markup.hasPlaceholder) out.append(keyword);
    out.append(markup.after);
    from = pos + keyword.size();
  }
  out.append(text.substr(from));
  return out;
}

}  // namespace

bool TextHighlighter::ContainsAnyKeywords(std::string_view text, const std::vector<std::string>& words) {
  return TextExtensions::ContainsAny(text, words);
}

std::string TextHighlighter::ApplyRichText(std::string_view text, const std::vector<std::string>& words,
                                           std::string_view format) {
  const Markup markup = split(format);
  std::string result(text);
  // Each keyword works on the result of those before it, so their order matters. With `<b>{0}</b>`
  // and `cat` listed before `catalog`, the text `catalog` becomes `<b>cat</b>alog`, in which the
  // second word no longer occurs.
  for (const std::string& keyword : words)
    if (!keyword.empty() && result.find(keyword) != std::string::npos) result = wrapAll(result, keyword, markup);
  return result;
}

bool TextHighlighter::NeedsRewrite(std::string_view text, const std::vector<std::string>& words,
                                   std::string_view format) {
  const Markup markup = split(format);
  for (const std::string& keyword : words) {
    if (keyword.empty()) continue;
    // Uses the same walk and the same test as `wrapAll`. For a format without a placeholder
    // `wrapped` is always false, so a single occurrence is enough to ask for a rewrite.
    for (size_t pos = text.find(keyword); pos != std::string_view::npos; pos = text.find(keyword, pos + keyword.size()))
      if (!wrapped(text, pos, keyword, markup)) return true;
  }
  return false;
}

void TextHighlighter::start() {
  if (!watchedLabel) watchedLabel = gameObject()->getComponent<engine::SceneTextLabel>();
  if (!watchedLabel || !ContainsAnyKeywords(watchedLabel->text(), keywords)) return;
  watchedLabel->setText(ApplyRichText(watchedLabel->text(), keywords, richTextFormat));
  watchedLabel->setRichText(true);
}

void TextHighlighter::update() {
  if (!watchedLabel || watchedLabel->textRevision() == searchedRevision_) return;
  // Recorded ahead of the returns below, so a text without keywords is searched once per revision
  // and not in every frame. The write comes later still; if it moves the revision, the next frame
  // searches once more.
  searchedRevision_ = watchedLabel->textRevision();
  if (!ContainsAnyKeywords(watchedLabel->text(), keywords)) return;
  // The check walks the occurrences without building anything, so a label whose keywords are all
  // wrapped costs no allocation and is never written.
  if (!NeedsRewrite(watchedLabel->text(), keywords, richTextFormat)) return;
  watchedLabel->setText(ApplyRichText(watchedLabel->text(), keywords, richTextFormat));
  watchedLabel->forceMeshUpdate();
}

void registerTextHighlighter(engine::Registry& reg) {
  reg.component<TextHighlighter>("TextHighlighter")
      .field<&TextHighlighter::watchedLabel>("watchedLabel", "The label to watch; empty uses the label of this object.")
      .field<&TextHighlighter::keywords>("keywords", "The words to highlight, in the order they are applied.")
      .field<&TextHighlighter::richTextFormat>("richTextFormat",
                                               "The markup with the placeholder {0} for the keyword.");
}
