/*
 * Sets up a main-game controller that tests can drive directly, on a board of 25 plain slots. The
 * constructor opens preferences and storage, starts the managers that lean on them, installs the
 * scripted random source and only then creates and starts the controller; the destructor drops the
 * controller first and closes storage last. Tests write a board as digit strings, step the state
 * machine, and read the board back in the same form.
 */
#include "tests/game/controllers/ControllerFixture.h"

#include "core/async/AsyncProcessorManager.h"
#include "core/prefs/PlayerPrefs.h"
#include "core/singleton/MonoSingletonCreator.h"
#include "data/storage/StorageManager.h"
#include "engine/storage/SaveFiles.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/GameGraphic.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/challenges/records/ChallengeManager.h"

namespace quell::testing {

namespace {

// Records its entry and nothing else.
class RecordingState : public FsmStateBase<EMachineState> {
public:
    RecordingState(EMachineState id, FsmControllerBase<EMachineState>& machine,
                   std::vector<EMachineState>& log)
        : FsmStateBase(id, machine), log_(log) {}
    void Enter(const std::any&) override { log_.push_back(StateType()); }

private:
    // All states share the controller's one entered list, so it shows the order of entries across
    // states.
    std::vector<EMachineState>& log_;
};

}  // namespace

void BoardController::InitFSM() {
    auto machine = std::make_unique<MachineFsmController>();
    machine->InitState();
    for (EMachineState id : {EMachineState::Init, EMachineState::Prepare, EMachineState::Ready,
                             EMachineState::Combine, EMachineState::Reset, EMachineState::GuideInit}) {
        machine->AddState(id, std::make_unique<RecordingState>(id, *machine, entered));
    }
    // Only ownership moves here, not the object, so the references the states hold to the machine
    // stay good.
    mFsmController = std::move(machine);
}

void BoardController::InitPanel() {
    std::vector<SlotItem*> cells;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
            auto slot = std::make_unique<SlotItem>();
            slot->row = row;
            slot->col = col;
            // The graphic gets plain pointers while slots keeps ownership. The order is row by
            // row: row 2, column 3 is entry 2 * 5 + 3 = 13.
            cells.push_back(slot.get());
            slots.push_back(std::move(slot));
        }
    }
    mGraphic->Init(5, 5, cells);
}

DiceItem* BoardController::CreateInDice(int number, bool isFrozen, SealType seal) {
    auto item = std::make_unique<DiceItem>();
    item->number = number;
    item->isFrozen = isFrozen;
    item->sealType = seal;
    // Dice are kept until the controller goes, so a test may still read one after it has left the
    // board.
    dice.push_back(std::move(item));
    return dice.back().get();
}

ControllerFixture::ControllerFixture() {
    MonoSingletonCreator::ResetApplicationQuit();
    AsyncProcessorManager::Install(*app);
    PlayerPrefs::Open(dataDir);
    engine::SaveFileOptions options;
    options.syncWrites = false;
    StorageManager::Instance().Attach(std::make_unique<engine::SaveFiles>(dataDir, options),
                                      PlayerPrefs::preferences(), nullptr);
    StorageManager::Instance().OnInit();
    AchievementManager::Instance().OnInit();
    ChallengeManager::Instance().OnInit();
    // Tests later assign a new script to random, and the installed source then follows that
    // script.
    scopedRandom = std::make_unique<ScopedRandom>(random);

    owned_ = std::make_unique<BoardController>();
    controller = owned_.get();
    controller->SetGameType(GameType::MainGame);
    controller->OnGameInit();
}

ControllerFixture::~ControllerFixture() {
    owned_.reset();
    scopedRandom.reset();
    ChallengeManager::Instance().OnDestroy();
    AchievementManager::Instance().OnDestroy();
    StorageManager::Instance().Attach(nullptr, nullptr);
    PlayerPrefs::Close();
}

void ControllerFixture::Lay(const std::vector<std::string>& rows) {
    GameControllerNormal::IntGrid grid;
    for (const std::string& row : rows) {
        std::vector<int> cells;
        // One character is one cell, so only values 0 to 9 can be laid: '4' becomes 4.
        for (char c : row) cells.push_back(c - '0');
        grid.push_back(std::move(cells));
    }
    controller->ClearAll();
    controller->ResetByArray(grid, nullptr);
}

std::vector<std::string> ControllerFixture::Board() const {
    std::vector<std::string> rows;
    for (int row = 0; row < 5; ++row) {
        std::string text;
        for (int col = 0; col < 5; ++col) {
            const DiceItem* d = controller->Graphic()->GetDiceItem(row, col);
            // An empty cell and a die numbered 0 both read as '0'.
            text += d ? static_cast<char>('0' + d->number) : '0';
        }
        rows.push_back(text);
    }
    return rows;
}

void ControllerFixture::EnterState(EMachineState state) {
    controller->FsmController()->SwitchState(state);
    // SwitchState only asks for the state; the update is what enters it.
    controller->OnUpdate(0.0f);
}

SlotItem* ControllerFixture::Slot(int row, int col) const {
    return controller->Graphic()->GetSlotItem(row, col);
}

DiceItem* ControllerFixture::FreeDice(int number) {
    return controller->CreateInDice(number, false, SealType::None);
}

}  // namespace quell::testing
