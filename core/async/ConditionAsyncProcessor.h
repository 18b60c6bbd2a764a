#pragma once

#include <memory>

#include "core/actions/IDelegateFunc.h"
#include "core/async/AsyncProcessor.h"

namespace quell {

// Fires when its condition returns true, or calls its time-limit action once `timeLimit` seconds
// of real time have passed (a limit of 0 or less never runs out). The limit is tested first.
class ConditionAsyncProcessor : public AsyncProcessor {
public:
    using Condition = std::unique_ptr<IDelegateFunc<bool>>;

    ConditionAsyncProcessor(Condition cond, Action onCondTrue, float timeLimit, Action onTimeLimit,
                            Action perFrame);
    void Process() override;
    void Remove() override;
    void OnOverTime();

private:
    Condition m_cond;
    float m_timeLimit;
    double m_regTime;
    Action m_onTimeLimit;
};

}  // namespace quell
