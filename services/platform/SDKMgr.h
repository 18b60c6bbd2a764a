#pragma once

#include <string>

namespace quell {

class SDKMgr {
public:
    // The version sent with every server request.
    static std::string GetVersionCode() { return "0.0.1"; }
};

}  // namespace quell
