#include "engine/base/log.h"

#include <cstdio>

namespace engine::log {
namespace {
Capture* current = nullptr;
}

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
    out += line.level == Level::Info ? "[info] " : "[error] ";
    out += line.text;
    out += '\n';
  }
  return out;
}

void write(Level level, std::string_view text) {
  if (current) current->lines_.push_back({level, std::string(text)});
  if (current && !current->print_) return;
  std::printf("%s %.*s\n", level == Level::Info ? "[info]" : "[error]", static_cast<int>(text.size()),
              text.data());
  std::fflush(stdout);
}

void info(std::string_view text) { write(Level::Info, text); }
void error(std::string_view text) { write(Level::Error, text); }

}  // namespace engine::log
