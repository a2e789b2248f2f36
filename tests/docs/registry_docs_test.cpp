// What a content author reads must cover what the program accepts: every field and operation
// of the generated reference says what it means, and the authoring page names every script
// command.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/script.h"

#include "engine/reflect/engine_components.h"
#include "engine/reflect/reference.h"
#include "engine/reflect/registry.h"
#include "game/game_components.h"

namespace {

// Registers the engine's components and then the game's. Doing so in the constructor lets the
// tests hold the filled registry as const.
struct Registered {
  engine::Registry registry;
  Registered() {
    engine::registerEngineComponents(registry);
    registerGameComponents(registry);
  }
};

// Gathers the gaps in one list before the only expectation, so a failure names them together:
// fields as Owner.field, operations as Owner.method().
TEST(RegistryDocs, EveryFieldAndOperationHasAMeaning) {
  const Registered all;
  std::vector<std::string> undocumented;
  auto checkFields = [&](const std::string& owner, const engine::FieldTable& fields) {
    for (const engine::Field& f : fields.all())
      if (f.doc.empty()) undocumented.push_back(owner + "." + f.name);
  };
  for (const engine::ComponentType* type : all.registry.componentTypes()) {
    checkFields(type->name, type->fields);
    for (const engine::Method& m : type->methods)
      if (m.doc.empty()) undocumented.push_back(type->name + "." + m.name + "()");
  }
  for (const engine::RecordType* type : all.registry.recordTypes()) checkFields(type->name, type->fields);
  EXPECT_TRUE(undocumented.empty()) << "give these a one-line meaning where they are registered: "
                                    << testing::PrintToString(undocumented);
}

TEST(RegistryDocs, TheReferenceListsTheOperationsOfEveryObject) {
  const Registered all;
  const std::string reference = engine::componentReference(all.registry);
  const size_t section = reference.find("### GameObject\n");
  ASSERT_NE(section, std::string::npos);
  // Searching from section + 1 skips the GameObject heading itself and finds the next one, so the
  // row must lie inside this section. A missing row gives npos, the largest size_t, and the
  // comparison fails even if no heading follows.
  EXPECT_LT(reference.find("| `SetActive` | bool |", section), reference.find("### ", section + 1));
}

TEST(AuthoringPage, NamesEveryScriptCommand) {
  std::ifstream file(std::filesystem::path(CONTENT_DIR) / ".." / "docs" / "authoring.md");
  ASSERT_TRUE(file) << "docs/authoring.md is missing";
  const std::string page{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // A command shows in code quotes, alone (`down`) or with its arguments (`frames N`).
  auto named = [&page](const std::string& name) {
    // The character after the name must be a closing quote or a space, so `expect-log TEXT` does
    // not count as naming expect.
    return page.find("`" + name + "`") != std::string::npos || page.find("`" + name + " ") != std::string::npos;
  };
  std::vector<std::string> missing;
  // Walks the operations by number, which relies on Quit staying the last enumerator and on the
  // values having no gaps.
  for (int op = 0; op <= static_cast<int>(runner::Op::Quit); ++op) {
    const std::string name(runner::opName(static_cast<runner::Op>(op)));
    if (!named(name)) missing.push_back(name);
  }
  // The parser unrolls blocks and leaves no command for these two words, so they are checked by
  // name.
  for (const char* block : {"repeat", "end"})
    if (!named(block)) missing.push_back(block);
  EXPECT_TRUE(missing.empty()) << "docs/authoring.md does not name " << testing::PrintToString(missing);
}

}  // namespace
