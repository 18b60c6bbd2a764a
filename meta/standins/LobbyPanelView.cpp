/*
 * Looks up the lobby's title and Play button by key, once the base view has done its own
 * injection.
 */
#include "meta/standins/LobbyPanelView.h"

#include "ui/framework/UIMono.h"

namespace quell {

void LobbyPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Text_Title = engine::Ref<engine::Text>(mono->GetValueByKey<engine::Text>("Text_Title"));
    Button_Play = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Play"));
}

}  // namespace quell
