// The save loader on any bytes: it never crashes, and a document it accepts writes back to one
// that reads to the same records (read, write, read).

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/save_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<std::string> names = {"TransitionManager", "ObjectManager", "GameManager",
                                                 "InventoryManager"};
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  OrderedDict<std::string, SaveDocument::Record> records;
  std::string problem;
  if (!SaveDocument::read(text, names, records, problem)) return 0;

  OrderedDict<std::string, GameSaveData> views;
  for (const auto& [name, record] : records) views[name] = records.find(name)->view();
  std::string written;
  if (!SaveDocument::write(views, written, problem)) std::abort();  // what was read is valid UTF-8
  OrderedDict<std::string, SaveDocument::Record> again;
  if (!SaveDocument::read(written, names, again, problem)) std::abort();
  if (!(again == records)) std::abort();
  return 0;
}
