/*
 * Plays rounds unattended by sending finger events to the pointer tracker and reading the live
 * pages and board to decide where to touch. StartAutoplay hooks Step into the frame loop, and a
 * Step advances a tap or drag, waits, answers a page or starts one new action. A drag lasts many
 * frames and keeps its state in steer_; whether the board took the piece is learnt at the next
 * look, by comparing the recorder's diceStep. Rounds are tallied when an end-of-round page shows,
 * and the application quits once enough are counted or the frame limit is reached.
 */
#include "game/autoplay/AutoplayBot.h"

#include <cmath>
#include <memory>

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include "core/log/QLog.h"
#include "data/records/GameRecorder.h"
#include "data/storage/StorageManager.h"
#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/input/PointerTracker.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "game/board/DiceItem.h"
#include "game/board/HandItem.h"
#include "game/board/MachinePanelX.h"
#include "game/board/SlotItem.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/controllers/GuideData.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/CombineLogic.h"
#include "game/rules/GameGraphic.h"
#include "game/startup/PlayLogic.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "services/ads/AdManager.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPage.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

namespace {

// Frames a tap or a drop is given to show its effect before the bot looks again.
constexpr int kSettleFrames = 20;
// A drag that has not reached its slot by then is let go where it is.
constexpr int kMaxSteerFrames = 120;
// Pages that lie under the round and need no answer.
bool IsBackdrop(const std::string& id) {
    return id == "BGPanel" || id == "MachinePanelX" || id == "LobbyPanel" || id == "UILoading";
}

engine::RectTransform* RectOf(const UIItem& item) {
    engine::GameObject* object = item.gameObject();
    return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

// A null item, a missing object and a missing rect all give nothing, so callers can pass a slot
// lookup straight in.
std::optional<glm::vec2> ScreenOf(const UIItem* item) {
    engine::RectTransform* rect = item ? RectOf(*item) : nullptr;
    if (!rect) return std::nullopt;
    return BotFinger::ScreenCenter(*rect);
}

int Sign(float v) {
    return v > 0.0f ? 1 : (v < 0.0f ? -1 : 0);
}

}  // namespace

// The bot counts rounds, placements, merges, score and wins itself; StartAutoplay fills in frames
// and best when the run ends.
std::string AutoplayTally::Line() const {
    return fmt::format("rounds={} placements={} merges={} best={} score_total={} frames={} wins={}", rounds,
                       placements, merges, best, scoreTotal, frames, wins);
}

AutoplayBot::AutoplayBot(engine::PointerTracker& pointers, int rounds, GameType mode)
    : pointers_(pointers), finger_(pointers), roundsWanted_(rounds), mode_(mode) {}

// The match is exact and case matters: "chain" is found, "Chain" is not.
std::optional<GameType> AutoplayBot::ModeOf(const std::string& name) {
    static const std::pair<const char*, GameType> modes[] = {
        {"main", GameType::MainGame},           {"chain", GameType::Mini_Chain},
        {"collect", GameType::Mini_Collect},    {"crowded", GameType::Mini_Crowded},
        {"overmax", GameType::Mini_OverMax},    {"shape", GameType::Mini_Shape},
        {"timelimit", GameType::Mini_TimeLimit}};
    for (const auto& [key, type] : modes)
        if (name == key) return type;
    return std::nullopt;
}

void AutoplayBot::StartChallenge() {
    DailyChallengeManager& daily = DailyChallengeManager::Instance();
    // Until the daily challenges have started up there is nothing to play.
    if (daily.dailyRecord().dailyDatas.empty()) return;
    int position = 0;
    // These positions must agree with the order PlayGame expects: 0 to 3 and 7 are fixed per mode,
    // 4 to 6 are the over-max variants.
    switch (mode_) {
        case GameType::Mini_TimeLimit:
            position = 0;
            break;
        case GameType::Mini_Crowded:
            position = 1;
            break;
        case GameType::Mini_Shape:
            position = 2;
            break;
        case GameType::Mini_Collect:
            position = 3;
            break;
        case GameType::Mini_Chain:
            position = 7;
            break;
        case GameType::Mini_OverMax: {
            // The over-max challenge the cycle offers, as the challenges page starts it.
            position = 4;
            // With offers 0, 5 and 7 this picks 5; if none lies between 4 and 6, position stays 4.
            for (int offered : daily.dailyRecord().TodayGameDailyDataIndexs)
                if (offered >= 4 && offered <= 6) {
                    position = offered;
                    break;
                }
            daily.NowOverMaxIndex = position;
            break;
        }
        // The main game has no daily position, so nothing is started for it here.
        default:
            return;
    }
    daily.PlayGame(position);
}

// The order of the checks matters. A running drag comes before pages and cooldown because its
// finger is still down, and nothing new starts until the last tap has ended and settled.
void AutoplayBot::Step() {
    if (finished_) return;
    finger_.Step();
    auto* controller = dynamic_cast<GameControllerNormal*>(PlayLogic::Instance().Controller());
    if (steer_) {
        if (controller)
            ContinueSteer(*controller);
        else
            steer_.reset();
        return;
    }
    if (!finger_.idle()) return;
    // Counts down only once the finger is idle, so the settle time starts after the tap is over,
    // not when it was asked for.
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    if (HandlePages() || finished_) return;
    // A challenge bot leaves the first round of a new player (it starts by itself) for its mode.
    if (mode_ != GameType::MainGame && (!controller || controller->gameType() != mode_) &&
        !(controller && controller->InGuide())) {
        StartChallenge();
        cooldown_ = kSettleFrames;
        return;
    }
    // In the main game a missing controller means no round is running; the lobby branch of
    // HandlePages presses play.
    if (!controller) return;
    if (controller->InGuide())
        PlayGuide(*controller);
    else
        PlayBoard(*controller);
}

// Returns true when a page has claimed this frame, either by a tap or by having to be waited for.
// False lets Step go on to the board.
bool AutoplayBot::HandlePages() {
    UIPageManager& pages = UIPageManager::Instance();
    // A rewarded video is playing under the loading page: nothing to answer until it ends.
    if (AdManager::Instance().rvCompleteAction) return true;
    // The flag is cleared once the offer is gone, so the next offer gets its own single try.
    if (!pages.IsPageShow("RevivalPanel")) triedRevivalVideo_ = false;
    bool sawGameOver = false;
    // The newest page lies on top: answer it first.
    const auto& list = pages.pages();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        UIPage& page = **it;
        std::string id = page.ID();
        if (!page.isShow || IsBackdrop(id)) continue;
        if (id == "PrivacyPanel") return PressFirst(page, {"Button"});
        // The flag is set only if the press was made. Without a usable confirm button the offer
        // falls through to giving up below.
        if (id == "RevivalPanel" && !triedRevivalVideo_ && PressFirst(page, {"Button_Confirm"})) {
            // Each revival offer is tried once by video; whatever the video answers, the bot
            // gives up the next time it sees the offer.
            triedRevivalVideo_ = true;
            return true;
        }
        if (id == "RevivalPanel" || id == "ExtraRevivePanel")
            return PressFirst(page, {"Button_GiveUp", "Button_Close"});
        if (id == "GameOverPanel" || id == "LimitGameOverPanel") {
            sawGameOver = true;
            // The page may still be up at the next looks; CountFinishedRound ignores a controller
            // it has already counted.
            if (auto* controller = PlayLogic::Instance().Controller()) CountFinishedRound(*controller, false);
            // With the last wanted round counted, no button is pressed, so no further round
            // begins.
            if (finished_) return true;
            return PressFirst(page, {"Button_NewGame", "Button_Restart", "Button_Close"});
        }
        if (id == "DailyChallengeWinPanel") {
            // The banner closes by itself and leads to the challenges page.
            sawGameOver = true;
            if (auto* controller = PlayLogic::Instance().Controller()) CountFinishedRound(*controller, true);
            return true;
        }
        if (id == "ChainGuidePanel") return PressFirst(page, {"Close"});
        // A gift box is opened first; its plain collect shows a few seconds later.
        if (PressFirst(page, {"Button_Collect", "BtnGift", "Button_Close", "Button_Confirm", "Button"}))
            return true;
    }
    // Forgetting the counted controller lets the next round count even if its controller has the
    // same address as the last one.
    if (!sawGameOver) countedRound_ = nullptr;
    // The lobby is answered only when the machine panel is not showing, that is, when no board
    // covers it.
    if (pages.IsPageShow("LobbyPanel") && !pages.IsPageShow("MachinePanelX")) {
        if (mode_ != GameType::MainGame) {
            StartChallenge();
            cooldown_ = kSettleFrames;
            return true;
        }
        if (UIPage* lobby = pages.GetUIPage<UIPage>("LobbyPanel")) return PressFirst(*lobby, {"Button_Play"});
    }
    return false;
}

// Keys are tried in order of preference, and a button that is missing or hidden, itself or through
// a parent, is passed over. True means a tap was begun, not that the button has reacted.
bool AutoplayBot::PressFirst(UIPage& page, std::initializer_list<const char*> keys) {
    UIMono* mono = page.uiMono.get();
    if (!mono) return false;
    for (const char* key : keys) {
        auto* button = mono->GetValueByKey<engine::Button>(key);
        if (!button || !button->gameObject().activeInHierarchy()) continue;
        auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
        if (!rect) continue;
        Tap(BotFinger::ScreenCenter(*rect), kSettleFrames);
        return true;
    }
    return false;
}

void AutoplayBot::Tap(glm::vec2 at, int settleFrames) {
    finger_.Tap(at);
    cooldown_ = settleFrames;
}

// Counts a round once per controller, however often its end page is seen. Without a recorder the
// round and score still count, but placements and merges gain nothing.
void AutoplayBot::CountFinishedRound(BaseGameController& controller, bool won) {
    if (countedRound_ == &controller) return;
    countedRound_ = &controller;
    ++tally_.rounds;
    if (won) ++tally_.wins;
    if (GameRecorder* recorder = controller.Recorder()) {
        tally_.placements += recorder->diceStep;
        tally_.merges += recorder->mergeNum;
    }
    tally_.scoreTotal += controller.CurrentScore();
    // The test follows the increment, so a wanted count of 0 still ends after the first counted
    // round.
    if (tally_.rounds >= roundsWanted_) finished_ = true;
}

// Makes one decision per look: judge the last drop, then turn the piece or begin a drag. It
// returns without a cooldown while the state machine is busy, so the board is looked at again on
// the next free frame.
void AutoplayBot::PlayBoard(GameControllerNormal& controller) {
    MachineFsmController* fsm = controller.FsmController();
    MachinePanelX* panel = controller.MachinePanel();
    if (!fsm || !panel || !fsm->IsReady() || fsm->HasTargetState()) return;
    HandItem* hand = panel->HandItem();
    if (!hand || hand->diceItems.empty()) return;

    int placed = controller.Recorder() ? controller.Recorder()->diceStep : 0;
    // If diceStep is what it was when the drag began, the drop was not taken and the cell is
    // barred for this piece. Started at 7 and still 7 bars it; 8 means the piece was placed.
    if (pendingCell_) {
        if (placed == pendingPlaced_) refused_.insert(*pendingCell_);
        pendingCell_.reset();
    }
    // A new piece clears what the previous one learnt.
    if (placed != handSignature_) {
        handSignature_ = placed;
        refused_.clear();
        rotationsThisPiece_ = 0;
    }

    auto offset = PairOffset(controller);
    // The {0, 0} fallback goes unread for a single dice, as ChooseMove applies the offset only to
    // a pair.
    std::optional<Move> move = ChooseMove(controller, offset.value_or(std::pair{0, 0}));
    // A predicted match is worth 100 or more, while equal neighbours give at most 5 * 4 = 20 per
    // dice, or 40 for a pair, so 100 separates the two.
    bool merges = move && move->score >= 100;
    // A pair may do better turned: look at every orientation before settling for a plain drop.
    if (offset && !merges && rotationsThisPiece_ < 3) {
        ++rotationsThisPiece_;
        if (auto at = ScreenOf(hand->diceItems.front())) Tap(*at, kSettleFrames);
        return;
    }
    if (!move) {
        // Nothing fits in this orientation. The limit of 7 includes the three turns above, which
        // leaves four more, a full circle; after that the bot just waits.
        if (offset && rotationsThisPiece_ < 7) {
            ++rotationsThisPiece_;
            if (auto at = ScreenOf(hand->diceItems.front())) Tap(*at, kSettleFrames);
        }
        return;
    }
    // A move exists only if ChooseMove had a graphic, so Graphic() needs no null test here.
    BeginSteer(controller, controller.Graphic()->GetSlotItem(move->row, move->col));
}

// Follows the tutorial step instead of scoring moves, since the step dictates the cells or the
// gesture.
void AutoplayBot::PlayGuide(GameControllerNormal& controller) {
    const GuideData* step = controller.GetCurrentGuideData();
    MachinePanelX* panel = controller.MachinePanel();
    if (!step || !panel) return;
    HandItem* hand = panel->HandItem();
    switch (step->guideType) {
        case EGuideType::PutDice: {
            MachineFsmController* fsm = controller.FsmController();
            if (!fsm || !fsm->IsReady() || fsm->HasTargetState() || !hand || hand->diceItems.empty()) return;
            if (step->targetCoords.empty()) return;
            const glm::ivec2 first = step->targetCoords.front();
            if (step->targetCoords.size() >= 2) {
                const glm::ivec2 second = step->targetCoords[1];
                auto offset = PairOffset(controller);
                // Coordinates hold the row in x and the column in y. Targets (2,1) and (2,2) need
                // offset {0,1}; a pair lying at {1,0} is tapped to turn it and measured again
                // after the settle time.
                if (offset && *offset != std::pair{second.x - first.x, second.y - first.y}) {
                    if (auto at = ScreenOf(hand->diceItems.front())) Tap(*at, kSettleFrames);
                    return;
                }
            }
            BeginSteer(controller, controller.Graphic()->GetSlotItem(first.x, first.y));
            return;
        }
        case EGuideType::RotateDice:
            if (hand && !hand->diceItems.empty())
                if (auto at = ScreenOf(hand->diceItems.front())) Tap(*at, kSettleFrames);
            return;
        case EGuideType::Click:
            Tap({engine::Screen::width * 0.5f, engine::Screen::height * 0.5f}, kSettleFrames);
            return;
        case EGuideType::None:
            return;
    }
}

// Puts finger 0 down on the first dice and stores the drag for ContinueSteer. If either position
// cannot be found nothing is pressed, and a later Step tries again.
void AutoplayBot::BeginSteer(GameControllerNormal& controller, SlotItem* target) {
    HandItem* hand = controller.MachinePanel() ? controller.MachinePanel()->HandItem() : nullptr;
    auto start = hand && !hand->diceItems.empty() ? ScreenOf(hand->diceItems.front()) : std::nullopt;
    auto goal = ScreenOf(target);
    if (!start || !goal) return;
    // The diceStep from before the drop is kept here, to tell later whether the piece was taken.
    steer_ = Steer{target, 0, controller.Recorder() ? controller.Recorder()->diceStep : 0};
    pointers_.FingerDown(0, *start);
    // Lifting the finger a little first gets the drag past the input module's threshold.
    fingerAt_ = *start + glm::normalize(*goal - *start + glm::vec2(0.0f, 0.001f)) * 40.0f;
}

// Steers by feedback: it measures where the dice is, not where the finger is, because the dragged
// dice need not sit under the finger.
void AutoplayBot::ContinueSteer(GameControllerNormal& controller) {
    Steer& steer = *steer_;
    ++steer.frames;
    HandItem* hand = controller.MachinePanel() ? controller.MachinePanel()->HandItem() : nullptr;
    auto dice = hand && !hand->diceItems.empty() ? ScreenOf(hand->diceItems.front()) : std::nullopt;
    auto goal = ScreenOf(steer.target);
    // The first frame only sends the threshold move. If a position is missing, the frame count
    // jumps to its limit, so the next frame that can measure both lets go instead of chasing.
    if (steer.frames == 1 || !dice || !goal) {
        pointers_.FingerMove(0, fingerAt_);
        if (!dice || !goal) steer.frames = kMaxSteerFrames;
        return;
    }
    glm::vec2 error = *goal - *dice;
    if (glm::length(error) > 2.0f && steer.frames < kMaxSteerFrames) {
        // Shifting the finger by the dice's error cancels any gap between them. Finger (300,400),
        // dice (300,460) and goal (500,760) give error (200,300) and finger (500,700).
        fingerAt_ += error;
        pointers_.FingerMove(0, fingerAt_);
        return;
    }
    pointers_.FingerUp(0, fingerAt_);
    // These values are copied out first because steer refers into steer_, which the reset below
    // empties.
    int placedBefore = steer.placedAtStart;
    std::pair<int, int> cell{steer.target->row, steer.target->col};
    steer_.reset();
    cooldown_ = kSettleFrames;
    // Whether the board took the piece shows in the next look; remember the cell in case it did not.
    pendingCell_ = cell;
    pendingPlaced_ = placedBefore;
}

// Finds the (row, column) step from the first dice to the second by measuring the screen, so it
// shows the orientation as currently drawn. A single dice gives nothing.
std::optional<std::pair<int, int>> AutoplayBot::PairOffset(GameControllerNormal& controller) const {
    HandItem* hand = controller.MachinePanel() ? controller.MachinePanel()->HandItem() : nullptr;
    GameGraphic* graphic = controller.Graphic();
    if (!hand || !graphic || hand->diceItems.size() < 2) return std::nullopt;
    auto first = ScreenOf(hand->diceItems[0]);
    auto second = ScreenOf(hand->diceItems[1]);
    // A shaped board may lack any cell: measure the steps at the first cell with both neighbours.
    std::optional<glm::vec2> origin, nextCol, nextRow;
    // The inner break leaves only the column loop; the test on origin ends the row loop.
    for (int row = 0; row + 1 < graphic->RowCount() && !origin; ++row) {
        for (int col = 0; col + 1 < graphic->ColCount(); ++col) {
            SlotItem* at = graphic->GetSlotItem(row, col);
            SlotItem* right = graphic->GetSlotItem(row, col + 1);
            SlotItem* below = graphic->GetSlotItem(row + 1, col);
            if (!at || !right || !below) continue;
            origin = ScreenOf(at);
            nextCol = ScreenOf(right);
            nextRow = ScreenOf(below);
            break;
        }
    }
    if (!first || !second || !origin || !nextCol || !nextRow) return std::nullopt;
    glm::vec2 d = *second - *first;
    glm::vec2 colStep = *nextCol - *origin;
    glm::vec2 rowStep = *nextRow - *origin;
    // Projecting onto the board's own directions makes the sign independent of which way screen
    // axes run. With colStep (80,0), rowStep (0,-80) and d (0,-70), the results are 0 and 70, so
    // the offset is {1,0}.
    float alongCols = glm::dot(d, colStep) / glm::length(colStep);
    float alongRows = glm::dot(d, rowStep) / glm::length(rowStep);
    // Only the larger projection and its sign count, so the hand may be drawn at another scale
    // than the board. A tie goes to the column direction.
    if (std::fabs(alongCols) >= std::fabs(alongRows)) return std::pair{0, Sign(alongCols)};
    return std::pair{Sign(alongRows), 0};
}

// Scores every open cell for the current orientation and returns the best, or nothing if the piece
// fits nowhere. It looks one drop ahead and changes no state of the bot.
std::optional<AutoplayBot::Move> AutoplayBot::ChooseMove(GameControllerNormal& controller,
                                                         std::pair<int, int> offset) const {
    GameGraphic* graphic = controller.Graphic();
    CombineLogic* logic = controller.MatchLogic();
    MachinePanelX* panel = controller.MachinePanel();
    HandItem* hand = panel ? panel->HandItem() : nullptr;
    if (!graphic || !logic || !hand || hand->diceItems.empty()) return std::nullopt;
    const bool pair = hand->diceItems.size() >= 2;
    auto empty = [&](int row, int col) {
        SlotItem* slot = graphic->GetSlotItem(row, col);
        // A cell for which there is no slot counts as not empty, which also rejects a pair's
        // second half there.
        return slot && slot->number == 0;
    };
    auto worth = [&](int row, int col, int number) {
        // Higher numbers make better merges: a match with 5 is worth 150. Without a match, two
        // equal neighbours give 10, which gathers like numbers for later.
        if (logic->PredictCheckMatch(row, col, number)) return 100 + 10 * number;
        int equal = 0;
        for (auto [dr, dc] : {std::pair{0, -1}, {1, 0}, {0, 1}, {-1, 0}})
            if (SlotItem* n = graphic->GetSlotItem(row + dr, col + dc); n && n->number == number) ++equal;
        return 5 * equal;
    };
    std::optional<Move> best;
    for (int row = 0; row < graphic->RowCount(); ++row) {
        for (int col = 0; col < graphic->ColCount(); ++col) {
            // Refused cells are recorded for the first dice, so they are tested on its cell and
            // not on the second one's.
            if (refused_.count({row, col}) || !empty(row, col)) continue;
            int score = worth(row, col, hand->diceItems[0]->number);
            if (pair) {
                int r2 = row + offset.first, c2 = col + offset.second;
                if (!empty(r2, c2)) continue;
                // Each half is scored against the board as it stands, without seeing the other: a
                // match with 3 and one equal neighbour give 130 + 5 = 135.
                score += worth(r2, c2, hand->diceItems[1]->number);
            }
            // The strict comparison keeps the first cell in row order on a tie. A score of 0 is
            // still accepted when nothing better exists, so an empty board gets a move.
            if (!best || score > best->score) best = Move{row, col, score};
        }
    }
    return best;
}

// The hook shares ownership of the bot, so it runs on even if the caller drops the result. The
// returned pointer is const, meant for watching progress.
std::shared_ptr<const AutoplayBot> StartAutoplay(engine::Application& app, engine::PointerTracker& pointers,
                                                 int rounds, std::int64_t maxFrames,
                                                 std::function<void(const AutoplayTally&)> onFinished,
                                                 GameType mode) {
    auto bot = std::make_shared<AutoplayBot>(pointers, rounds, mode);
    // The hook can be called again after Quit has been asked for; this flag keeps the result from
    // being reported twice.
    auto done = std::make_shared<bool>(false);
    app.AddHook(engine::FramePhase::Poll, "autoplay", [bot, done, &app, maxFrames, onFinished] {
        if (*done) return;
        bot->Step();
        // A limit of 0 or less means no limit.
        bool stalled = maxFrames > 0 && engine::Time::frameCount() >= maxFrames;
        if (!bot->finished() && !stalled) return;
        // Finishing in the very frame that reaches the limit counts as a normal end and logs
        // nothing.
        if (stalled && !bot->finished())
            QLog::Error(fmt::format("Autoplay: stopped after {} frames with {} of the rounds played",
                                    maxFrames, bot->tally().rounds));
        *done = true;
        AutoplayTally tally = bot->tally();
        tally.frames = engine::Time::frameCount();
        tally.best = StorageManager::Instance().GetChallengeIntValue("highest_score");
        // The callback gets the completed tally before the application is told to quit.
        if (onFinished) onFinished(tally);
        app.Quit();
    });
    return bot;
}

}  // namespace quell
