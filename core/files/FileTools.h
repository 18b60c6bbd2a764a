#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quell {

// File and folder operations of the framework. Paths given to the operations are native paths,
// used as they are through std::filesystem. PathConvert and its two helpers only rewrite text
// between the project-relative asset form ("Assets/UI/a.png") and the desktop form
// ("D:\Proj\Assets\UI\a.png") around a given project root. Failures of the file system itself
// (missing file, access denied, existing target) are thrown as std::filesystem::filesystem_error;
// the cases the tools handle themselves are logged. Main thread only.
class FileTools {
public:
    enum class PathConvertType : std::int32_t { Format = 0, Auto = 1, ForceToAsset = 2, ForceToWindows = 3 };

    // How a file is opened for writing: 1 create new, 2 create or truncate, 3 open, 4 open or
    // create, 5 truncate, 6 append.
    enum class FileMode : std::int32_t {
        CreateNew = 1,
        Create = 2,
        Open = 3,
        OpenOrCreate = 4,
        Truncate = 5,
        Append = 6
    };

    // A path split into its parts; the file-name record (FileName) is made from it.
    struct FileNameParts {
        std::string fileName;  // without the extension
        std::string exName;    // with its dot, or empty
        std::string fullName;  // with the extension
        std::string fullPath;  // the path without the name: the folder with its separator
    };

    // The project root in desktop form, with its trailing separator: the prefix the asset form
    // leaves out. Empty until the tools that convert paths set it.
    static inline std::string defFilePath;

    // ---- path text

    // std::invalid_argument("OriPath错误:" + path) for an empty path; "PathType is invalid" for a
    // type outside the enumeration.
    static std::string PathConvert(std::string_view OriPath, PathConvertType type = PathConvertType::Auto,
                                   std::string_view root = defFilePath);
    // Forward slashes, without the root's length of prefix.
    static std::string DirPathToAssetPath(std::string_view dirPath, std::string_view root = defFilePath);
    // The root followed by the asset path, with back slashes.
    static std::string AssetPathToDirPath(std::string_view AssetPath = "",
                                          std::string_view root = defFilePath);
    // The name is what follows the last separator, the extension what follows its last dot.
    static FileNameParts GetFileName(std::string_view filePath);
    // `souFilePath`'s first "/" piece replaced by the root ("Assets/A/b.png", "Backup" ->
    // "Backup/A/b.png").
    static std::string MoveDirChanger(std::string_view souFilePath, std::string_view tarFilePathRoot);
    // The parent folder; with forward slashes when `curDir` has one.
    static std::string ToParentDir(std::string_view curDir);

    // ---- the persistent data folder

    static std::filesystem::path GetPersistentPath();
    // The text of persistent folder + filePath + fileName, or nullopt when it does not exist (or
    // the names would leave the folder; logged). filePath is a sub-folder with "/" between its
    // parts and no ".."; fileName has no separator.
    static std::optional<std::string> LoadSendBoxFile(std::string_view fileName,
                                                      std::string_view filePath = "/");
    // Writes UTF-8 text with a byte-order mark there, making the folder first; false (logged) for
    // names that would leave the folder.
    static bool WriteSendBoxFile(std::string_view str, std::string_view fileName,
                                 std::string_view filePath = "/", FileMode fm = FileMode::Create);

    // ---- files and folders

    static void CreateDir(const std::filesystem::path& path);
    // UTF-8 text with a byte-order mark.
    static void WriteFile(std::string_view fileContent, const std::filesystem::path& fileName,
                          FileMode fm = FileMode::Create);
    // Whether a file or folder is there.
    static bool Exists(const std::filesystem::path& filePath);
    // Moves path + fileName to path + newName; an existing target is an error, not replaced.
    static void Rename(std::string_view path, std::string_view fileName, std::string_view newName);
    static void Rename(const std::filesystem::path& fullPath, const std::filesystem::path& newfullPath);
    static void RenameDir(const std::filesystem::path& oldPath, const std::filesystem::path& newPath);
    static void DeleteTree(const std::filesystem::path& Path);
    // Replaces the target folder with a copy of the source tree; true when all of it was copied.
    // A target that is the source, lies inside it or above it is refused (logged, false).
    static bool CopyTree(const std::filesystem::path& sourcePath, const std::filesystem::path& savePath,
                         bool ignoreNewPathIsExists = true);
    // Copies one file, never over an existing one; with `ignoreNewPathIsExists` the target's folder
    // is made first.
    static void Copy(const std::filesystem::path& fileName, const std::filesystem::path& newName,
                     bool ignoreNewPathIsExists = true);
    // The file holds the first `length` bytes of `info` afterwards, whether it existed or not.
    // std::out_of_range when `info` is shorter than `length`.
    static void CreateFileInStream(const std::filesystem::path& path, std::span<const std::uint8_t> info,
                                   std::size_t length);
    // No error when there is no such file.
    static void Delete(const std::filesystem::path& filePath);
    // Moves a file to `tarFilePathRoot` (under it, keeping the folders below the source's first
    // piece, with `similarStructure`), making the folder; returns where it went.
    static std::string Move(std::string_view filePath, std::string_view tarFilePathRoot,
                            bool similarStructure = false);
    // The whole text, without a byte-order mark.
    static std::string ReadText(const std::filesystem::path& path);
    static std::vector<std::uint8_t> ReadBin(const std::filesystem::path& path);
    // Deletes the files below a folder, and the sub-folders that end up empty; with `deleteDir` the
    // folder itself too when nothing is left in it.
    static void ClearDir(const std::filesystem::path& path, bool deleteDir = false);

    // ---- lines of a text (counted from 1; a line keeps its newline)

    static std::string ReadLine(std::string_view text, int lineID);
    // Empty when the end line comes right before the start; std::out_of_range when it is earlier.
    static std::string ReadLine(std::string_view text, int startLineID, int endLineID);
};

}  // namespace quell
