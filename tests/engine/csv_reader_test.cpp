/*
 * Runs engine::readCsv over two tables of texts, one it must accept and one it must refuse. An
 * accepted text is checked for the fields of its records and for the line each record starts on. A
 * refused one is checked by its whole message, which begins with the path handed in and a line
 * counted from 1. Both tables feed parameterised tests, so a failing row is reported under its own
 * name.
 */
#include "engine/assets/csv_reader.h"

#include <gtest/gtest.h>

namespace {

using Fields = std::vector<std::vector<std::string>>;

struct Good {
  const char* name;
  std::string_view text;
  Fields fields;
  std::vector<size_t> lines;
};

class CsvReads : public testing::TestWithParam<Good> {};

TEST_P(CsvReads, FieldsAndStartLines) {
  std::vector<engine::CsvRecord> records;
  std::string error;
  // A refusal ends the test here and prints the reader's own message, since comparing records
  // after it would only add noise.
  ASSERT_TRUE(engine::readCsv(GetParam().text, "t.csv", records, error)) << error;
  Fields fields;
  std::vector<size_t> lines;
  for (const engine::CsvRecord& r : records) {
    fields.push_back(r.fields);
    lines.push_back(r.line);
  }
  EXPECT_EQ(fields, GetParam().fields);
  EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CsvReads,
    testing::Values(Good{"Plain", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}, {1, 2}},
                    Good{"CrLfAndTrailingBreak", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
                    Good{"EmptyFields", ",\n,x,", {{"", ""}, {"", "x", ""}}, {1, 2}},
                    Good{"QuotedComma", "k,\"one, two\"\n", {{"k", "one, two"}}, {1}},
                    Good{"DoubledQuotes", "\"say \"\"hi\"\"\",\"\"", {{"say \"hi\"", ""}}, {1}},
                    Good{"LineFeedsInsideQuotesCountLines",
                         "k,\"one\ntwo\r\nthree\"\nnext,x",
                         {{"k", "one\ntwo\r\nthree"}, {"next", "x"}},
                         {1, 4}},
                    Good{"ByteOrderMarkDropped", "\xEF\xBB\xBFkeyName,key\n", {{"keyName", "key"}}, {1}},
                    Good{"ChineseAndEmptyLinesSkipped",
                         "\n\xE4\xBD\xA0\xE5\xA5\xBD,x\n\r\n\nb,y",
                         {{"\xE4\xBD\xA0\xE5\xA5\xBD", "x"}, {"b", "y"}},
                         {2, 5}},
                    Good{"Empty", "", {}, {}}),
    [](const testing::TestParamInfo<Good>& p) { return p.param.name; });

struct Bad {
  const char* name;
  std::string_view text;
  const char* error;
};

class CsvRefuses : public testing::TestWithParam<Bad> {};

TEST_P(CsvRefuses, WithFileLineAndProblem) {
  std::vector<engine::CsvRecord> records;
  std::string error;
  EXPECT_FALSE(engine::readCsv(GetParam().text, "Resources/t.csv", records, error));
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CsvRefuses,
    testing::Values(Bad{"UnclosedQuoteNamesItsOpeningLine", "a,b\nk,\"never\nclosed\n",
                        "Resources/t.csv:2: a quoted field is never closed"},
                    Bad{"TextAfterClosingQuote", "a\n\"x\"y,z",
                        "Resources/t.csv:2: unexpected text after a closing quote (a quote "
                        "inside a quoted field is doubled)"},
                    Bad{"QuoteInPlainField", "a,b\"c",
                        "Resources/t.csv:1: a quote inside an unquoted field (quote the field and "
                        "double the quote)"},
                    Bad{"LoneCarriageReturn", "a\rb",
                        "Resources/t.csv:1: a carriage return inside an unquoted field (quote the "
                        "field)"},
                    Bad{"InvalidUtf8", "a\n\"x\ny\"\nb\xFF", "Resources/t.csv:4: the text is not valid UTF-8"},
                    Bad{"TruncatedSequence", "\xE4\xBD", "Resources/t.csv:1: the text is not valid UTF-8"}),
    [](const testing::TestParamInfo<Bad>& p) { return p.param.name; });

}  // namespace
