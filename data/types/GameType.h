#pragma once

namespace quell {

// The game modes; a game controller's mode picks its round record.
enum class GameType : int {
    None = -1,
    MainGame = 0,
    Mini_TimeLimit = 1,
    Mini_Crowded = 2,
    Mini_Shape = 3,
    Mini_Rabbit = 4,
    Mini_Collect = 5,
    Mini_OverMax = 6,
    Mini_Chain = 7,
};

}  // namespace quell
