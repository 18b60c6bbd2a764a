#pragma once

#include <concepts>

namespace quell::LoomFramework {

// The numeric id an event class may carry, declared in the class (a base class's id is inherited):
//   struct ScoreChanged { static constexpr LoomFramework::EventID eventID{12}; int score; };
struct EventID {
    int ID = 0;
};

template <class T>
concept HasEventID = requires {
    { T::eventID.ID } -> std::convertible_to<int>;
};

}  // namespace quell::LoomFramework
