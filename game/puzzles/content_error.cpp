/*
 * Builds one error line from class name, object path and problem, adding the closing full stop
 * itself, so callers pass the problem without one.
 */
#include "game/puzzles/content_error.h"

#include <string>

#include "engine/base/log.h"
#include "engine/object/component.h"
#include "engine/reflect/codec.h"

void reportContentError(const engine::Component& who, std::string_view className, std::string_view problem) {
  std::string line(className);
  line += " on ";
  line += who.gameObject() ? engine::objectPath(*who.gameObject()) : std::string("an object");
  line += ": ";
  line += problem;
  line += '.';
  engine::log::error(line);
}
