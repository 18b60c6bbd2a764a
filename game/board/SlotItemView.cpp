/*
 * Fills the slot view's references by key after the base class has had the same UIMono; a null one
 * binds nothing.
 */
#include "game/board/SlotItemView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/ViewBinding.h"
#include "ui/look/UIAtlasImage.h"

namespace quell {

void SlotItemView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    if (!mono) return;
    BindView(*mono, "TxtTest", TxtTest);
    BindView(*mono, "ImgSkin", ImgSkin);
    BindView(*mono, "RedFlush", RedFlush);
    BindView(*mono, "Mask", Mask);
}

}  // namespace quell
