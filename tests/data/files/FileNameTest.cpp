/*
 * Checks how a full path is split into folder, base name, extension and file name, and how the
 * folder becomes a forward-slash path under Assets, with the tools' root pinned to a known folder.
 */
#include "data/files/FileName.h"

#include <gtest/gtest.h>

#include <string>

namespace quell {
namespace {

// The file tools' root, restored after each test.
class FileNameTest : public ::testing::Test {
protected:
    void SetUp() override { FileTools::defFilePath = "D:\\Proj\\"; }
    void TearDown() override { FileTools::defFilePath = saved; }
    // Initialised while the fixture is constructed, so before SetUp overwrites the root; it
    // therefore holds the value TearDown has to put back.
    std::string saved = FileTools::defFilePath;
};

TEST_F(FileNameTest, HoldsThePartsOfAPath) {
    const FileName name("a", ".png", "a.png", "D:\\Proj\\Assets\\UI\\");
    EXPECT_EQ(name.ToString(), "a.png");
    EXPECT_EQ(name.GetAssetPath(), "Assets/UI/");

    const FileName split = FileTools::GetFileName("D:\\Proj\\Assets\\UI\\a.png");
    EXPECT_EQ(split, name);
}

TEST_F(FileNameTest, AssetPathOfAFolderAlreadyInTheAssetForm) {
    const FileName name = FileTools::GetFileName("UI/Icons/star.svg");
    EXPECT_EQ(name.fullPath, "UI/Icons/");
    EXPECT_EQ(name.GetAssetPath(), "Assets/UI/Icons/");
    EXPECT_EQ(FileName().ToString(), "");
    EXPECT_EQ(FileName(FileTools::GetFileName("bare.txt")).GetAssetPath(), "Assets/");
}

}  // namespace
}  // namespace quell
