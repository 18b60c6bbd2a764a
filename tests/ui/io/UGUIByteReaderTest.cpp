/*
 * Pins down how the byte reader splits raw bytes into lines, CSV records and dictionaries,
 * including quotes, escapes, line ends and bad UTF-8. Most tests build a reader from text in
 * memory and read until it reports the end, which is an empty optional for lines and a null
 * pointer for records.
 */
#include "tests/support/TempFolder.h"
#include "ui/io/UGUIByteReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace quell {
namespace {

UGUIByteReader Reader(std::string_view text) {
    return UGUIByteReader(std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Every record of the text, fields in order; a null record ends the list.
std::vector<std::vector<std::string>> Records(std::string_view text) {
    UGUIByteReader reader = Reader(text);
    std::vector<std::vector<std::string>> out;
    // Readers share one field list, so the strings are copied out before the next ReadCSV
    // overwrites them. Only the first size elements of the buffer belong to the record.
    while (UGUIBetterList<std::string>* fields = reader.ReadCSV())
        out.emplace_back(fields->buffer.begin(), fields->buffer.begin() + fields->size);
    return out;
}

using Fields = std::vector<std::vector<std::string>>;

TEST(UGUIByteReader, CsvRecordsWithQuotesAndContinuedLines) {
    struct Case {
        const char* text;
        Fields records;
    };
    // An empty last field is dropped ("a,b," gives two), blank lines between records give none,
    // and a backslash followed by n becomes a line feed with or without quotes.
    const std::vector<Case> cases = {
        {"a,b,c", {{"a", "b", "c"}}},
        {"a,b,", {{"a", "b"}}},
        {"\"x,y\",z", {{"x,y", "z"}}},
        {"\"say \"\"hi\"\"\"", {{"say \"hi\""}}},
        {"\"one\ntwo\",3\nnext", {{"one\ntwo", "3"}, {"next"}}},
        {"a\\nb,c", {{"a\nb", "c"}}},
        {"\"q\\n\",x", {{"q\n", "x"}}},
        {"1,2\n\n\n3,4\n", {{"1", "2"}, {"3", "4"}}},
        {"\"open\nstill open", {}},  // cut off inside quotes at the end of the data
        {"\"one\r\ntwo\",3\r\nnext\r\n", {{"one\ntwo", "3"}, {"next"}}},
        {"\"a\r\n\r\nb\"", {{"a\n\nb"}}},
        {"名字,\"值,二\"", {{"名字", "值,二"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Records(c.text), c.records) << c.text;
}

TEST(UGUIByteReader, CsvFieldsShareOneListAcrossReaders) {
    UGUIByteReader first = Reader("a,b");
    UGUIByteReader second = Reader("c");
    UGUIBetterList<std::string>* one = first.ReadCSV();
    UGUIBetterList<std::string>* two = second.ReadCSV();
    EXPECT_EQ(one, two);
    EXPECT_EQ(two->size, 1);
    EXPECT_EQ((*two)[0], "c");
}

TEST(UGUIByteReader, LinesSkipControlBytesButKeepBlanks) {
    // The tabs vanish and the empty line is passed over, but the line of three spaces is returned.
    UGUIByteReader reader = Reader("\t\tab\n   \n\ncd");
    EXPECT_EQ(reader.ReadLine(), "ab");
    EXPECT_EQ(reader.ReadLine(), "   ");
    EXPECT_EQ(reader.ReadLine(), "cd");
    EXPECT_FALSE(reader.canRead());
    EXPECT_EQ(reader.ReadLine(), std::nullopt);

    // Without skipping, the LF of a CR LF pair ends an empty line of its own.
    UGUIByteReader pairs = Reader("a\r\nb");
    EXPECT_EQ(pairs.ReadLine(false), "a");
    EXPECT_EQ(pairs.ReadLine(false), "");
    EXPECT_EQ(pairs.ReadLine(false), "b");
    EXPECT_EQ(pairs.ReadLine(false), std::nullopt);

    UGUIByteReader whole = Reader("no line end");
    EXPECT_EQ(whole.ReadLine(), "no line end");
    EXPECT_EQ(whole.ReadLine(), std::nullopt);
}

TEST(UGUIByteReader, TextIsDecodedAsUtf8) {
    const std::vector<std::uint8_t> bytes = {'o', 'k', 0xE4, 0xBD, 0xA0, 0xFF, '!'};
    EXPECT_EQ(UGUIByteReader::ReadLine(bytes, 0, 5), "ok你");
    // Here 0xFF, which is never valid in UTF-8, becomes U+FFFD, encoded as EF BF BD.
    EXPECT_EQ(UGUIByteReader::ReadLine(bytes, 5, 2), "\xEF\xBF\xBD!");
    // Ten bytes are asked for but one is left, so the count is cut at the end of the data.
    EXPECT_EQ(UGUIByteReader::ReadLine(bytes, 6, 10), "!");
}

TEST(UGUIByteReader, DictionaryOfTrimmedKeysAndValues) {
    UGUIByteReader reader = Reader(
        "name   =   a=b\n"
        "empty=\n"
        "// skipped = yes\n"
        "no separator\n"
        " multi = one\\ntwo \n"
        "k=1\r\n"
        "k=2\n"
        "=lead=x\n");
    // A value keeps its later equals signs ("a=b"), a repeated key takes the last value, a leading
    // separator is skipped so "=lead=x" gives lead and x, and "empty=" makes no entry.
    const std::map<std::string, std::string> expected = {
        {"name", "a=b"}, {"multi", "one\ntwo"}, {"k", "2"}, {"lead", "x"}};
    EXPECT_EQ(reader.ReadDictionary(), expected);
    EXPECT_FALSE(reader.canRead());
}

TEST(UGUIByteReader, NoBufferReadsNothing) {
    UGUIByteReader none;
    EXPECT_FALSE(none.canRead());
    EXPECT_EQ(none.ReadLine(), std::nullopt);
    EXPECT_EQ(none.ReadCSV(), nullptr);
    EXPECT_TRUE(none.ReadDictionary().empty());
    // A missing resource gives a reader with nothing to read, while Open throws for a missing
    // file.
    EXPECT_FALSE(UGUIByteReader::FromResource("No/Such/Table").canRead());
}

TEST(UGUIByteReader, OpenReadsAWholeFile) {
    const quell::testing::TempFolder dir;
    const std::filesystem::path file = dir / "table.csv";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Open reads it.
    std::ofstream(file, std::ios::binary) << "id,name\n1,\"甲\"\n";
    UGUIByteReader reader = UGUIByteReader::Open(file);
    // Consumes the header, so the next call returns the first data row.
    ASSERT_NE(reader.ReadCSV(), nullptr);
    UGUIBetterList<std::string>* row = reader.ReadCSV();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ((*row)[1], "甲");
    EXPECT_THROW(UGUIByteReader::Open(dir / "missing.csv"), std::filesystem::filesystem_error);
}

}  // namespace
}  // namespace quell
