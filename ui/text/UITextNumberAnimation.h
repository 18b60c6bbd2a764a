#pragma once

#include <deque>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace quell {

// A number label that counts to each new value (the board's score). Counts queue up: a change that
// arrives while one is running starts when it ends, so the label never jumps back and always ends
// on the latest number. A change without animation shows at once and drops the counts still to run.
class UITextNumberAnimation : public engine::Component {
public:
    // The label; the text on the same object when none is set.
    engine::Ref<engine::Text> NumberText;
    float Duration = 0.25f;
    // The last number set, the start of the next count.
    float currentNmber = 0.0f;

    void SetTextNumber(int number, bool animated = true);
    void SetTextNumber(float number, bool animated = true);

    float currentNumber() const { return currentNmber; }
    // A count is running or waiting.
    bool isCounting() const;

    void Awake() override;
    void OnDestroy() override;

private:
    struct Count {
        float from;
        float to;
    };

    void Queue(float number);
    void StartNextCount();
    void StopCounting();
    void ShowCounting(float value);
    void Show(const std::string& text);

    // The count running now.
    engine::Tween tweenSequene;
    std::deque<Count> waiting_;
    float shown_ = 0.0f;
};

}  // namespace quell
