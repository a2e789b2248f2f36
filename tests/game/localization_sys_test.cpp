/*
 * Checks the path from a text key to the shown string: parsing keys, loading or refusing the CSV
 * table, and choosing the language of a lookup. TableContent writes a table into a temporary
 * folder, registers the loader and connects LocalizationSys; the first lookup then reads the table
 * and picks the language. LocalizationSys is static and shared by the whole test program, so a
 * test that connects it also resets it. Refused tables are checked through CheckLocalizationTable,
 * without connecting the service.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "game/localization/localization_sys.h"
#include "game/localization/localization_table.h"
#include "game/localization/text_key_copy.h"
#include "support/temp_folder.h"

namespace {

using Lexora::LanguageType;
using Lexora::LocalizationSys;
using Lexora::TextKey;

// A content folder whose table is `csv`, with the service connected to it in `language`.
struct TableContent {
  // Members are destroyed in reverse order, so the resources go before the folder they read from.
  // The destructor body runs before that and disconnects the service first.
  test::TempFolder folder;
  engine::log::Capture log;
  std::unique_ptr<engine::Resources> resources;

  explicit TableContent(const std::string& csv, const std::string& language = "zh-Hans") {
    std::filesystem::create_directories(folder.path() / "Resources/Datas");
    // The temporary stream is flushed and closed at the end of this statement, before Resources is
    // built on the folder. Binary mode keeps the line breaks as written on every platform.
    std::ofstream(folder.path() / "Resources/Datas/LanguageLocalizationData.csv", std::ios::binary) << csv;
    resources = std::make_unique<engine::Resources>(folder.path());
    Lexora::AddLocalizationTableLoader(*resources);
    LocalizationSys::Connect(resources.get(), language);
  }
  ~TableContent() { LocalizationSys::Reset(); }
};

constexpr const char* kTable =
    "keyName,key,Chinese,English\n"
    "s100001,0,开始,Start\n"
    "s200003,10,\"钥匙, 旧的\",\"Old key, \"\"rusty\"\"\nsecond line\"\n"
    "s100001,0,重复,Duplicate\n";

struct Journal {
  std::vector<int> calls;
  void first() { calls.push_back(1); }
  void second() { calls.push_back(2); }
};

// Numbers run on between groups: s100008 is 7, so s200001 is 8. The global TextKey is a second
// enum without s400428, which is 479 in Lexora. From there on the copy is one lower: s400540 is
// 590 there and 591 in Lexora, so a number must not be cast from one enum to the other.
TEST(TextKeys, NumbersFollowTheGroupsAndTheCopyLacksOneName) {
  EXPECT_EQ(Lexora::TextKeyNamed("s200001"), TextKey{8});
  EXPECT_EQ(Lexora::TextKeyNamed("s400428"), TextKey{479});
  EXPECT_EQ(Lexora::TextKeyNamed("s400429"), TextKey{480});
  EXPECT_EQ(Lexora::TextKeyNamed("s400540"), TextKey{591});
  EXPECT_EQ(Lexora::TextKeyNamed("s100009"), std::nullopt) << "group 1 ends at 8";
  EXPECT_EQ(Lexora::TextKeyNamed("s500001"), std::nullopt);
  EXPECT_EQ(Lexora::TextKeyName(TextKey::s300038), "s300038");
  EXPECT_EQ(Lexora::TextKeyText(TextKey{592}), "592");
  EXPECT_EQ(TextKeyCopyNames()[478], "s400427");
  EXPECT_EQ(TextKeyCopyNames()[479], "s400429");
  EXPECT_EQ(static_cast<int>(::TextKey::s400540), 590);
}

struct Recognition {
  const char* text;
  std::optional<int> key;
};

class KeyNames : public testing::TestWithParam<Recognition> {};

TEST_P(KeyNames, AreRecognizedAsDialogLinesAndDynamicLabelsNameThem) {
  const std::optional<TextKey> key = Lexora::ParseTextKey(GetParam().text);
  std::optional<int> number;
  // A refused text stays an empty optional; it must not turn into 0, which is the real key
  // s100001.
  if (key) number = static_cast<int>(*key);
  EXPECT_EQ(number, GetParam().key);
}

// Blanks around a name are trimmed, so the first case is the second key of group 1, number 1. A
// capital S, an extra digit or trailing text is refused. 99999999999 exceeds 32 bits and must be
// refused, not wrapped round to another key.
INSTANTIATE_TEST_SUITE_P(Table, KeyNames,
                         testing::Values(Recognition{"  s100002 \t", 1}, Recognition{"S100002", std::nullopt},
                                         Recognition{"a", std::nullopt}, Recognition{"12", 12}, Recognition{"591", 591},
                                         // A number is the key of that number even without a name:
                                         // its lookup fails naming the number.
                                         Recognition{"592", 592}, Recognition{"-1", std::nullopt},
                                         Recognition{"99999999999", std::nullopt}, Recognition{"", std::nullopt},
                                         Recognition{"s100002 x", std::nullopt},
                                         Recognition{"s1000002", std::nullopt}));

struct LanguageRule {
  const char* tag;
  LanguageType language;
};

class SystemLanguages : public testing::TestWithParam<LanguageRule> {};

// Connect leaves the language open until Localize needs it, and reading CurrentLanguage must not
// trigger the choice.
TEST_P(SystemLanguages, ChooseTheLanguageAtFirstUse) {
  TableContent content(kTable, GetParam().tag);
  EXPECT_EQ(LocalizationSys::CurrentLanguage(), std::nullopt) << "nothing is chosen before the first use";
  const Lexora::Localized start = LocalizationSys::Localize(TextKey::s100001);
  EXPECT_EQ(LocalizationSys::CurrentLanguage(), GetParam().language);
  EXPECT_EQ(start.text, GetParam().language == LanguageType::Chinese ? "开始" : "Start");
}

// Of these tags only the plain and simplified Chinese ones choose Chinese. The traditional ones,
// zh-Hant and zh-TW, fall to English like the rest.
INSTANTIATE_TEST_SUITE_P(
    Table, SystemLanguages,
    testing::Values(LanguageRule{"zh", LanguageType::Chinese}, LanguageRule{"zh-CN", LanguageType::Chinese},
                    LanguageRule{"zh-Hans", LanguageType::Chinese}, LanguageRule{"zh-Hant", LanguageType::English},
                    LanguageRule{"zh-TW", LanguageType::English}, LanguageRule{"ja", LanguageType::English},
                    LanguageRule{"en", LanguageType::English}, LanguageRule{"", LanguageType::English}));

TEST(LocalizationSys, TheTableLoadsOnceWithQuotedTextsAndTheFirstOfTwoRowsWins) {
  TableContent content(kTable);
  EXPECT_EQ(LocalizationSys::Localize(TextKey::s100001).text, "开始");
  EXPECT_EQ(LocalizationSys::Localize(TextKey::s200003).text, "钥匙, 旧的");
  LocalizationSys::CurLanguageType = LanguageType::English;
  EXPECT_EQ(LocalizationSys::Localize(TextKey::s100001).text, "Start");
  EXPECT_EQ(LocalizationSys::Localize(TextKey::s200003).text, "Old key, \"rusty\"\nsecond line");
  EXPECT_TRUE(content.log.contains(":5: warning: s100001 has a row already on line 2")) << content.log.text();
  // The duplicate stays in the list, hence three rows; the lookup returns the first match.
  EXPECT_EQ(content.resources->load<const Lexora::LocalizationData>("Datas/LanguageLocalizationData")
                ->localizationTxts.size(),
            3u);
}

TEST(LocalizationSys, FailedLookupsSayWhichKeyOrLanguage) {
  TableContent content("keyName,key,Chinese,English\ns100002,1,只有中文,\n");
  const auto missing = LocalizationSys::Localize(TextKey::s100001);
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.error, "TextKey not found: s100001");
  EXPECT_EQ(LocalizationSys::Localize(TextKey{592}).error, "TextKey not found: 592");
  EXPECT_EQ(LocalizationSys::Localize(TextKey::s100002).text, "只有中文");
}

TEST(LocalizationSys, ARowWithOnlyAChineseRecordFailsAnEnglishLookup) {
  // Connect does not read the table, so the loader added below is in place before the first lookup
  // and is used instead of the one TableContent registered.
  TableContent content("", "en");
  // The CSV form always has both columns: a loader that builds the row in code stands in for it.
  content.resources->addLoader<Lexora::LocalizationData>(
      {".csv"}, [](const std::filesystem::path&, std::string_view, engine::Resources&, std::string&) {
        auto table = std::make_shared<Lexora::LocalizationData>();
        const std::vector<std::string> chineseOnly{"中文"};
        table->localizationTxts.emplace_back("s100001", chineseOnly);
        return std::shared_ptr<engine::Resource>(table);
      });
  // The key is found, so the error names the language instead. The single text at index 0 became
  // the Chinese record, which answers after the switch.
  EXPECT_EQ(LocalizationSys::Localize(TextKey::s100001).error, "Language not found: English");
  LocalizationSys::CurLanguageType = LanguageType::Chinese;
  EXPECT_EQ(LocalizationSys::Localize(TextKey::s100001).text, "中文");
}

// Position decides the language: index 0 is Chinese and index 1 English, so the texts must come in
// the order of the table's columns.
TEST(LocalizationSys, ARowBuiltFromANameHoldsOneNamedRecordPerColumn) {
  const std::vector<std::string> texts{"三", "three"};
  const Lexora::TextLocalization row("s100003", texts);
  EXPECT_EQ(row.curTextKey, TextKey::s100003);
  EXPECT_EQ(row.KeyName(), "s100003");
  ASSERT_EQ(row.itemDatas.size(), 2u);
  EXPECT_EQ(row.itemDatas[0].languageType, LanguageType::Chinese);
  EXPECT_EQ(row.itemDatas[0].LanguageName(), "Chinese");
  EXPECT_EQ(row.itemDatas[1].languageType, LanguageType::English);
  EXPECT_EQ(row.itemDatas[1].LanguageName(), "English");
  EXPECT_EQ(row.GetType(LanguageType::English)->content, "three");
}

// The tag zh-Hans already means Chinese, so assigning Chinese calls nobody, even before a first
// lookup. English then calls both handlers in order of subscription (1, 2), and the change back
// adds one 2 because first has left.
TEST(LocalizationSys, TheChangeEventRunsOnceForANewLanguageOnly) {
  TableContent content(kTable);
  Journal journal;
  LocalizationSys::ChangeCurLanguageTypeEvent().subscribe<&Journal::first>(&journal);
  LocalizationSys::ChangeCurLanguageTypeEvent().subscribe<&Journal::second>(&journal);
  LocalizationSys::CurLanguageType = LanguageType::Chinese;
  EXPECT_TRUE(journal.calls.empty());
  LocalizationSys::CurLanguageType = LanguageType::English;
  EXPECT_EQ(journal.calls, (std::vector<int>{1, 2}));
  LocalizationSys::ChangeCurLanguageTypeEvent().unsubscribe<&Journal::first>(&journal);
  LocalizationSys::CurLanguageType = LanguageType::Chinese;
  EXPECT_EQ(journal.calls, (std::vector<int>{1, 2, 2}));
}

TEST(LocalizationSys, WithoutATableEveryLookupFailsAfterOneLine) {
  engine::log::Capture log;
  LocalizationSys::Connect(nullptr, "en");
  EXPECT_EQ(LocalizationSys::Localize(TextKey::s100001).error, "TextKey not found: s100001");
  EXPECT_TRUE(log.contains("\"Datas/LanguageLocalizationData\" is missing")) << log.text();
  // There is no TableContent here to do this, and the static service would carry its state into
  // the next test.
  LocalizationSys::Reset();
}

struct BadTable {
  const char* name;
  const char* csv;
  const char* error;
};

class BadTables : public testing::TestWithParam<BadTable> {};

TEST_P(BadTables, AreRefusedNamingFileLineAndProblem) {
  test::TempFolder folder;
  std::filesystem::create_directories(folder.path() / "Resources/Datas");
  std::ofstream(folder.path() / "Resources/Datas/LanguageLocalizationData.csv", std::ios::binary) << GetParam().csv;
  engine::Resources resources(folder.path());
  Lexora::AddLocalizationTableLoader(resources);
  std::string error;
  EXPECT_FALSE(Lexora::CheckLocalizationTable(resources, error));
  EXPECT_EQ(error, std::string("Resources/Datas/LanguageLocalizationData.csv:") + GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadTables,
    testing::Values(BadTable{"Header", "keyName,key,Chinese\n", "1: expected the header keyName,key,Chinese,English"},
                    BadTable{"Empty", "", "1: expected the header keyName,key,Chinese,English"},
                    BadTable{"MissingColumn", "keyName,key,Chinese,English\ns100001,0,开始\n",
                             "2: expected 4 columns (keyName,key,Chinese,English), found 3"},
                    BadTable{"UnknownKey", "keyName,key,Chinese,English\ns100001,0,a,b\nS100002,1,a,b\n",
                             "3: \"S100002\" is no text key (s100001 to s400540)"},
                    BadTable{"WrongNumber", "keyName,key,Chinese,English\ns200001,7,a,b\n",
                             "2: key \"7\" is not the number of s200001 (8)"},
                    BadTable{"MalformedLine", "keyName,key,Chinese,English\ns100001,0,\"a\nb,c\n",
                             "2: a quoted field is never closed"}),
    [](const testing::TestParamInfo<BadTable>& p) { return p.param.name; });

// The table is optional: a bad one is refused, a missing one is not.
TEST(LocalizationTable, ContentWithoutATablePassesTheCheck) {
  test::TempFolder folder;
  engine::Resources resources(folder.path());
  Lexora::AddLocalizationTableLoader(resources);
  std::string error;
  EXPECT_TRUE(Lexora::CheckLocalizationTable(resources, error)) << error;
}

}  // namespace
