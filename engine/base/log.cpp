/*
 * Escapes each log line once and routes it to its destinations. A line goes first to the copy
 * file, if one is set, then to a silent capture, the sink or the stream. The destinations and the
 * innermost capture are file-level state shared by all calls, and captures link to the one they
 * replaced, forming a stack.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <string>

namespace engine::log {
namespace {
Capture* current = nullptr;
std::FILE* printed = stdout;
std::FILE* copied = nullptr;
Sink sink = nullptr;

const char* prefix(Level level) {
  switch (level) {
    case Level::Info:
      return "[info]";
    case Level::Error:
      return "[error]";
    case Level::Trace:
      return "[trace]";
  }
  return "";
}
}  // namespace

std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Unsigned, so UTF-8 bytes from 0x80 up count as printable and pass unchanged; a newline,
    // 0x0A, becomes \x0a.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      out += c;
      continue;
    }
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
  return out;
}

Capture::Capture(bool print) : print_(print), outer_(current) { current = this; }

// Restores the capture found at construction, so captures must end in reverse order of creation.
Capture::~Capture() { current = outer_; }

bool Capture::contains(std::string_view needle, size_t from) const {
  for (size_t i = from; i < lines_.size(); ++i)
    if (lines_[i].text.find(needle) != std::string::npos) return true;
  return false;
}

std::string Capture::text() const {
  std::string out;
  for (const Line& line : lines_) {
    out += prefix(line.level);
    out += ' ';
    out += line.text;
    out += '\n';
  }
  return out;
}

void printTo(std::FILE* stream) { printed = stream; }

void copyTo(std::FILE* file) { copied = file; }

void setSink(Sink to) { sink = to; }

void write(Level level, std::string_view text) {
  std::string line = escaped(text);
  if (copied) {
    std::fprintf(copied, "%s %s\n", prefix(level), line.c_str());
    std::fflush(copied);
  }
  // A silent capture keeps the line from both sink and stream, but the copy file already has it.
  if (current && !current->print_) {
    current->lines_.push_back({level, std::move(line)});
    return;
  }
  if (sink) {
    sink(level, line);
    // Stored after the sink has run, because the move empties the line.
    if (current) current->lines_.push_back({level, std::move(line)});
    return;
  }
  std::fputs(prefix(level), printed);
  std::fputc(' ', printed);
  std::fwrite(line.data(), 1, line.size(), printed);
  std::fputc('\n', printed);
  std::fflush(printed);
  if (current) current->lines_.push_back({level, std::move(line)});
}

void info(std::string_view text) { write(Level::Info, text); }
void error(std::string_view text) { write(Level::Error, text); }
void errorLines(std::string_view text) {
  size_t start = 0;
  // The <= lets an empty text, or one ending in a newline, still write a final empty line: "a\n"
  // gives "a" and "".
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    write(Level::Error, text.substr(start, end == text.npos ? text.npos : end - start));
    if (end == text.npos) break;
    start = end + 1;
  }
}
void trace(std::string_view text) { write(Level::Trace, text); }

}  // namespace engine::log
