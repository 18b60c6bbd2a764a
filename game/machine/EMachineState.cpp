/*
 * Gives each board state its enumerator name as text. The returned views point at string literals,
 * so they stay valid for the whole run and need no copy.
 */
#include "game/machine/EMachineState.h"

namespace quell {

std::string_view ToString(EMachineState state) {
    switch (state) {
        case EMachineState::Init:
            return "Init";
        case EMachineState::Prepare:
            return "Prepare";
        case EMachineState::Ready:
            return "Ready";
        case EMachineState::Combine:
            return "Combine";
        case EMachineState::ReachShow:
            return "ReachShow";
        case EMachineState::Advertisement:
            return "Advertisement";
        case EMachineState::NextShow:
            return "NextShow";
        case EMachineState::UnlockGem:
            return "UnlockGem";
        case EMachineState::GameOver:
            return "GameOver";
        case EMachineState::Reset:
            return "Reset";
        case EMachineState::GuideInit:
            return "GuideInit";
        case EMachineState::GameWin:
            return "GameWin";
    }
    // Reached just by a value outside the enumerators, such as a cast 12. The switch has no
    // default, which lets a compiler warn when a new state lacks its case.
    return "Unknown";
}

}  // namespace quell
