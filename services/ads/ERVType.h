#pragma once

namespace quell {

// What a rewarded video is watched for; the analytics of a shown video follow it.
enum class ERVType : int {
    None = -1,
    Respin = 0,
    ItemBooseter = 1,
    Retrieve = 2,
    Reward = 3,
    DoubleTimeMode = 4,
    DoubleHard = 5,
    ReviveHard = 6,
    ReviveMap = 7,
    DoubleMap = 8,
    Signing = 9,
    SigningReward = 10,
    ExtraRevive = 11,
    UnlockChallenge = 12,
};

}  // namespace quell
