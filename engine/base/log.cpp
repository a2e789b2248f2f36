#include "engine/base/log.h"

#include <cstdio>

namespace engine::log {
namespace {
Capture* current = nullptr;
std::FILE* printed = stdout;
std::FILE* copied = nullptr;

const char* prefix(Level level) {
  switch (level) {
    case Level::Info: return "[info]";
    case Level::Error: return "[error]";
    case Level::Trace: return "[trace]";
  }
  return "";
}
}  // namespace

Capture::Capture(bool print) : print_(print), outer_(current) { current = this; }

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

void write(Level level, std::string_view text) {
  if (copied) {
    std::fprintf(copied, "%s %.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
    std::fflush(copied);
  }
  if (current) current->lines_.push_back({level, std::string(text)});
  if (current && !current->print_) return;
  std::fprintf(printed, "%s %.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
  std::fflush(printed);
}

void info(std::string_view text) { write(Level::Info, text); }
void error(std::string_view text) { write(Level::Error, text); }
void trace(std::string_view text) { write(Level::Trace, text); }

}  // namespace engine::log
