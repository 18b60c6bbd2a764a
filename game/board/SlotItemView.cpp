#include "game/board/SlotItemView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/ViewBinding.h"
#include "ui/look/UIAtlasImage.h"

namespace quell {

void SlotItemView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    if (!mono) return;
    TxtTest = BindViewComponent<engine::Text>(*mono, "TxtTest");
    ImgSkin = BindViewComponent<UIAtlasImage>(*mono, "ImgSkin");
    RedFlush = BindViewComponent<engine::Image>(*mono, "RedFlush");
    Mask = BindViewNode(*mono, "Mask");
}

}  // namespace quell
