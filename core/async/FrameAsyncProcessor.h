#pragma once

#include <cstdint>

#include "core/async/AsyncProcessor.h"

namespace quell {

// Fires once the engine's frame counter has advanced by `tarFrame` since construction.
class FrameAsyncProcessor : public AsyncProcessor {
public:
    FrameAsyncProcessor(int tarFrame, Action action, Action perFrame);
    void Process() override;

private:
    std::int64_t m_currFrame;
    int m_tarFrame;
};

}  // namespace quell
