#pragma once

// The enumerations the toolkit's tweens and animation players share. Their values may be stored
// in templates and never change.
namespace quell::UGUIAnimationOrTween {

enum class Trigger {
    OnClick = 0,
    OnHover = 1,
    OnPress = 2,
    OnHoverTrue = 3,
    OnHoverFalse = 4,
    OnPressTrue = 5,
    OnPressFalse = 6,
    OnActivate = 7,
    OnActivateTrue = 8,
    OnActivateFalse = 9,
    OnDoubleClick = 10,
    OnSelect = 11,
    OnSelectTrue = 12,
    OnSelectFalse = 13,
    OnEnable = 14,
    Manual = 15,
};

enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

enum class EnableCondition { DoNothing = 0, EnableThenPlay = 1, IgnoreDisabledState = 2 };

// Compared with a Direction by value: DisableAfterForward matches Forward.
enum class DisableCondition { DisableAfterReverse = -1, DoNotDisable = 0, DisableAfterForward = 1 };

inline bool Matches(DisableCondition condition, Direction direction) {
    return static_cast<int>(condition) == static_cast<int>(direction);
}

}  // namespace quell::UGUIAnimationOrTween
