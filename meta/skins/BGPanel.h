#pragma once

#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace quell {

class TextureCollection;

class BGPanelView : public UIViewBase {
public:
    engine::Ref<engine::GameObject> GO_GameBG;
    engine::Ref<engine::GameObject> GO_LobbyBG;
    engine::Ref<engine::Image> Image_GameBG;
    engine::Ref<engine::Image> Image_LobbyBG;
    engine::Ref<TextureCollection> GameBgTextures;

    void InjectMono(UIMono* mono) override;
};

// The background behind every page: a lobby background and a game background, cross-faded when a
// round starts or the lobby comes back. The game background follows the background skin.
class BGPanel : public UIPageRelateView<BGPanelView> {
public:
    enum class ESceneId { Lobby = 0, MainGame = 1 };
    static constexpr float kFadeSeconds = 0.25f;

    ESceneId sceneId = ESceneId::Lobby;

    void OnInit() override;
    void OnDestroyed() override;

    void OnEnterGame();
    void OnEnterLobby();
    void ChangeSkin(int id);

private:
    // Shows `front` over `back`, fading it in; `back` is hidden once the fade ends.
    void CrossFade(engine::GameObject* front, engine::Image* picture, engine::Ref<engine::GameObject> back);

    bool listening_ = false;
    engine::Tween fade_;
};

}  // namespace quell
