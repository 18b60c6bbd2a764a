#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "data/types/GameType.h"
#include "game/autoplay/BotFinger.h"

namespace engine {
class Application;
class Button;
class PointerTracker;
}  // namespace engine

namespace quell {

class BaseGameController;
class DiceItem;
class GameControllerNormal;
class SlotItem;
class UIPage;

// What the bot did, in the one line it prints at the end.
struct AutoplayTally {
    int rounds = 0;
    int placements = 0;
    int merges = 0;
    int best = 0;
    std::int64_t scoreTotal = 0;
    std::int64_t frames = 0;
    // Challenge rounds won.
    int wins = 0;

    std::string Line() const;
};

// A test player: plays rounds of one mode through the same path a player uses (pages, the guide,
// drags through the input module), deciding each move only when the board is ready and the
// previous turn has finished. Its choices depend on nothing but the game's state, so a seed
// replays a run. A challenge mode plays the day's definition of that mode, as the challenges page
// starts it; after a win the same definition starts again, after a loss the game-over page's
// restart.
class AutoplayBot {
public:
    AutoplayBot(engine::PointerTracker& pointers, int rounds, GameType mode = GameType::MainGame);

    // The mode of a --mode name; none for an unknown name.
    static std::optional<GameType> ModeOf(const std::string& name);

    // One frame's look and touch; call after the input source began its frame.
    void Step();
    bool finished() const { return finished_; }
    const AutoplayTally& tally() const { return tally_; }

private:
    struct Move {
        int row = 0;
        int col = 0;
        int score = 0;
    };
    // A drag that steers the hand's first dice onto a slot, correcting every frame for the lift of
    // the dragged piece.
    struct Steer {
        SlotItem* target = nullptr;
        int frames = 0;
        int placedAtStart = 0;
    };

    bool HandlePages();
    bool PressFirst(UIPage& page, std::initializer_list<const char*> keys);
    void Tap(glm::vec2 at, int settleFrames);
    void PlayBoard(GameControllerNormal& controller);
    void PlayGuide(GameControllerNormal& controller);
    void BeginSteer(GameControllerNormal& controller, SlotItem* target);
    void ContinueSteer(GameControllerNormal& controller);
    void CountFinishedRound(BaseGameController& controller, bool won);
    void StartChallenge();
    // The cell step between the hand's two dice, as (rows, cols); none for a single dice.
    std::optional<std::pair<int, int>> PairOffset(GameControllerNormal& controller) const;
    std::optional<Move> ChooseMove(GameControllerNormal& controller, std::pair<int, int> offset) const;

    engine::PointerTracker& pointers_;
    BotFinger finger_;
    int roundsWanted_;
    GameType mode_;
    AutoplayTally tally_;
    bool finished_ = false;
    int cooldown_ = 0;
    std::optional<Steer> steer_;
    // Moves of the current piece that the board sent back, so the next try differs.
    std::set<std::pair<int, int>> refused_;
    int rotationsThisPiece_ = 0;
    glm::vec2 fingerAt_{0.0f};
    // The cell of the last drop, until the next look tells whether the board took it.
    std::optional<std::pair<int, int>> pendingCell_;
    int pendingPlaced_ = 0;
    int handSignature_ = -1;
    const void* countedRound_ = nullptr;
    bool triedRevivalVideo_ = false;
};

// Installs the bot on the running game: it plays `rounds` main rounds, hands its tally to
// `onFinished` and quits. `maxFrames` stops a run that stalls (it reports and quits as well).
std::shared_ptr<const AutoplayBot> StartAutoplay(engine::Application& app, engine::PointerTracker& pointers,
                                                 int rounds, std::int64_t maxFrames,
                                                 std::function<void(const AutoplayTally&)> onFinished,
                                                 GameType mode = GameType::MainGame);

}  // namespace quell
