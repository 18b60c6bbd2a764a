#include "core/files/FileTools.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <fmt/core.h>

#include "engine/app/Application.h"
#include "engine/object/Log.h"

namespace quell {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string Replaced(std::string_view text, char from, char to) {
    std::string out(text);
    std::replace(out.begin(), out.end(), from, to);
    return out;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

[[noreturn]] void Fail(const char* what, const fs::path& path, std::errc code) {
    throw fs::filesystem_error(what, path, std::make_error_code(code));
}

[[noreturn]] void Fail(const char* what, const fs::path& path, const fs::path& other, std::errc code) {
    throw fs::filesystem_error(what, path, other, std::make_error_code(code));
}

// The system's reason for the last failed open, when it left one.
[[noreturn]] void FailOpen(const fs::path& path) {
    const int error = errno;
    throw fs::filesystem_error("cannot open the file", path,
                               error != 0 ? std::error_code(error, std::generic_category())
                                          : std::make_error_code(std::errc::io_error));
}

void LogError(std::string_view message) {
    engine::Log::Write(engine::LogLevel::Error, message);
}

// "\" made "/", with a "/" at each end.
std::string SandboxFolder(std::string_view filePath) {
    std::string folder = Replaced(filePath, '\\', '/');
    if (folder.empty() || folder.front() != '/') folder.insert(folder.begin(), '/');
    if (folder.back() != '/') folder.push_back('/');
    return folder;
}

bool HasParentStep(std::string_view folder) {
    std::size_t start = 0;
    while (start <= folder.size()) {
        const std::size_t end = std::min(folder.find('/', start), folder.size());
        if (folder.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos;
}

// The sandboxed file for a name and sub-folder; nullopt (logged) when they would leave the folder.
std::optional<fs::path> SandboxFile(std::string_view fileName, const std::string& folder) {
    if (!IsPlainName(fileName) || HasParentStep(folder)) {
        LogError(fmt::format("FileTools: refused \"{}\" in \"{}\": names must stay inside the data folder",
                             fileName, folder));
        return std::nullopt;
    }
    const fs::path root = FileTools::GetPersistentPath();
    if (root.empty()) {
        LogError("FileTools: no persistent data folder");
        return std::nullopt;
    }
    return fs::path(root.string() + folder + std::string(fileName));
}

void WriteText(const fs::path& path, std::string_view text, FileTools::FileMode fm) {
    using Mode = FileTools::FileMode;
    std::ios::openmode mode = std::ios::binary | std::ios::out;
    const bool exists = fs::exists(path);
    switch (fm) {
        case Mode::CreateNew:
            if (exists) Fail("the file exists already", path, std::errc::file_exists);
            mode |= std::ios::trunc;
            break;
        case Mode::Create:
            mode |= std::ios::trunc;
            break;
        case Mode::Open:
            if (!exists) Fail("no such file", path, std::errc::no_such_file_or_directory);
            mode |= std::ios::in;
            break;
        case Mode::OpenOrCreate:
            if (!exists) std::ofstream(path, std::ios::binary);
            mode |= std::ios::in;
            break;
        case Mode::Truncate:
            if (!exists) Fail("no such file", path, std::errc::no_such_file_or_directory);
            mode |= std::ios::trunc;
            break;
        case Mode::Append:
            mode |= std::ios::app;
            break;
        default:
            throw std::invalid_argument(fmt::format("FileTools: no file mode {}", static_cast<int>(fm)));
    }
    errno = 0;
    std::fstream file(path, mode);
    if (!file) FailOpen(path);
    // Only a write from the start of the file begins with the mark.
    const bool atStart = fm != Mode::Append || !exists || fs::file_size(path) == 0;
    if (atStart) file.write(kBom.data(), static_cast<std::streamsize>(kBom.size()));
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!file.flush()) Fail("cannot write the file", path, std::errc::io_error);
}

// Whether `inner` is `outer` or lies below it, by path components.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    auto [o, i] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return o == outer.end() || (std::next(o) == outer.end() && o->empty());
}

fs::path Resolved(const fs::path& path) {
    return fs::weakly_canonical(fs::absolute(path));
}

void MoveFile(const fs::path& from, const fs::path& to) {
    if (fs::exists(to)) Fail("the target exists already", from, to, std::errc::file_exists);
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec == std::errc::cross_device_link) {
        fs::copy_file(from, to);
        fs::remove(from);
    } else if (ec) {
        throw fs::filesystem_error("cannot move", from, to, ec);
    }
}

void CopyFolder(const fs::path& source, const fs::path& target) {
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        if (entry.is_symlink() || !entry.is_directory())
            fs::copy(entry.path(), target / entry.path().filename(),
                     fs::copy_options::overwrite_existing | fs::copy_options::copy_symlinks);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        if (entry.is_symlink() || !entry.is_directory()) continue;
        const fs::path sub = target / entry.path().filename();
        fs::create_directories(sub);
        CopyFolder(entry.path(), sub);
    }
}

}  // namespace

// ---- path text

std::string FileTools::PathConvert(std::string_view OriPath, PathConvertType type, std::string_view root) {
    if (OriPath.empty()) throw std::invalid_argument("OriPath错误:" + std::string(OriPath));
    const bool desktop = OriPath.find(':') != std::string_view::npos;
    std::string path;
    if (desktop) {
        path = Replaced(OriPath, '/', '\\');
    } else {
        path = Replaced(OriPath, '\\', '/');
        if (path.starts_with('/')) path.erase(0, 1);
        if (!path.starts_with("Assets")) path.insert(0, "Assets/");
    }
    switch (type) {
        case PathConvertType::Auto:
            return desktop ? DirPathToAssetPath(path, root) : AssetPathToDirPath(path, root);
        case PathConvertType::ForceToAsset: {
            std::string asset = desktop ? DirPathToAssetPath(path, root) : path;
            ReplaceAll(asset, "//", "/");
            return asset;
        }
        case PathConvertType::ForceToWindows:
            return desktop ? path : AssetPathToDirPath(path, root);
        case PathConvertType::Format:
            return path;
    }
    return "PathType is invalid";
}

std::string FileTools::DirPathToAssetPath(std::string_view dirPath, std::string_view root) {
    const std::string path = Replaced(dirPath, '\\', '/');
    if (path.size() < root.size())
        throw std::out_of_range(fmt::format("DirPathToAssetPath: \"{}\" is shorter than the root", dirPath));
    return path.substr(root.size());
}

std::string FileTools::AssetPathToDirPath(std::string_view AssetPath, std::string_view root) {
    return Replaced(std::string(root) + std::string(AssetPath), '/', '\\');
}

FileTools::FileNameParts FileTools::GetFileName(std::string_view filePath) {
    FileNameParts parts;
    const std::size_t slash = filePath.find_last_of("/\\");
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    parts.fullName = std::string(filePath.substr(nameStart));
    parts.fullPath = std::string(filePath.substr(0, nameStart));
    if (const std::size_t dot = parts.fullName.rfind('.'); dot != std::string::npos) {
        parts.exName = parts.fullName.substr(dot);
        parts.fileName = parts.fullName.substr(0, dot);
    } else {
        parts.fileName = parts.fullName;
    }
    return parts;
}

std::string FileTools::MoveDirChanger(std::string_view souFilePath, std::string_view tarFilePathRoot) {
    const std::size_t firstSlash = souFilePath.find('/');
    if (firstSlash == std::string_view::npos) return std::string(tarFilePathRoot);
    return std::string(tarFilePathRoot) + std::string(souFilePath.substr(firstSlash));
}

std::string FileTools::ToParentDir(std::string_view curDir) {
    std::string_view dir = curDir;
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.remove_suffix(1);
    const std::size_t slash = dir.find_last_of("/\\");
    std::string parent;
    if (slash == std::string_view::npos) {
        parent = "";
    } else if (slash == 0) {
        parent = std::string(dir.substr(0, 1));
    } else {
        parent = std::string(dir.substr(0, slash));
        if (parent.back() == ':') parent += dir[slash];
    }
    if (curDir.find('/') != std::string_view::npos) parent = Replaced(parent, '\\', '/');
    return parent;
}

// ---- the persistent data folder

fs::path FileTools::GetPersistentPath() {
    engine::Application* app = engine::Application::Current();
    return app ? app->persistentDataPath() : fs::path();
}

std::optional<std::string> FileTools::LoadSendBoxFile(std::string_view fileName, std::string_view filePath) {
    const std::optional<fs::path> file = SandboxFile(fileName, SandboxFolder(filePath));
    if (!file) return std::nullopt;
    if (!Exists(*file)) {
        LogError("加载文件不存在:" + file->string());
        return std::nullopt;
    }
    return ReadText(*file);
}

bool FileTools::WriteSendBoxFile(std::string_view str, std::string_view fileName, std::string_view filePath,
                                 FileMode fm) {
    const std::string folder = SandboxFolder(filePath);
    const std::optional<fs::path> file = SandboxFile(fileName, folder);
    if (!file) return false;
    fs::create_directories(file->parent_path());
    WriteText(*file, str, fm);
    return true;
}

// ---- files and folders

void FileTools::CreateDir(const fs::path& path) {
    fs::create_directories(path);
}

void FileTools::WriteFile(std::string_view fileContent, const fs::path& fileName, FileMode fm) {
    WriteText(fileName, fileContent, fm);
}

bool FileTools::Exists(const fs::path& filePath) {
    std::error_code ec;
    return fs::exists(filePath, ec);
}

void FileTools::Rename(std::string_view path, std::string_view fileName, std::string_view newName) {
    Rename(fs::path(std::string(path) + std::string(fileName)),
           fs::path(std::string(path) + std::string(newName)));
}

void FileTools::Rename(const fs::path& fullPath, const fs::path& newfullPath) {
    MoveFile(fullPath, newfullPath);
}

void FileTools::RenameDir(const fs::path& oldPath, const fs::path& newPath) {
    if (fs::exists(newPath)) Fail("the target exists already", oldPath, newPath, std::errc::file_exists);
    fs::rename(oldPath, newPath);
}

void FileTools::DeleteTree(const fs::path& Path) {
    if (!fs::is_directory(Path)) Fail("no such folder", Path, std::errc::no_such_file_or_directory);
    fs::remove_all(Path);
}

bool FileTools::CopyTree(const fs::path& sourcePath, const fs::path& savePath, bool ignoreNewPathIsExists) {
    try {
        const fs::path source = Resolved(sourcePath), target = Resolved(savePath);
        // Checked before the target is touched, so a missing source costs nothing.
        if (!fs::is_directory(source)) Fail("no such folder", source, std::errc::no_such_file_or_directory);
        // Replacing the target would delete or endlessly copy the source.
        if (IsWithin(target, source) || IsWithin(source, target)) {
            LogError(fmt::format("CopyTree: refused to copy \"{}\" over \"{}\", which overlaps it",
                                 source.string(), target.string()));
            return false;
        }
        if (fs::exists(target)) {
            if (!ignoreNewPathIsExists) {
                LogError("目标目录已存在!");
                return false;
            }
            fs::remove_all(target);
        }
        fs::create_directories(target);
        CopyFolder(source, target);
        return true;
    } catch (const std::exception& e) {
        LogError(e.what());
        return false;
    }
}

void FileTools::Copy(const fs::path& fileName, const fs::path& newName, bool ignoreNewPathIsExists) {
    if (ignoreNewPathIsExists && newName.has_parent_path()) fs::create_directories(newName.parent_path());
    fs::copy_file(fileName, newName, fs::copy_options::none);
}

void FileTools::CreateFileInStream(const fs::path& path, std::span<const std::uint8_t> info,
                                   std::size_t length) {
    if (length > info.size())
        throw std::out_of_range(fmt::format("CreateFileInStream: {} bytes asked of {}", length, info.size()));
    errno = 0;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) FailOpen(path);
    file.write(reinterpret_cast<const char*>(info.data()), static_cast<std::streamsize>(length));
    if (!file.flush()) Fail("cannot write the file", path, std::errc::io_error);
}

void FileTools::Delete(const fs::path& filePath) {
    if (fs::is_directory(fs::symlink_status(filePath)))
        Fail("a folder, not a file", filePath, std::errc::is_a_directory);
    fs::remove(filePath);
}

std::string FileTools::Move(std::string_view filePath, std::string_view tarFilePathRoot,
                            bool similarStructure) {
    std::string target =
        similarStructure ? MoveDirChanger(filePath, tarFilePathRoot) : std::string(tarFilePathRoot);
    const fs::path destination(target);
    if (destination.has_parent_path()) fs::create_directories(destination.parent_path());
    MoveFile(fs::path(std::string(filePath)), destination);
    return target;
}

std::string FileTools::ReadText(const fs::path& path) {
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) FailOpen(path);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (text.starts_with(kBom)) text.erase(0, kBom.size());
    return text;
}

std::vector<std::uint8_t> FileTools::ReadBin(const fs::path& path) {
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) FailOpen(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void FileTools::ClearDir(const fs::path& path, bool deleteDir) {
    if (!fs::is_directory(path)) return;
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        // A link is removed itself, never followed out of the folder.
        if (entry.is_directory() && !entry.is_symlink()) {
            folders.push_back(entry.path());
            continue;
        }
        std::error_code ec;
        fs::remove(entry.path(), ec);
        if (ec) LogError(fmt::format("{}: {}", entry.path().string(), ec.message()));
    }
    if (!folders.empty()) {
        for (const fs::path& folder : folders) ClearDir(folder, true);
        return;
    }
    if (!fs::is_empty(path)) {
        LogError("还有使用中的文件.");
    } else if (deleteDir) {
        fs::remove(path);
    }
}

// ---- lines of a text

std::string FileTools::ReadLine(std::string_view text, int lineID) {
    if (lineID == 0) {
        LogError("初始行数从第1行开始 第0行会被设置为第1行");
        lineID = 1;
    }
    return ReadLine(text, lineID, lineID);
}

std::string FileTools::ReadLine(std::string_view text, int startLineID, int endLineID) {
    // ends[k]: the position of the last character of line k (its newline); ends[0] is 0. A last
    // line without a newline ends at the last character.
    std::vector<std::size_t> ends = {0};
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') ends.push_back(i);
    if (!text.empty() && text.back() != '\n') ends.push_back(text.size() - 1);
    const int lines = static_cast<int>(ends.size()) - 1;

    if (startLineID == 0) {
        LogError("初始行数从第1行开始 第0行会被设置为第1行");
        startLineID = 1;
    }
    if (startLineID < 0 || startLineID > lines) {
        LogError(fmt::format("起始行数超过总行数.起始行数:{}, 总行数:{}", startLineID, lines));
        return {};
    }
    const std::size_t from = startLineID == 1 ? 0 : ends[static_cast<std::size_t>(startLineID - 1)] + 1;
    if (endLineID < 0 || endLineID > lines) return std::string(text.substr(from));
    const std::size_t through = ends[static_cast<std::size_t>(endLineID)] + 1;
    if (through < from) throw std::out_of_range("ReadLine: the end line comes before the start line");
    return std::string(text.substr(from, through - from));
}

}  // namespace quell
