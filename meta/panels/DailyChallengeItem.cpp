/*
 * Shows one daily challenge as a row and starts its game on a tap. OnInit must run before Refresh,
 * which uses view_ without checking it. Refresh turns a DailyData into text and a bar through the
 * static helpers Description, TargetText and Progress, then picks the icon by game type. It also
 * stores the position and callback that Click uses, and the success state that the next Refresh
 * compares against to decide whether the win seal plays.
 */
#include "meta/panels/DailyChallengeItem.h"

#include <cmath>

#include <fmt/core.h>

#include "data/types/GameType.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/board/SpriteGetter.h"
#include "game/controllers/GameControllerTimeLimit.h"
#include "game/machine/MachineDefine.h"
#include "meta/challenges/DailyChallengeManager.h"

namespace quell {

namespace {

// Whole values without a fraction, others as they are.
std::string Number(float value) {
    // 50.0 becomes "50", while 2.5 stays "2.5".
    if (value == std::floor(value)) return fmt::format("{0}", static_cast<long long>(value));
    return fmt::format("{0}", value);
}

// An unbound image yields a null sprite, which SetIcon passes on as it is.
std::shared_ptr<const engine::Sprite> SpriteOf(const engine::Ref<engine::Image>& image) {
    return image ? image->sprite() : nullptr;
}

}  // namespace

void DailyChallengeItemView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    TextDesc = panel::Bind<engine::Text>(mono, "TextDesc");
    TargetBar = panel::Bind<engine::Scrollbar>(mono, "TargetBar");
    TextTarget = panel::Bind<engine::Text>(mono, "TextTarget");
    WinSeal = panel::Bind<engine::Animator>(mono, "WinSeal");
    btnReplay = panel::BindNode(mono, "btnReplay");
    btn = panel::BindNode(mono, "btn");
    Icon = panel::Bind<engine::Image>(mono, "Icon");
    TextIcon = panel::Bind<engine::Image>(mono, "TextIcon");
    IconTimeLimit = panel::Bind<engine::Image>(mono, "IconTimeLimit");
    IconCrowded = panel::Bind<engine::Image>(mono, "IconCrowded");
    IconChain = panel::Bind<engine::Image>(mono, "IconChain");
    Button = panel::Bind<engine::Button>(mono, "Button");
}

void DailyChallengeItem::OnInit() {
    view_ = std::make_unique<DailyChallengeItemView>();
    view_->InjectMono(uiMono.get());
    panel::OnClick(view_->Button.get(), this, &DailyChallengeItem::Click);
    UIItem::OnInit();
}

// The colour comes as bare hex digits, since the formats add the "#" themselves: "95470e" gives
// <color=#95470e>. A type without a case gets an empty text.
std::string DailyChallengeItem::Description(const DailyData& data, const std::string& colour) {
    switch (static_cast<GameType>(data.gameType)) {
        case GameType::Mini_TimeLimit: {
            // The limit is cut to whole seconds, then split by integer division: 150 gives "2
            // mins" plus " 30 s", 90 gives "1 min" plus " 30 s", and 120 gives "2 mins" with no
            // seconds part.
            const int seconds = static_cast<int>(GameControllerTimeLimit::LIMIT_SECONDS);
            const int minutes = seconds / 60;
            const char* format = minutes > 1
                                     ? "Win <color=#{0}>{1}</color> score in  <color=#{2}>{3}</color> mins"
                                     : "Win <color=#{0}>{1}</color> score in  <color=#{2}>{3}</color> min";
            // fmt checks format strings at compile time, so one chosen while running has to be
            // wrapped in fmt::runtime.
            std::string text = fmt::format(fmt::runtime(format), colour,
                                           GameControllerTimeLimit::LIMIT_SCORES, colour, minutes);
            if (seconds % 60 > 0) text += fmt::format(" <color=#{0}>{1}</color> s", colour, seconds % 60);
            return text;
        }
        case GameType::Mini_Crowded:
            return fmt::format("Win <color=#{0}>{1}</color> score in hard mode", colour,
                               Number(data.maxValue));
        // The wide gap in the text goes with TextIcon, which Refresh shows for this type alone and
        // fills with the emoji sprite.
        case GameType::Mini_Collect:
            return fmt::format("Win <color=#{0}>{1}</color>        in Emoji Merge", colour,
                               Number(data.maxValue));
        case GameType::Mini_OverMax:
            return fmt::format("Merge to <color=#{0}>{1}</color> in Mini Game", colour,
                               Number(data.maxValue));
        case GameType::Mini_Chain:
            return "Free the Dice";
        default:
            return "";
    }
}

std::string DailyChallengeItem::TargetText(const DailyData& data) {
    // This type is won or not, with no running count, so it reads "0/1" or "1/1"; the others show
    // their values, such as "20/50".
    if (static_cast<GameType>(data.gameType) == GameType::Mini_OverMax)
        return fmt::format("{0}/1", data.success ? 1 : 0);
    return Number(data.currentValue) + "/" + Number(data.maxValue);
}

float DailyChallengeItem::Progress(const DailyData& data) {
    // Follows the same rule as TargetText, so bar and text agree: empty or full here, and 20 of 50
    // gives 0.4 for the other types.
    if (static_cast<GameType>(data.gameType) == GameType::Mini_OverMax) return data.success ? 1.0f : 0.0f;
    // A target of 0 would divide by zero; such a challenge shows as not started.
    return data.maxValue > 0.0f ? data.currentValue / data.maxValue : 0.0f;
}

void DailyChallengeItem::Refresh(const DailyData& data, int position, std::function<void()> onClick) {
    DailyChallengeItemView& v = *view_;
    panel::SetText(v.TextTarget, TargetText(data));
    if (engine::Scrollbar* bar = v.TargetBar.get()) bar->SetSize(Progress(data));

    panel::SetActive(engine::Ref<engine::GameObject>(v.WinSeal ? &v.WinSeal->gameObject() : nullptr),
                     data.success);
    panel::SetActive(v.btnReplay, data.success);
    panel::SetActive(v.btn, !data.success);
    // The seal plays only when the challenge turned from open to won between two refreshes. One
    // already won at the first refresh shows its seal without the animation, and a further refresh
    // of a won challenge does not repeat it.
    if (data.success && !success && !firstOpen)
        if (engine::Animator* seal = v.WinSeal.get()) seal->SetTrigger("play");

    const auto type = static_cast<GameType>(data.gameType);
    panel::SetActive(engine::Ref<engine::GameObject>(v.TextIcon ? &v.TextIcon->gameObject() : nullptr),
                     type == GameType::Mini_Collect);

    _clickCallback = std::move(onClick);
    _gameindex = position;
    // Stored only after the comparison above; written earlier, it would equal data.success and the
    // seal would never play.
    success = data.success;
    firstOpen = false;

    SetTextDesc(Description(data, _deepColorValue));
    switch (type) {
        case GameType::Mini_TimeLimit:
            SetIcon(SpriteOf(v.IconTimeLimit));
            break;
        case GameType::Mini_Crowded:
            SetIcon(SpriteOf(v.IconCrowded));
            break;
        case GameType::Mini_Collect: {
            // One sprite serves both the row's icon and the small one in the text, so the two
            // always match.
            auto emoji = SpriteGetter::GetDiceSprite(MachineDefine::COLLECT_NUMBER, GameType::Mini_Collect,
                                                     false, false);
            SetIcon(emoji);
            if (engine::Image* inText = v.TextIcon.get()) inText->SetSprite(emoji);
            break;
        }
        case GameType::Mini_OverMax:
            // The picture follows maxType, while the description and its number use maxValue.
            SetIcon(SpriteGetter::GetDiceSprite(data.maxType, GameType::Mini_OverMax, false, false));
            break;
        case GameType::Mini_Chain:
            SetIcon(SpriteOf(v.IconChain));
            break;
        // An unlisted type keeps the icon of the previous refresh.
        default:
            break;
    }
}

void DailyChallengeItem::SetTextDesc(std::string text) {
    panel::SetText(view_->TextDesc, std::move(text));
}

void DailyChallengeItem::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    if (engine::Image* icon = view_->Icon.get()) icon->SetSprite(std::move(sprite));
}

void DailyChallengeItem::Click() {
    // Calling an empty std::function throws, so a row given no callback skips it and still starts
    // its game.
    if (_clickCallback) _clickCallback();
    DailyChallengeManager& daily = DailyChallengeManager::Instance();
    // Only positions 4 to 6 are recorded, and before PlayGame so that the index is already set
    // when the game starts. A tap at position 2 leaves the earlier index as it was.
    if (_gameindex >= 4 && _gameindex <= 6) daily.NowOverMaxIndex = _gameindex;
    daily.PlayGame(_gameindex);
}

}  // namespace quell
