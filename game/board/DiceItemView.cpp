#include "game/board/DiceItemView.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/ViewBinding.h"
#include "ui/effects/UGUIColorEffect.h"

namespace quell {

void DiceItemView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    if (!mono) return;
    ImgDice = BindViewComponent<engine::Image>(*mono, "ImgDice");
    EffectRoot = BindViewNode(*mono, "EffectRoot");
    TetTest = BindViewComponent<engine::Text>(*mono, "TetTest");
    Mask = BindViewNode(*mono, "Mask");
    Anim = BindViewComponent<engine::Animator>(*mono, "Anim");
    ColorEffect = BindViewComponent<UGUIColorEffect>(*mono, "ColorEffect");
    ice = BindViewNode(*mono, "ice");
    chain = BindViewNode(*mono, "chain");
    ChainDie = BindViewNode(*mono, "ChainDie");
    IceBroke = BindViewNode(*mono, "IceBroke");
}

}  // namespace quell
