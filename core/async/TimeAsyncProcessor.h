#pragma once

#include "core/async/AsyncProcessor.h"

namespace quell {

// Fires once `tarTime` seconds have passed on game time, or on real time with `useRealTime`.
class TimeAsyncProcessor : public AsyncProcessor {
public:
    TimeAsyncProcessor(int tarTimeMs, Action action, Action perFrame, bool useRealTime);
    void Process() override;

    // New target, callbacks and clock, counted from now. The old callbacks are released; resetting
    // from inside its own callback re-arms the processor instead of letting it finish.
    void Reset(int tarTimeMs, Action action, Action perFrame, bool useRealTime);

    static double Clock(bool useRealTime);

private:
    double m_regTime;
    double m_tarTime;
    bool m_useRealTime;
    bool rearmed_ = false;
};

}  // namespace quell
