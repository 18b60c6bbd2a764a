/*
 * Builds the test overlay and drives it. CreateDevOverlay assembles the object while it is
 * inactive; switching it on wakes GameTest, whose Awake finds its collaborators and then builds
 * the buttons and the counter. After that, button listeners and the keys polled in Update change
 * the test state, and Update refreshes the counter from the running round.
 */
#include "game/startup/GameTest.h"

#include <string>

#include "core/log/QLog.h"
#include "data/records/GameRecorder.h"
#include "data/user/UserDataManager.h"
#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/Text.h"
#include "game/controllers/BaseGameController.h"
#include "game/rules/DifficultyRegulationManager.h"
#include "game/startup/GameMain.h"
#include "game/startup/PlayLogic.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "services/ads/AdManager.h"
#include "ui/adapt/IScreenPlatform.h"
#include "ui/input/CustomInputModule.h"

namespace quell {

namespace {

constexpr int kOverlayOrder = 32000;
constexpr int kFontSize = 40;
constexpr const char* kFont = "Fonts/DejaVuSans-Bold";

// A node hung from the overlay's top-left corner, `x` and `y` units from it.
engine::GameObject* Place(engine::Scene& scene, engine::GameObject& parent, const std::string& name, float x,
                          float y, float w, float h) {
    // Anchor and pivot sit at the top-left corner and y grows upwards, hence the sign change: x
    // 200, y 175 becomes the anchored position (200, -175).
    engine::GameObject* node = scene.CreateObject(name, &parent, true);
    engine::RectTransform* rect = node->rectTransform();
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetAnchoredPosition({x, -y});
    rect->SetSizeDelta({w, h});
    return node;
}

// Anchors from 0 to 1 with a zero size delta make the label fill its parent. It is no raycast
// target, so a click on the text reaches the button's face.
engine::Text* Label(engine::Scene& scene, engine::GameObject& parent, const std::string& text) {
    engine::GameObject* node = scene.CreateObject("Text", &parent, true);
    engine::RectTransform* rect = node->rectTransform();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto* label = node->AddComponent<engine::Text>();
    label->SetFontPath(kFont);
    label->SetFontSize(kFontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    label->SetColor(engine::Color(0.1f, 0.1f, 0.12f, 1.0f));
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

// With x 10 and w 60 the face starts at 12 and is 56 wide, ending at 68; the next button's face
// starts at 72, which leaves 4 units between them.
template <class F>
void AddButton(engine::Scene& scene, engine::GameObject& row, const std::string& name, float x, float w,
               F onClick) {
    // A thin gap keeps neighbouring buttons apart.
    engine::GameObject* node = Place(scene, row, name, x + 2.0f, 0.0f, w - 4.0f, 100.0f);
    auto* face = node->AddComponent<engine::Image>();
    face->SetColor(engine::Color(0.93f, 0.93f, 0.9f, 0.92f));
    auto* button = node->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    Label(scene, *node, name);
}

}  // namespace

void GameTest::Awake() {
    gameMain = engine::Ref<GameMain>(GameMain::Instance());
    // A module assigned beforehand is kept; otherwise the first one in the scene is taken, and it
    // may be null.
    if (!PointerInputModule)
        if (engine::Scene* scene = engine::Scene::Current())
            PointerInputModule = engine::Ref<CustomInputModule>(scene->FindFirst<CustomInputModule>());
    if (IScreenPlatform* platform = IScreenPlatform::current(); platform && platform->IsNotchScreen())
        // The bridge tells only that there is a notch; the overlay keeps one line clear of it.
        liuhaiArea = engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::width), kNotchLineHeight);
    // Comes last because the layout depends on liuhaiArea.
    Build();
}

void GameTest::Build() {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return;
    engine::GameObject& root = gameObject();
    // With a notch the button row starts at 75 and the counter at 175; without one they start at 0
    // and 100.
    const float top = liuhaiArea.height > 0.0f ? kNotchLineHeight : 0.0f;

    engine::GameObject* groups = Place(*scene, root, "Groups", 0.0f, top, 1080.0f, 100.0f);
    // The listeners hold a reference and check it on each click, so a click after the component is
    // gone does nothing.
    engine::Ref<GameTest> self(this);
    // G1 to G4 start at 10, 70, 130 and 190, and RV follows at 250.
    for (int group = 1; group <= 4; ++group)
        AddButton(*scene, *groups, "G" + std::to_string(group), 10.0f + 60.0f * static_cast<float>(group - 1),
                  60.0f, [self, group] {
                      if (GameTest* t = self.get()) t->SetTestGroup(group);
                  });
    AddButton(*scene, *groups, "RV", 10.0f + 4 * 60.0f, 90.0f, [self] {
        if (GameTest* t = self.get()) t->ToggleRewardedVideo();
    });

    engine::GameObject* counterRow = Place(*scene, root, "Counter", 200.0f, top + 100.0f, 130.0f, 100.0f);
    counterRow_ = engine::Ref<engine::GameObject>(counterRow);
    counter_ = engine::Ref<engine::Text>(Label(*scene, *counterRow, ""));
    counter_->SetColor(engine::Color::White());
    // Hidden until Update finds a count to show.
    counterRow->SetActive(false);
}

// The group is stored before HandleGroup reads it back, and the difficulty configs are reloaded
// last so that they see the new group.
void GameTest::SetTestGroup(int group) {
    UserDataManager::Instance().groupId = group;
    UserDataManager::SetGroup(group);
    if (GameMain* main = gameMain.get()) main->HandleGroup();
    if (DifficultyRegulationManager* regulation = DifficultyRegulationManager::Instance())
        regulation->LoadConfigs();
    QLog::Info("GameTest: test group " + std::to_string(group));
}

void GameTest::ToggleRewardedVideo() {
    AdManager& ads = AdManager::Instance();
    ads.shouldRV = !ads.shouldRV;
}

// Having no round or no recorder gives an empty text, while a count of zero gives "0", so the
// counter row still shows.
std::string GameTest::PieceCounterText() {
    const BaseGameController* round = PlayLogic::Instance().Controller();
    const GameRecorder* recorder = round ? round->Recorder() : nullptr;
    return recorder ? std::to_string(recorder->diceStep) : std::string();
}

// Prefers the module's own input source; the default one may be null, which Update checks.
engine::IInputSource* GameTest::Input() const {
    if (CustomInputModule* module = PointerInputModule.get()) return &module->input();
    return engine::BaseInputModule::defaultInput();
}

void GameTest::OnKey(char key) {
    switch (key) {
        case 'q':
#ifndef NDEBUG
            AchievementManager::Instance().AddScore(1000, false);
#endif
            break;
        case 'b':
            // Sets the group in memory and in the store, without the config reload that
            // SetTestGroup does.
            UserDataManager::Instance().groupId = 3;
            UserDataManager::SetGroup(3);
            break;
        case 'a':
            DailyChallengeManager::Instance().RefreshAll();
            break;
        case '1':
            if (CustomInputModule* module = PointerInputModule.get()) module->FoceDeleteInput();
            break;
        case '2':
            if (CustomInputModule* module = PointerInputModule.get()) module->ActivateModule();
            break;
        default:
            break;
    }
}

void GameTest::Update() {
    if (engine::IInputSource* input = Input())
        for (char key : {'q', 'b', 'a', '1', '2'})
            if (input->GetButtonDown(std::string("key ") + key)) OnKey(key);
    const std::string count = PieceCounterText();
    if (engine::GameObject* row = counterRow_.get()) row->SetActive(!count.empty());
    // The text is set only when it differs, so an unchanged count costs no update.
    if (engine::Text* text = counter_.get(); text && text->text() != count) text->SetText(count);
}

// Both fields are static, so they keep these values after the component is gone.
void EditorHandDices::Awake() {
    isEditorMode = true;
    diceIndex = 0;
}

// Needs the active "GameMain" object with its "UIRoot" child, so BuildGameScene has to run first;
// otherwise it logs an error and returns null.
engine::GameObject* CreateDevOverlay(engine::Application& app) {
    engine::Scene& scene = app.scene();
    engine::GameObject* gameMain = scene.FindActive("GameMain");
    engine::GameObject* uiRoot = gameMain ? gameMain->Find("UIRoot") : nullptr;
    if (!uiRoot) {
        QLog::Error("GameTest: no UI root to put the overlay on");
        return nullptr;
    }
    // Built switched off, so the components wake with the scene's objects in place.
    engine::GameObject* overlay = scene.CreateObject("GameTest", uiRoot, true);
    overlay->SetActive(false);
    engine::RectTransform* rect = overlay->rectTransform();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto* canvas = overlay->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kOverlayOrder);
    // The overlay has a canvas of its own, which needs its own raycaster for the buttons to
    // receive clicks.
    overlay->AddComponent<engine::GraphicRaycaster>();
    overlay->AddComponent<GameTest>();
    overlay->AddComponent<EditorHandDices>();
    overlay->SetActive(true);
    return overlay;
}

}  // namespace quell
