/*
 * Builds and logs the error line for an unset reference; the overload with a flag filters repeats,
 * then hands over to the one that writes.
 */
#include "game/core/missing_reference.h"

#include <string>

#include "engine/base/log.h"
#include "engine/object/component.h"
#include "engine/reflect/codec.h"

void reportMissing(bool& reported, const engine::Component& who, std::string_view className, std::string_view field) {
  if (reported) return;
  reported = true;
  reportMissing(who, className, field);
}

void reportMissing(const engine::Component& who, std::string_view className, std::string_view field) {
  std::string line(className);
  line += '.';
  line += field;
  line += " is not assigned on ";
  // A component without an object has no path to give, so fixed words stand in.
  line += who.gameObject() ? engine::objectPath(*who.gameObject()) : std::string("an object");
  line += '.';
  engine::log::error(line);
}
