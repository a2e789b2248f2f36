// The runner's script parser on any bytes: it never crashes, and an error quotes only a short
// piece of the line.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  runner::Script script;
  std::string error;
  if (!runner::parseScript(std::string_view(reinterpret_cast<const char*>(data), size), script, error) &&
      (error.empty() || error.size() > 1000))
    std::abort();
  return 0;
}
