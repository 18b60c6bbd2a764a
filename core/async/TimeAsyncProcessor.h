#pragma once

#include "core/async/AsyncProcessor.h"

namespace quell {

// Fires once `tarTime` seconds have passed on game time, or on real time with `useRealTime`.
class TimeAsyncProcessor : public AsyncProcessor {
public:
    TimeAsyncProcessor(int tarTimeMs, Action action, Action perFrame, bool useRealTime);
    void Process() override;

    // New target, callbacks and clock, counted from now. The old callbacks are released. A firing
    // always ends the processor, so a reset from inside its own callback changes nothing.
    void Reset(int tarTimeMs, Action action, Action perFrame, bool useRealTime);

    static double Clock(bool useRealTime);

private:
    double m_regTime;
    double m_tarTime;
    bool m_useRealTime;
};

}  // namespace quell
