/*
 * Checks how a language tag is sorted into Chinese, Simplified, Traditional or other, and how the
 * locale tag and the data folder follow from environment variables. The first is a table run
 * through one parameterised test. The others change the environment, which the whole process
 * shares, so they go through a scoped helper that puts each variable back.
 */
#include "engine/platform/system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using engine::SystemLanguage;

struct LanguageCase {
  const char* tag;
  SystemLanguage expected;
};

class LanguageTags : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageTags, TellChineseWithoutAScriptSimplifiedTraditionalAndOthersApart) {
  EXPECT_EQ(engine::classifyLanguage(GetParam().tag), GetParam().expected) << GetParam().tag;
}

// A bare "zh" stays undecided, a script subtag outranks the region (zh-Hans-HK is Simplified
// although zh_HK is Traditional), and letter case, separator and encoding suffix do not matter.
// "zhx" makes sure that two matching letters are not enough.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageTags,
                         testing::Values(LanguageCase{"zh", SystemLanguage::Chinese},
                                         LanguageCase{"zh-Hans", SystemLanguage::ChineseSimplified},
                                         LanguageCase{"zh-Hans-HK", SystemLanguage::ChineseSimplified},
                                         LanguageCase{"zh-CN", SystemLanguage::ChineseSimplified},
                                         LanguageCase{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
                                         LanguageCase{"zh_SG", SystemLanguage::ChineseSimplified},
                                         LanguageCase{"zh-Hant", SystemLanguage::ChineseTraditional},
                                         LanguageCase{"zh-TW", SystemLanguage::ChineseTraditional},
                                         LanguageCase{"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
                                         LanguageCase{"ZH-hant-tw", SystemLanguage::ChineseTraditional},
                                         LanguageCase{"en", SystemLanguage::Other},
                                         LanguageCase{"ja-JP", SystemLanguage::Other},
                                         LanguageCase{"zhx", SystemLanguage::Other},
                                         LanguageCase{"", SystemLanguage::Other}));

// Sets (or clears) an environment variable for one scope, then puts the old value back.
struct Environment {
  std::string name;
  std::optional<std::string> old;
  Environment(std::string n, const char* value) : name(std::move(n)) {
    // Copies the value before set() runs, because setenv may invalidate the pointer getenv
    // returned. An unset variable leaves old empty, which makes the destructor unset it again.
    if (const char* was = std::getenv(name.c_str())) old = was;
    set(value);
  }
  ~Environment() { set(old ? old->c_str() : nullptr); }
  void set(const char* value) const {
    if (value)
      setenv(name.c_str(), value, 1);
    else
      unsetenv(name.c_str());
  }
};

TEST(SystemLocale, TheFirstSetVariableGivesABcp47Tag) {
  Environment all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", "zh_TW.UTF-8");
  EXPECT_EQ(engine::localeLanguageTag(), "zh-TW");
  // Stacks on the LC_ALL cleared above. Destructors run in reverse order, so nested changes to one
  // variable unwind to the first value.
  Environment overriding("LC_ALL", "zh_Hans_CN.UTF-8");
  EXPECT_EQ(engine::localeLanguageTag(), "zh-Hans-CN");
  Environment posix("LC_ALL", "C");
  EXPECT_EQ(engine::localeLanguageTag(), "en");
}

TEST(SystemDataFolder, FollowsXdgThenHome) {
  Environment xdg("XDG_DATA_HOME", "/tmp/xdg");
  EXPECT_EQ(engine::defaultDataFolder("Game"), std::filesystem::path("/tmp/xdg/Game"));
  Environment noXdg("XDG_DATA_HOME", nullptr);
  Environment home("HOME", "/home/player");
  EXPECT_EQ(engine::defaultDataFolder("Game"), std::filesystem::path("/home/player/.local/share/Game"));
}

}  // namespace
