/*
 * Fills the view's references by looking up each node under a fixed name, so a renamed template
 * node needs the same change here. The base binds first; a null mono then leaves these fields
 * untouched.
 */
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
    BindView(*mono, "ImgDice", ImgDice);
    BindView(*mono, "EffectRoot", EffectRoot);
    BindView(*mono, "TetTest", TetTest);
    BindView(*mono, "Mask", Mask);
    BindView(*mono, "Anim", Anim);
    BindView(*mono, "ColorEffect", ColorEffect);
    BindView(*mono, "ice", ice);
    BindView(*mono, "chain", chain);
    BindView(*mono, "ChainDie", ChainDie);
    BindView(*mono, "IceBroke", IceBroke);
}

}  // namespace quell
