// The generated reference is only as good as the registrations: every field and operation a
// content author can name must say what it means.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/engine_components.h"
#include "engine/reflect/reference.h"
#include "engine/reflect/registry.h"
#include "game/game_components.h"

namespace {

struct Registered {
  engine::Registry registry;
  Registered() {
    engine::registerEngineComponents(registry);
    registerGameComponents(registry);
  }
};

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
  EXPECT_LT(reference.find("| `SetActive` | bool |", section), reference.find("### ", section + 1));
}

}  // namespace
