/*
 * Waits by comparing the engine's frame counter with the value stored at construction, then fires
 * once.
 */
#include "core/async/FrameAsyncProcessor.h"

#include <string>

#include "core/errors/ExceptionText.h"
#include "core/log/QLog.h"
#include "engine/app/Time.h"

namespace quell {

FrameAsyncProcessor::FrameAsyncProcessor(int tarFrame, Action action, Action perFrame)
    : AsyncProcessor(std::move(action), std::move(perFrame)),
      m_currFrame(engine::Time::frameCount()),
      m_tarFrame(tarFrame) {}

void FrameAsyncProcessor::Process() {
    // Built at frame 100 with a target of 3, it fires at 103; a target of 0 or less fires in its
    // first step.
    if (engine::Time::frameCount() - m_currFrame < m_tarFrame) {
        AsyncProcessor::Process();
        return;
    }
    try {
        CallAction();
    } catch (...) {
        QLog::Error("ID{0},帧.回调错误----{1}", std::to_string(m_id()), CurrentExceptionText());
    }
    Remove();
}

}  // namespace quell
