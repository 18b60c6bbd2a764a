/*
 * Keeps a game background and a lobby background and cross-fades between them as the enter-game
 * and enter-lobby events arrive. sceneId remembers which side is current, so a repeated event does
 * nothing. Both directions share fade_, so a new fade replaces the one before it, and when a fade
 * completes the outgoing background is switched off. A separate skin event swaps the game picture
 * alone.
 */
#include "meta/skins/BGPanel.h"

#include <string>

#include "core/assets/TextureCollection.h"
#include "core/events/EventManager.h"
#include "data/settings/GameSetting.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIMono.h"

namespace quell {

namespace {

constexpr std::string_view kEnterGame = "ON_ENTER_GAME";
constexpr std::string_view kEnterLobby = "ON_ENTER_LOBBY";
constexpr std::string_view kSkinChanged = "ON_BACKGROUND_SKIN_CHANGED";

}  // namespace

void BGPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    GO_GameBG = engine::Ref<engine::GameObject>(mono->GetValueByKey<engine::GameObject>("GO_GameBG"));
    GO_LobbyBG = engine::Ref<engine::GameObject>(mono->GetValueByKey<engine::GameObject>("GO_LobbyBG"));
    Image_GameBG = engine::Ref<engine::Image>(mono->GetValueByKey<engine::Image>("Image_GameBG"));
    Image_LobbyBG = engine::Ref<engine::Image>(mono->GetValueByKey<engine::Image>("Image_LobbyBG"));
    GameBgTextures = engine::Ref<TextureCollection>(mono->GetValueByKey<TextureCollection>("GameBgTextures"));
}

void BGPanel::OnInit() {
    UIPageRelateView::OnInit();
    EventManager::AddEventListener(kEnterGame, this, &BGPanel::OnEnterGame);
    EventManager::AddEventListener(kEnterLobby, this, &BGPanel::OnEnterLobby);
    // The stored skin is applied directly, so the page has its picture without waiting for a
    // change event.
    ChangeSkin(GameSetting::Instance().BackgroundSkinId());
    EventManager::AddEventListener(kSkinChanged, this, &BGPanel::ChangeSkin);
    listening_ = true;
}

void BGPanel::OnDestroyed() {
    if (listening_) {
        EventManager::RemoveEventListener(kEnterGame, this, &BGPanel::OnEnterGame);
        EventManager::RemoveEventListener(kEnterLobby, this, &BGPanel::OnEnterLobby);
        EventManager::RemoveEventListener(kSkinChanged, this, &BGPanel::ChangeSkin);
        listening_ = false;
    }
    // A running fade works on this page's picture, so it is stopped before the base class's own
    // teardown.
    fade_.Kill();
    UIPageRelateView::OnDestroyed();
}

void BGPanel::ChangeSkin(int id) {
    engine::Image* picture = view->Image_GameBG.get();
    if (!picture) return;
    // Id 3 looks up "bg3", so the collection's texture names have to follow that pattern. With no
    // collection the texture is null.
    const std::string name = "bg" + std::to_string(id);
    const TextureCollection* textures = view->GameBgTextures.get();
    std::shared_ptr<const engine::Texture> texture = textures ? textures->GetTexture(name) : nullptr;
    // A skin without a picture leaves the game background empty.
    picture->SetSprite(texture ? engine::Sprite::Create(name, texture) : nullptr);
}

void BGPanel::OnEnterGame() {
    if (sceneId == ESceneId::MainGame) return;
    sceneId = ESceneId::MainGame;
    CrossFade(view->GO_GameBG.get(), view->Image_GameBG.get(), view->GO_LobbyBG);
}

void BGPanel::OnEnterLobby() {
    if (sceneId == ESceneId::Lobby) return;
    CrossFade(view->GO_LobbyBG.get(), view->Image_LobbyBG.get(), view->GO_GameBG);
    sceneId = ESceneId::Lobby;
}

void BGPanel::CrossFade(engine::GameObject* front, engine::Image* picture,
                        engine::Ref<engine::GameObject> back) {
    // A fade still running would hide the background this one brings in when it ends.
    fade_.Kill();
    if (front) front->SetActive(true);
    // The outgoing background has to stay active during the fade: the front one starts at alpha 0,
    // and nothing would show behind it otherwise.
    if (engine::GameObject* behind = back.get()) behind->SetActive(true);
    if (picture) {
        picture->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
        // The reference is copied into the callback and tested when the fade ends, as the object
        // may be gone by then. Without a picture there is no fade, and the back one stays active.
        fade_ = engine::tweens::Fade(*picture, 1.0f, kFadeSeconds).OnComplete([back] {
            if (engine::GameObject* behind = back.get()) behind->SetActive(false);
        });
    }
    // Moved last among its siblings so that it fades in over the other background, which is still
    // active.
    if (front) front->transform().SetAsLastSibling();
}

}  // namespace quell
