#include "data/files/FileName.h"

#include <utility>

namespace quell {

FileName::FileName(std::string file, std::string ex, std::string full, std::string path)
    : fileName(std::move(file)),
      exName(std::move(ex)),
      fullName(std::move(full)),
      fullPath(std::move(path)) {}

FileName::FileName(FileTools::FileNameParts parts)
    : FileName(std::move(parts.fileName), std::move(parts.exName), std::move(parts.fullName),
               std::move(parts.fullPath)) {}

std::string FileName::GetAssetPath() const {
    // A bare name has no folder of its own; converting "" would throw, so it sits at the root.
    if (fullPath.empty()) return FileTools::PathConvert("/", FileTools::PathConvertType::ForceToAsset);
    return FileTools::PathConvert(fullPath, FileTools::PathConvertType::ForceToAsset);
}

}  // namespace quell
