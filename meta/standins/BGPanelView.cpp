/*
 * Binds the background page's one image by its key, after the base view's injection.
 */
#include "meta/standins/BGPanelView.h"

#include "ui/framework/UIMono.h"

namespace quell {

void BGPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Image_Bg = engine::Ref<engine::Image>(mono->GetValueByKey<engine::Image>("Image_Bg"));
}

}  // namespace quell
