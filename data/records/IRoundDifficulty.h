#pragma once

namespace quell {

// The difficulty regulation's draw of a new round's easy level.
class IRoundDifficulty {
public:
    virtual ~IRoundDifficulty() = default;
    virtual int GetRandomLifetimeId() = 0;
};

}  // namespace quell
