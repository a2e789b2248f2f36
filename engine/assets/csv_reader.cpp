#include "engine/assets/csv_reader.h"

#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The first byte of `text` that is not valid UTF-8, or npos.
size_t firstInvalidByte(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t at = pos;
    // Plain ASCII is most of any table: skip it without decoding.
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    // Every valid sequence beyond ASCII is two bytes or more; a bad byte decodes alone.
    if (utf8::next(text, pos) == utf8::kReplacement && pos - at == 1) return at;
  }
  return std::string_view::npos;
}

size_t lineOf(std::string_view text, size_t pos) {
  size_t line = 1;
  for (size_t i = 0; i < pos && i < text.size(); ++i) line += text[i] == '\n';
  return line;
}

class CsvParser {
 public:
  CsvParser(std::string_view text, std::string_view label, std::vector<CsvRecord>& records, std::string& error)
      : text_(text), label_(label), records_(records), error_(error) {}

  bool run() {
    while (pos_ < text_.size()) {
      if (atLineEnd()) {  // an empty line: no record
        skipLineEnd();
        continue;
      }
      if (!readRecord()) return false;
    }
    return true;
  }

 private:
  bool atLineEnd() const {
    return text_[pos_] == '\n' || (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n');
  }
  void skipLineEnd() {
    pos_ += text_[pos_] == '\r' ? 2 : 1;
    ++line_;
  }
  bool fail(size_t line, std::string_view problem) {
    error_ = std::string(label_) + ":" + std::to_string(line) + ": " + std::string(problem);
    return false;
  }

  // Reads the record at `pos_` and the line end after it.
  bool readRecord() {
    CsvRecord& record = records_.emplace_back();
    record.line = line_;
    while (true) {
      std::string& field = record.fields.emplace_back();
      if (!(pos_ < text_.size() && text_[pos_] == '"' ? readQuoted(field) : readPlain(field))) return false;
      if (pos_ == text_.size()) return true;
      if (text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      skipLineEnd();  // readQuoted and readPlain stop only at a comma, a line end or the end
      return true;
    }
  }

  bool readPlain(std::string& field) {
    const size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd()) {
      if (text_[pos_] == '"')
        return fail(line_, "a quote inside an unquoted field (quote the field and double the quote)");
      if (text_[pos_] == '\r') return fail(line_, "a carriage return inside an unquoted field (quote the field)");
      ++pos_;
    }
    field.assign(text_.substr(start, pos_ - start));
    return true;
  }

  bool readQuoted(std::string& field) {
    const size_t openedOn = line_;
    ++pos_;  // the opening quote
    while (true) {
      const size_t quote = text_.find('"', pos_);
      if (quote == std::string_view::npos) return fail(openedOn, "a quoted field is never closed");
      const std::string_view part = text_.substr(pos_, quote - pos_);
      for (char c : part) line_ += c == '\n';
      field.append(part);
      pos_ = quote + 1;
      if (pos_ < text_.size() && text_[pos_] == '"') {  // a doubled quote stands for one
        field.push_back('"');
        ++pos_;
        continue;
      }
      if (pos_ == text_.size() || text_[pos_] == ',' || atLineEnd()) return true;
      return fail(line_, "unexpected text after a closing quote (a quote inside a quoted field is doubled)");
    }
  }

  std::string_view text_;
  std::string_view label_;
  std::vector<CsvRecord>& records_;
  std::string& error_;
  size_t pos_ = 0;
  size_t line_ = 1;
};

}  // namespace

bool readCsv(std::string_view text, std::string_view label, std::vector<CsvRecord>& records, std::string& error) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (const size_t bad = firstInvalidByte(text); bad != std::string_view::npos) {
    error = std::string(label) + ":" + std::to_string(lineOf(text, bad)) + ": the text is not valid UTF-8";
    return false;
  }
  return CsvParser(text, label, records, error).run();
}

}  // namespace engine
