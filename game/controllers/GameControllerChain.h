#pragma once

#include <vector>

#include "data/types/SealType.h"
#include "game/controllers/GameControllerNormal.h"

namespace quell {

class RecordControllerChain;

// A cell of a chain layout: a die's value (0 for none) and its seal.
struct ChainCell {
    int value = 0;
    SealType seal = SealType::None;
};

// The chain challenge: the round starts with sealed dice, and is won once none is left.
class GameControllerChain : public GameControllerNormal {
public:
    using ChainLayout = std::vector<std::vector<ChainCell>>;
    // The layout of a player's first chain round.
    static constexpr int kFirstRoundLayout = 2;

    static const std::vector<ChainLayout>& PreChain_Map();

    RecordControllerChain* recordControllerChain = nullptr;

    void InitFSM() override;
    void InitPanel() override;
    void OnGameStart(bool isSwitched) override;
    void RemoveToLobby() override;
    void PlayEmojiShake(SlotItem* slot) override;
    void PlayEmojiFly(SlotItem* slot) override;
    // After every hammer drop the board is checked again, so a broken last seal wins. Only from
    // Ready: a switch while a placement merges would let one group merge twice.
    void OnHammerDropSettled() override;
    // Lays out a chain layout; its sealed dice are the round's target.
    void ResetPreChanin();
    // Sealed dice on the board now.
    int GetMapsChainsNum() const;
};

}  // namespace quell
