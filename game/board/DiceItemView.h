#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quell {

class UGUIColorEffect;

// The nodes of a die's template, bound by name.
class DiceItemView : public UIViewBase {
public:
    engine::Ref<engine::Image> ImgDice;
    // Effects attached to the die go under it.
    engine::Ref<engine::GameObject> EffectRoot;
    // Diagnostic label, always hidden.
    engine::Ref<engine::Text> TetTest;
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<engine::Animator> Anim;
    engine::Ref<UGUIColorEffect> ColorEffect;
    engine::Ref<engine::GameObject> ice;
    engine::Ref<engine::GameObject> chain;
    engine::Ref<engine::GameObject> ChainDie;
    engine::Ref<engine::GameObject> IceBroke;

    void InjectMono(UIMono* mono) override;
};

}  // namespace quell
