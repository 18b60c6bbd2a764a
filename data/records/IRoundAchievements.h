#pragma once

namespace quell {

// The score state of the running round, kept by the achievement manager.
class IRoundAchievements {
public:
    virtual ~IRoundAchievements() = default;
    virtual int currentScore() const = 0;
    virtual void SetCurrentScore(int score) = 0;
    virtual int nextScore() const = 0;
    virtual void SetNextScore(int score) = 0;
    virtual int nearlyMaxCount() const = 0;
    virtual void SetNearlyMaxCount(int count) = 0;
    // The first of the base goal scores.
    virtual int GetMinNextScore() const = 0;
    // Recomputes the current reward band from the current score.
    virtual void RefreshRewardScore() = 0;
};

}  // namespace quell
