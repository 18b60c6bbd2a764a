#pragma once

#include <any>
#include <string_view>

#include "engine/object/Ref.h"
#include "meta/panels/GameOverPanelData.h"
#include "meta/panels/PanelTools.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace quell {

class UGUIFlowlight;

class GameOverPanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_NewGame;
    engine::Ref<engine::Text> Text_Score;
    engine::Ref<engine::Button> Button_Challenge;
    engine::Ref<engine::Text> Text_TopScore;
    engine::Ref<engine::Text> Text_Info;
    engine::Ref<engine::GameObject> NewRecord;
    engine::Ref<UGUIFlowlight> ButtonEffect;
    engine::Ref<UGUIFlowlight> ButtonEffect2;
    engine::Ref<engine::GameObject> ChallengeLock;

    void InjectMono(UIMono* mono) override;
};

// The end of a main-mode round: the score, the best score and the goals reached, a new round or
// the challenges (locked until the best score reaches 1500).
class GameOverPanel : public UIPageRelateView<GameOverPanelView> {
public:
    static constexpr int kChallengeUnlockScore = 1500;
    static constexpr int kRecordBadgeScore = 800;
    static constexpr float kRecordBadgeDelay = 0.25f;

    GameOverPanelData panelData;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;

    void ClickButtonNewGame();
    void ClickButtonChallenge();

    static std::string InfoText(int reachScoreCount);

private:
    void InitButtonEffect(const engine::Ref<UGUIFlowlight>& effect);
    // The round's parameters shared by "gameover" and "newGame".
    void DotRound(std::string_view name, bool withStartShape) const;

    std::uint32_t badgeTask_ = 0;
    bool effectsReady_ = false;
};

}  // namespace quell
