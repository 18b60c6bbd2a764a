#pragma once

#include <filesystem>

namespace quell::testing {

// A resources folder of its own for the effect pools while it lives: a glow (also standing in for
// the magnet effect), a plain
// effect, a brightness material and a material asset that holds none. The atlas cache is emptied
// on the way out, so atlases missing here are not remembered as missing.
class TempEffectAssets {
public:
    explicit TempEffectAssets(std::filesystem::path folder);
    ~TempEffectAssets();
    TempEffectAssets(const TempEffectAssets&) = delete;
    TempEffectAssets& operator=(const TempEffectAssets&) = delete;

private:
    std::filesystem::path folder_;
    std::filesystem::path previousRoot_;
};

}  // namespace quell::testing
