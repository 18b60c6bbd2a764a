/*
 * Runs the file tools on real files inside a temporary folder and checks the result on disk. Raw
 * and Put go around the tools, so the mark that WriteFile puts at the start of a file can be seen
 * and inputs can be made without it. Failures show up in two ways: many operations throw
 * filesystem_error, while tree copies and data folder access return false or nullopt and log an
 * error, which CapturedLog records. The data folder test also needs a live Application, because
 * that is where the tools get their root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/files/FileTool.h"
#include "core/files/FileTools.h"
#include "engine/app/Application.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolder.h"

namespace quell {
namespace {

namespace fs = std::filesystem;
using Mode = FileTools::FileMode;
using testing::CapturedLog;

// The UTF-8 byte order mark. ReadText strips it, while ReadBin returns it with the rest of the
// bytes.
const std::string kBom = "\xEF\xBB\xBF";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, so a comparison with expected text fails instead of throwing.
std::string Raw(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Makes the parent folders, replaces an existing file and writes no mark. The temporary stream is
// closed at the end of the statement, so the file is complete when Put returns.
void Put(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A fresh folder per test, removed afterwards.
class FileToolsOperations : public ::testing::Test {
protected:
    // Must stay above dir, whose initializer reads temp.path(); members are initialized in the
    // order of declaration.
    testing::TempFolder temp;
    fs::path dir = temp.path();
};

TEST_F(FileToolsOperations, WritesTextWithAMarkInEveryMode) {
    const fs::path file = dir / "a.txt";
    FileTools::WriteFile("hello", file);
    EXPECT_EQ(Raw(file), kBom + "hello");
    EXPECT_EQ(FileTools::ReadText(file), "hello");
    FileTools::WriteFile("yo", file);  // an existing file is replaced
    EXPECT_EQ(FileTools::ReadText(file), "yo");

    // Appending to a file that already has text must not put a second mark in the middle.
    FileTools::WriteFile(" again", file, Mode::Append);
    EXPECT_EQ(Raw(file), kBom + "yo again");
    // Just the first character after the mark changes: "yo again" becomes "Xo again", since this
    // mode does not shorten the file.
    FileTools::WriteFile("X", file, Mode::OpenOrCreate);  // over the start, keeping the rest
    EXPECT_EQ(Raw(file), kBom + "Xo again");
    FileTools::WriteFile("Z", file, Mode::Open);
    EXPECT_EQ(Raw(file), kBom + "Zo again");
    FileTools::WriteFile("cut", file, Mode::Truncate);
    EXPECT_EQ(FileTools::ReadText(file), "cut");
    // CreateNew refuses an existing file and must leave its content alone, hence the second read.
    EXPECT_THROW(FileTools::WriteFile("new", file, Mode::CreateNew), fs::filesystem_error);
    EXPECT_EQ(FileTools::ReadText(file), "cut");

    // Open and Truncate need an existing file, and a failed call must not leave an empty one
    // behind.
    EXPECT_THROW(FileTools::WriteFile("x", dir / "missing.txt", Mode::Open), fs::filesystem_error);
    EXPECT_THROW(FileTools::WriteFile("x", dir / "missing.txt", Mode::Truncate), fs::filesystem_error);
    EXPECT_FALSE(fs::exists(dir / "missing.txt"));
    // Append creates a missing file, which then gets the mark like a newly written one.
    FileTools::WriteFile("first", dir / "appended.txt", Mode::Append);
    EXPECT_EQ(Raw(dir / "appended.txt"), kBom + "first");
    // WriteFile does not create missing folders.
    EXPECT_THROW(FileTools::WriteFile("x", dir / "no" / "folder.txt"), fs::filesystem_error);

    EXPECT_EQ(FileTools::ReadBin(file), (std::vector<std::uint8_t>{0xEF, 0xBB, 0xBF, 'c', 'u', 't'}));
    EXPECT_THROW(FileTools::ReadText(dir / "none"), fs::filesystem_error);
    EXPECT_THROW(FileTools::ReadBin(dir / "none"), fs::filesystem_error);
}

TEST_F(FileToolsOperations, CreateFileInStreamReplacesAnExistingFile) {
    const fs::path file = dir / "bytes.bin";
    const std::vector<std::uint8_t> info = {1, 2, 3, 4};
    // The last argument is how many bytes of info to write. The second, shorter write shows that
    // no tail of the first one remains.
    FileTools::CreateFileInStream(file, info, 3);
    EXPECT_EQ(FileTools::ReadBin(file), (std::vector<std::uint8_t>{1, 2, 3}));
    FileTools::CreateFileInStream(file, info, 2);
    EXPECT_EQ(FileTools::ReadBin(file), (std::vector<std::uint8_t>{1, 2}));
    // Asking for 5 of 4 bytes must fail before the file is touched, so the two bytes of the last
    // write are still there.
    EXPECT_THROW(FileTools::CreateFileInStream(file, info, 5), std::out_of_range);
    EXPECT_EQ(FileTools::ReadBin(file), (std::vector<std::uint8_t>{1, 2}));
}

TEST_F(FileToolsOperations, RenamesAndMovesNeverReplaceATarget) {
    Put(dir / "a.txt", "a");
    Put(dir / "b.txt", "b");
    EXPECT_TRUE(FileTools::Exists(dir / "a.txt"));
    EXPECT_TRUE(FileTools::Exists(dir));
    EXPECT_FALSE(FileTools::Exists(dir / "c.txt"));

    // Both names are relative to the folder given first.
    FileTools::Rename(dir.string() + "/", "a.txt", "c.txt");
    EXPECT_EQ(Raw(dir / "c.txt"), "a");
    EXPECT_FALSE(fs::exists(dir / "a.txt"));
    // A plain rename on POSIX silently replaces an existing file, so the refusal has to come from
    // the tool. Both files must keep their content.
    EXPECT_THROW(FileTools::Rename(dir / "c.txt", dir / "b.txt"), fs::filesystem_error);
    EXPECT_EQ(Raw(dir / "b.txt"), "b");
    EXPECT_EQ(Raw(dir / "c.txt"), "a");

    fs::create_directories(dir / "d1");
    fs::create_directories(dir / "d2");
    FileTools::RenameDir(dir / "d1", dir / "d3");
    EXPECT_TRUE(fs::is_directory(dir / "d3"));
    // The target d2 is empty on purpose: POSIX lets a folder be renamed onto an empty one, so this
    // also needs a check in the tool.
    EXPECT_THROW(FileTools::RenameDir(dir / "d3", dir / "d2"), fs::filesystem_error);

    // Move creates the missing target folders and returns the path where the file ended up.
    const std::string moved =
        FileTools::Move((dir / "c.txt").string(), (dir / "deep" / "er" / "c2.txt").string());
    EXPECT_EQ(moved, (dir / "deep" / "er" / "c2.txt").string());
    EXPECT_EQ(Raw(moved), "a");
    EXPECT_THROW(FileTools::Move((dir / "b.txt").string(), moved), fs::filesystem_error);
    EXPECT_EQ(Raw(moved), "a");

    // Keeping the structure: the source's first piece is replaced by the new root.
    Put(dir / "src" / "A" / "x.txt", "x");
    const std::string source = (dir / "src" / "A" / "x.txt").string();
    const std::string kept = FileTools::Move(source, (dir / "backup").string(), true);
    // The temporary folder's path differs between runs, so the expected target is computed with
    // MoveDirChanger instead of being spelled out.
    EXPECT_EQ(kept, FileTools::MoveDirChanger(source, (dir / "backup").string()));
    EXPECT_EQ(Raw(kept), "x");
    EXPECT_FALSE(fs::exists(source));
}

TEST_F(FileToolsOperations, CopyMakesTheFolderButNeverOverwrites) {
    Put(dir / "a.txt", "a");
    FileTools::Copy(dir / "a.txt", dir / "new" / "b.txt");
    EXPECT_EQ(Raw(dir / "new" / "b.txt"), "a");
    Put(dir / "c.txt", "c");
    EXPECT_THROW(FileTools::Copy(dir / "c.txt", dir / "new" / "b.txt"), fs::filesystem_error);
    EXPECT_EQ(Raw(dir / "new" / "b.txt"), "a");
    // With false the target folder is not created, so the copy fails because "other" does not
    // exist.
    EXPECT_THROW(FileTools::Copy(dir / "a.txt", dir / "other" / "b.txt", false), fs::filesystem_error);
}

TEST_F(FileToolsOperations, DeletesFilesAndTrees) {
    Put(dir / "t" / "s" / "f.txt", "f");
    FileTools::Delete(dir / "t" / "s" / "f.txt");
    EXPECT_FALSE(fs::exists(dir / "t" / "s" / "f.txt"));
    // Deleting a missing file is quietly accepted, whereas DeleteTree below throws for a missing
    // folder.
    FileTools::Delete(dir / "t" / "none.txt");
    // The folder is empty by now. std::filesystem::remove would delete an empty folder, so Delete
    // has to tell files and folders apart.
    EXPECT_THROW(FileTools::Delete(dir / "t" / "s"), fs::filesystem_error);
    FileTools::DeleteTree(dir / "t");
    EXPECT_FALSE(fs::exists(dir / "t"));
    EXPECT_THROW(FileTools::DeleteTree(dir / "t"), fs::filesystem_error);
    FileTools::CreateDir(dir / "x" / "y");
    EXPECT_TRUE(fs::is_directory(dir / "x" / "y"));
}

TEST_F(FileToolsOperations, CopyTreeReplacesTheTarget) {
    Put(dir / "src" / "a.txt", "a");
    Put(dir / "src" / "sub" / "b.txt", "b");
    Put(dir / "src" / "sub" / "deeper" / "c.txt", "c");
    Put(dir / "dst" / "stale.txt", "old");

    CapturedLog log;
    // With false an existing target is refused with one logged error and stays as it was.
    EXPECT_FALSE(FileTools::CopyTree(dir / "src", dir / "dst", false));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "目标目录已存在!"), 1);
    EXPECT_TRUE(fs::exists(dir / "dst" / "stale.txt"));

    EXPECT_TRUE(FileTools::CopyTree(dir / "src", dir / "dst"));
    // The old target is removed before copying, not merged with the source, so stale.txt must be
    // gone.
    EXPECT_FALSE(fs::exists(dir / "dst" / "stale.txt"));
    EXPECT_EQ(Raw(dir / "dst" / "a.txt"), "a");
    EXPECT_EQ(Raw(dir / "dst" / "sub" / "b.txt"), "b");
    EXPECT_EQ(Raw(dir / "dst" / "sub" / "deeper" / "c.txt"), "c");
    EXPECT_TRUE(FileTools::CopyTree(dir / "src", dir / "fresh" / "copy"));
    EXPECT_EQ(Raw(dir / "fresh" / "copy" / "sub" / "b.txt"), "b");
}

TEST_F(FileToolsOperations, CopyTreeRefusesTargetsThatOverlapTheSource) {
    Put(dir / "src" / "sub" / "b.txt", "b");
    // The targets are the source itself, the same with a trailing separator, an existing and a new
    // folder inside it, its parent, and a spelling that goes through "..". Since CopyTree clears
    // the target, accepting the source or its parent would destroy the files to be copied. The
    // comparison therefore has to work on resolved paths, not on the text.
    for (const fs::path& target : {dir / "src", dir / "src" / "", dir / "src" / "sub", dir / "src" / "new",
                                   fs::path(dir), dir / "src" / ".." / "src"}) {
        CapturedLog log;
        EXPECT_FALSE(FileTools::CopyTree(dir / "src", target)) << target;
        EXPECT_EQ(log.lines.size(), 1u) << target;
        EXPECT_EQ(Raw(dir / "src" / "sub" / "b.txt"), "b") << target;
    }
    // A missing source leaves the target as it was.
    Put(dir / "keep" / "k.txt", "k");
    CapturedLog log;
    // The source must be checked before the target is cleared, or a mistyped source would cost the
    // target's content.
    EXPECT_FALSE(FileTools::CopyTree(dir / "none", dir / "keep"));
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(Raw(dir / "keep" / "k.txt"), "k");
}

TEST_F(FileToolsOperations, ClearDirEmptiesFoldersAndDropsTheEmptySubfolders) {
    Put(dir / "c" / "a.txt", "a");
    Put(dir / "c" / "s1" / "b.txt", "b");
    Put(dir / "c" / "s2" / "d.txt", "d");
    fs::create_directories(dir / "c" / "s3");
    // With true, subfolders that end up empty are removed too: s1 and s2 after losing their files,
    // s3 because it was empty from the start.
    FileTools::ClearDir(dir / "c", true);
    EXPECT_TRUE(fs::is_directory(dir / "c"));  // it had subfolders: it stays
    EXPECT_TRUE(fs::is_empty(dir / "c"));

    Put(dir / "flat" / "a.txt", "a");
    // Without the flag the files go but the folder itself stays.
    FileTools::ClearDir(dir / "flat");
    EXPECT_TRUE(fs::is_directory(dir / "flat"));
    EXPECT_TRUE(fs::is_empty(dir / "flat"));
    // The same folder now has no subfolders, so with true it is removed itself, unlike "c" above.
    FileTools::ClearDir(dir / "flat", true);
    EXPECT_FALSE(fs::exists(dir / "flat"));
    // A missing folder is accepted without an exception.
    FileTools::ClearDir(dir / "none", true);

    // A link to a folder elsewhere is removed, never followed.
    Put(dir / "outside" / "keep.txt", "k");
    fs::create_directories(dir / "linked");
    fs::create_directory_symlink(dir / "outside", dir / "linked" / "link");
    FileTools::ClearDir(dir / "linked", true);
    EXPECT_EQ(Raw(dir / "outside" / "keep.txt"), "k");
    // The link does not count as a subfolder, so the folder that held it is removed as well.
    EXPECT_FALSE(fs::exists(dir / "linked"));
}

TEST_F(FileToolsOperations, FolderListingsMatchPatterns) {
    for (const char* name : {"b.png", "a.png", "a1.txt", "a12.txt", "c.PNG"}) Put(dir / name, "x");
    fs::create_directories(dir / "folder.png");
    // The files are created out of order but listed by name. Matching is case sensitive, which
    // leaves out c.PNG, and folder.png is skipped because folders are not listed.
    EXPECT_EQ(FileTool::GetFileNames(dir, "*.png"), (std::vector<std::string>{"a.png", "b.png"}));
    // A question mark stands for exactly one character, so a12.txt does not match.
    EXPECT_EQ(FileTool::GetFileNames(dir, "a?.txt"), (std::vector<std::string>{"a1.txt"}));
    EXPECT_EQ(FileTool::GetFileNames(dir, "*").size(), 5u);
    EXPECT_EQ(FileTool::GetFileNames(dir, "*1*"), (std::vector<std::string>{"a1.txt", "a12.txt"}));
    EXPECT_EQ(FileTool::GetFileFullNames(dir, "b*"), (std::vector<fs::path>{dir / "b.png"}));
    EXPECT_THROW(FileTool::GetFileNames(dir / "none", "*"), fs::filesystem_error);
}

TEST_F(FileToolsOperations, DataFolderFilesStayInsideTheFolder) {
    engine::ApplicationConfig config;
    config.dataDir = dir / "data";
    config.workerThreads = 0;
    // The tools take the data folder from the application, so app has to be built before the calls
    // below and stay in scope.
    engine::Application app(config);
    EXPECT_EQ(FileTools::GetPersistentPath(), dir / "data");

    // Backslashes count as separators on every platform and missing folders are created. The load
    // below names the same folder with outer slashes, which are ignored.
    EXPECT_TRUE(FileTools::WriteSendBoxFile("存档", "a.txt", "sub\\dir"));
    EXPECT_EQ(Raw(dir / "data" / "sub" / "dir" / "a.txt"), kBom + "存档");
    EXPECT_EQ(FileTools::LoadSendBoxFile("a.txt", "/sub/dir/"), "存档");
    EXPECT_TRUE(FileTools::WriteSendBoxFile("root", "b.txt"));
    EXPECT_EQ(FileTools::LoadSendBoxFile("b.txt"), "root");

    {
        CapturedLog log;
        // A missing file gives nullopt and one error with the full path, which is joined with a
        // forward slash.
        EXPECT_EQ(FileTools::LoadSendBoxFile("none.txt"), std::nullopt);
        EXPECT_EQ(
            log.Count(engine::LogLevel::Error, "加载文件不存在:" + (dir / "data").string() + "/none.txt"), 1);
    }
    struct Refused {
        const char* name;
        const char* folder;
    };
    // A name has to be one plain piece, and a folder must not climb above the root: in
    // "ok/../../up" the first ".." cancels "ok" and the second one leaves the data folder. The
    // backslash form has to be split before this check to be caught.
    for (const Refused& r : std::vector<Refused>{{"../a.txt", "/"},
                                                 {"x/a.txt", "/"},
                                                 {"..", "/"},
                                                 {"a.txt", "../up"},
                                                 {"a.txt", "ok/../../up"},
                                                 {"a.txt", "..\\up"},
                                                 {"", "/"}}) {
        CapturedLog log;
        EXPECT_FALSE(FileTools::WriteSendBoxFile("x", r.name, r.folder)) << r.name << " " << r.folder;
        EXPECT_EQ(FileTools::LoadSendBoxFile(r.name, r.folder), std::nullopt);
        // One refused write and one refused load together log two lines.
        EXPECT_EQ(log.lines.size(), 2u);
    }
    // These are the places in the parent folder where an escaped write would have landed.
    EXPECT_FALSE(fs::exists(dir / "a.txt"));
    EXPECT_FALSE(fs::exists(dir / "up"));
}

}  // namespace
}  // namespace quell
