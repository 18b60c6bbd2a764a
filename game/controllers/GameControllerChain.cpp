/*
 * Runs a round that starts with sealed dice and counts how many are left. The inherited OnGameInit
 * reaches InitFSM and InitPanel, which supply the chain state machine and fetch the chain record.
 * ResetPreChanin then takes a layout, counts its sealed dice, reports that count as the target and
 * puts the dice on the board. It needs InitPanel to have run, since the record pointer is null
 * before that and the target would then reach only the daily challenges. GetMapsChainsNum counts
 * the seals on the current board, while the target keeps the number dealt.
 */
#include "game/controllers/GameControllerChain.h"

#include <sstream>
#include <string>

#include "core/random/SharedRandom.h"
#include "data/records/RecordControllerChain.h"
#include "data/user/UserDataManager.h"
#include "game/board/DiceItem.h"
#include "game/board/MachinePanelX.h"
#include "game/machine/EMachineState.h"
#include "game/machine/MachineChainFsmController.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/GameGraphic.h"
#include "meta/challenges/DailyChallengeManager.h"

namespace quell {

namespace {

// Five rows of five cells separated by spaces: "." empty, a digit a die, then "i" for ice, "c"
// for a chain or "ic" for both.
GameControllerChain::ChainLayout Layout(const std::vector<std::string>& rows) {
    // Cells are split at whitespace, so the order of the tokens sets the column. "4ic" becomes
    // value 4 with both seals, "5c" becomes value 5 with a chain, and "." keeps the default of
    // value 0 and no seal. The value is the first character alone, so it has to be a single digit.
    GameControllerChain::ChainLayout layout;
    for (const std::string& row : rows) {
        std::istringstream cells(row);
        std::vector<ChainCell> line;
        std::string cell;
        while (cells >> cell) {
            ChainCell c;
            if (cell != ".") {
                c.value = cell[0] - '0';
                const std::string seal = cell.substr(1);
                c.seal = seal == "ic"  ? SealType::IceAndChainSeal
                         : seal == "i" ? SealType::IceSeal
                         : seal == "c" ? SealType::ChainSeal
                                       : SealType::None;
            }
            line.push_back(c);
        }
        layout.push_back(std::move(line));
    }
    return layout;
}

}  // namespace

const std::vector<GameControllerChain::ChainLayout>& GameControllerChain::PreChain_Map() {
    // Built on the first call and then shared, so the returned reference stays valid. The order
    // matters: kFirstRoundLayout is 2, which picks the third layout with 2ic, 5c, 5i and 3ic.
    static const std::vector<ChainLayout> layouts = {
        Layout({"4ic . . . 4ic", ". . . . .", ". . 3i . .", ". . . . .", "5ic . . . 5ic"}),
        Layout({"5i . . . 4ic", ". . . . .", ". . . . .", ". . . . .", "4ic . . . 5c"}),
        Layout({". . . . .", ". 2ic . 5c .", ". . . . .", ". 5i . 3ic .", ". . . . ."}),
        Layout({". . 3i . .", ". . . . .", "4ic . . . 5ic", ". . . . .", ". . 3c . ."}),
        Layout({". . 6i . .", ". . . . .", "4ic . . . 5ic", ". . . . .", ". . 6c . ."}),
        Layout({". 2c 6i . .", ". . . . .", ". . . . 4ic", ". . . . .", "3ic . 5c . ."}),
    };
    return layouts;
}

void GameControllerChain::InitFSM() {
    auto machine = std::make_unique<MachineChainFsmController>();
    machine->InitState();
    mFsmController = std::move(machine);
}

void GameControllerChain::InitPanel() {
    GameControllerNormal::InitPanel();
    // The record belongs to the recorder and is only borrowed here, so the pointer must be fetched
    // again if mRecorder is replaced.
    recordControllerChain = mRecorder ? mRecorder->GetRecordController<RecordControllerChain>() : nullptr;
}

// Replaces the normal start without calling it, so the branch into the first-play guide is not
// taken in this mode.
void GameControllerChain::OnGameStart(bool /*isSwitched*/) {
    if (mFsmController) mFsmController->SwitchState(EMachineState::Init);
    ResetGameKeepingRecord();
}

void GameControllerChain::RemoveToLobby() {
    GameControllerNormal::RemoveToLobby();
    if (mRecorder) mRecorder->ClearRecordDatas();
}

void GameControllerChain::PlayEmojiShake(SlotItem* slot) {
    if (MachinePanelX* page = MachinePanel()) page->PlayEmojiShake(slot);
}

void GameControllerChain::PlayEmojiFly(SlotItem* slot) {
    GameControllerNormal::PlayEmojiFly(slot);
    if (MachinePanelX* page = MachinePanel()) page->PlayEmojiFly(slot);
}

void GameControllerChain::OnHammerDropSettled() {
    if (mFsmController && IsAcceptingBoardActions()) mFsmController->SwitchState(EMachineState::Combine);
}

void GameControllerChain::ResetPreChanin() {
    const int count = static_cast<int>(PreChain_Map().size());
    // The upper bound of Range is exclusive, so with six layouts the draw gives an index from 0 to
    // 5.
    const int index = UserDataManager::Instance().IsFiretPlayChain() ? kFirstRoundLayout
                                                                     : SharedRandom::Get().Range(0, count);
    const ChainLayout& layout = PreChain_Map()[static_cast<std::size_t>(index)];
    IntGrid values;
    SealGrid seals;
    int sealed = 0;
    // One layout is split into two grids of equal shape, as ResetByArray takes values and seals
    // apart. An empty cell has no seal, so it does not count; the first-round layout gives a
    // target of 4.
    for (const auto& row : layout) {
        std::vector<int> valueRow;
        std::vector<SealType> sealRow;
        for (const ChainCell& cell : row) {
            valueRow.push_back(cell.value);
            sealRow.push_back(cell.seal);
            if (cell.seal != SealType::None) ++sealed;
        }
        values.push_back(std::move(valueRow));
        seals.push_back(std::move(sealRow));
    }
    if (recordControllerChain) {
        recordControllerChain->SetTargetSaveNum(sealed);
        // Saved with the round, so a resumed round shows its own target.
        if (ChainMachineRecordData* record = recordControllerChain->chainRecordData())
            record->TargetNum = sealed;
    }
    DailyChallengeManager::Instance().SetChainMaxNum(sealed);
    ResetByArray(values, &seals);
}

// A die with both ice and chain counts once, as it does in the target, and goes on counting until
// its seal is None.
int GameControllerChain::GetMapsChainsNum() const {
    int sealed = 0;
    if (mGraphic) {
        for (const DiceItem* dice : mGraphic->UsedDices())
            if (dice->sealType != SealType::None) ++sealed;
    }
    return sealed;
}

}  // namespace quell
