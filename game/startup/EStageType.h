#pragma once

namespace quell {

// The stages of the application's life.
enum class EStageType : int { AppStart = 0, Enter = 1, GameInit = 2, Quit = 3, Loading = 4, Game = 5 };

// Stage types are equal when their values are; the hash is the value.
struct StageTypeComparer {
    bool operator()(EStageType a, EStageType b) const { return a == b; }
    int GetHashCode(EStageType type) const { return static_cast<int>(type); }
};

}  // namespace quell
