#pragma once

#include <vector>

#include "game/controllers/GameControllerNormal.h"

namespace quell {

class RecordControllerCollect;

// The collect challenge: target dice (value 99) come with the pairs and are collected by merging
// them away; the round is won when enough are collected.
class GameControllerCollect : public GameControllerNormal {
public:
    // The picture the targets show; set by the daily challenges every day.
    static inline int s_EmojiId = 0;
    // Percent chance that a pair carries a target, and the pieces after which one is certain.
    static constexpr int kTargetChance = 30;
    static constexpr int kTargetEveryPieces = 9;

    RecordControllerCollect* _recordControllerCollect = nullptr;
    int _targetGeneratedRound = 0;

    void OnGameInit() override;
    void InitFSM() override;
    void InitPanel() override;
    void OnGameStart(bool isSwitched) override;
    void RemoveToLobby() override;
    std::vector<int> GetRandomHandDices() override;
    void PlayEmojiShake(SlotItem* slot) override;
    void PlayEmojiFly(SlotItem* slot) override;
    int GetShapeType() const override { return s_EmojiId + 1; }
};

}  // namespace quell
