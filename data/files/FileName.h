#pragma once

#include <string>

#include "core/files/FileTools.h"

namespace quell {

// A path split into its parts, as the file tools return it.
struct FileName {
    std::string fileName;  // without the extension
    std::string exName;    // with its dot, or empty
    std::string fullName;  // with the extension
    std::string fullPath;  // the path without the name

    FileName() = default;
    FileName(std::string file, std::string ex, std::string full, std::string path);
    // So that `FileName name = FileTools::GetFileName(path);` reads as it should.
    FileName(FileTools::FileNameParts parts);

    std::string ToString() const { return fullName; }
    // The folder in the asset form, around the file tools' project root.
    std::string GetAssetPath() const;

    bool operator==(const FileName&) const = default;
};

}  // namespace quell
