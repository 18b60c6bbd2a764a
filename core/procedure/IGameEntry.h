#pragma once

namespace quell {

// The game's side of the end of start-up: the main component enters the game.
class IGameEntry {
public:
    virtual ~IGameEntry() = default;
    virtual void EnterGame() = 0;
};

}  // namespace quell
