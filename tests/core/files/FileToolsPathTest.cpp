/*
 * Checks the path and line helpers purely as text, without touching the disk. Paths are written
 * with both kinds of separator and the project root is passed in as "D:\P\", so the results do not
 * depend on the platform or the working folder. Most checks run through tables of cases, and a
 * failing row prints its input.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/FileTools.h"
#include "tests/support/CapturedLog.h"

namespace quell {
namespace {

using Type = FileTools::PathConvertType;

TEST(FileToolsPath, ConvertsBetweenTheAssetAndDesktopForms) {
    struct Case {
        const char* path;
        Type type;
        const char* expected;
    };
    // Format tidies a path within its own form, adding "Assets/" to a relative one, while Auto
    // switches to the other form. The two Force types leave a path in the wanted form even if it
    // already had it. The value 7 is no known type and gives a message as the result, not an
    // exception.
    const std::vector<Case> cases = {
        {"UI\\a.png", Type::Format, "Assets/UI/a.png"},
        {"/Assets/UI/a.png", Type::Format, "Assets/UI/a.png"},
        {"D:/P/Assets/a.png", Type::Format, "D:\\P\\Assets\\a.png"},
        {"D:\\P\\Assets\\a.png", Type::Auto, "Assets/a.png"},
        {"UI/a.png", Type::Auto, "D:\\P\\Assets\\UI\\a.png"},
        {"D:\\P\\Assets//x.png", Type::ForceToAsset, "Assets/x.png"},
        {"Assets/UI/a.png", Type::ForceToAsset, "Assets/UI/a.png"},
        {"UI/a.png", Type::ForceToWindows, "D:\\P\\Assets\\UI\\a.png"},
        {"D:/P/Assets/a.png", Type::ForceToWindows, "D:\\P\\Assets\\a.png"},
        {"a.png", static_cast<Type>(7), "PathType is invalid"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileTools::PathConvert(c.path, c.type, "D:\\P\\"), c.expected) << c.path;

    // The catch is written out because the message is compared too.
    try {
        FileTools::PathConvert("");
        FAIL() << "an empty path converts";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "OriPath错误:");
    }
    EXPECT_EQ(FileTools::AssetPathToDirPath("", "D:\\P\\"), "D:\\P\\");
    EXPECT_EQ(FileTools::DirPathToAssetPath("D:\\P\\Assets\\a", "D:\\P\\"), "Assets/a");
    // "D:" is shorter than the root that would be cut off its front, so the call throws.
    EXPECT_THROW(FileTools::DirPathToAssetPath("D:", "D:\\P\\"), std::out_of_range);
}

TEST(FileToolsPath, NamesAndFoldersAreSuffixesAndParents) {
    struct Case {
        const char* path;
        FileTools::FileNameParts parts;
    };
    // The extension starts at the last dot and includes it, and the folder keeps its final
    // separator, so fullPath plus fullName gives back the input. Rows such as "a/a" and
    // "cut/a.png.png" repeat a piece, so cutting by text search instead of by position would break
    // them.
    const std::vector<Case> cases = {
        {"D:\\P\\UI\\a.b.png", {"a.b", ".png", "a.b.png", "D:\\P\\UI\\"}},
        {"/tmp/x/noext", {"noext", "", "noext", "/tmp/x/"}},
        {"png.png/a.png", {"a", ".png", "a.png", "png.png/"}},
        {"cut/a.png.png", {"a.png", ".png", "a.png.png", "cut/"}},
        {"a/a", {"a", "", "a", "a/"}},
        {"name.", {"name", ".", "name.", ""}},
        {"dir/", {"", "", "", "dir/"}},
    };
    for (const Case& c : cases) {
        const FileTools::FileNameParts parts = FileTools::GetFileName(c.path);
        EXPECT_EQ(parts.fileName, c.parts.fileName) << c.path;
        EXPECT_EQ(parts.exName, c.parts.exName) << c.path;
        EXPECT_EQ(parts.fullName, c.parts.fullName) << c.path;
        EXPECT_EQ(parts.fullPath, c.parts.fullPath) << c.path;
    }
}

TEST(FileToolsPath, RootsAndParents) {
    EXPECT_EQ(FileTools::MoveDirChanger("Assets/A/b.png", "Backup"), "Backup/A/b.png");
    // A path of one piece has nothing after the replaced root, so the file name is gone from the
    // result.
    EXPECT_EQ(FileTools::MoveDirChanger("b.png", "Backup"), "Backup");
    // A path with mixed separators comes back with forward slashes; a uniform one keeps its own. A
    // trailing separator is ignored, and roots such as "/" and "D:\" keep theirs.
    const std::vector<std::pair<const char*, const char*>> parents = {
        {"a/b/c", "a/b"},  {"a\\b\\c", "a\\b"}, {"D:\\a\\b/c", "D:/a/b"}, {"a/b/", "a"}, {"/a", "/"},
        {"D:\\a", "D:\\"}, {"a", ""},
    };
    for (const auto& [dir, parent] : parents) EXPECT_EQ(FileTools::ToParentDir(dir), parent) << dir;
}

TEST(FileToolsPath, ReadLineTakesLinesWithTheirNewlines) {
    struct Case {
        const char* text;
        int start, end;
        const char* expected;
    };
    // Lines count from 1 and the end is included. An end of -1 or past the last line reads to the
    // end of the text, and a carriage return stays part of its line.
    const std::vector<Case> cases = {
        {"a\nb\nc\n", 2, 2, "b\n"},     {"a\nb\nc\n", 1, 2, "a\nb\n"}, {"a\nb\nc\n", 2, 3, "b\nc\n"},
        {"a\nb\nc\n", 3, 2, ""},        {"a\nb\nc\n", 2, 9, "b\nc\n"}, {"a\nb\nc\n", 1, 9, "a\nb\nc\n"},
        {"a\nb\nc\n", 2, -1, "b\nc\n"}, {"a\nb", 2, 2, "b"},           {"a\nb", 1, 2, "a\nb"},
        {"a\r\nb\r\n", 1, 1, "a\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileTools::ReadLine(c.text, c.start, c.end), c.expected)
            << c.text << " " << c.start << "-" << c.end;
    EXPECT_THROW(FileTools::ReadLine("a\nb\nc\n", 3, 1), std::out_of_range);
    EXPECT_EQ(FileTools::ReadLine("a\nb\nc\n", 3), "c\n");

    testing::CapturedLog log;
    // Start 0 is logged and raised to 1. With no end given just that one line is returned.
    EXPECT_EQ(FileTools::ReadLine("a\nb\n", 0), "a\n");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "初始行数从第1行开始 第0行会被设置为第1行"), 1);
    // The final newline does not open a third line, so the total is 2 and a start of 5 lies beyond
    // it.
    EXPECT_EQ(FileTools::ReadLine("a\nb\n", 5), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "起始行数超过总行数.起始行数:5, 总行数:2"), 1);
    EXPECT_EQ(FileTools::ReadLine("", 1), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "起始行数超过总行数.起始行数:1, 总行数:0"), 1);
    // A negative start is not raised to 1 as 0 is, or this would return "a\n".
    EXPECT_EQ(FileTools::ReadLine("a\nb\n", -2, 1), "");
}

}  // namespace
}  // namespace quell
