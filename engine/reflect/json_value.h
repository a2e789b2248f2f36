#pragma once

// The JSON value that content readers take, declared without the parser's large header: only the
// files that look inside a value include <simdjson.h>.
namespace simdjson::dom {
class element;
}  // namespace simdjson::dom

namespace engine {

/// A value of a parsed content file: a view into its document, valid while the document lives.
using JsonValue = simdjson::dom::element;

}  // namespace engine
