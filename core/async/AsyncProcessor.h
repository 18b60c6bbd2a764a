#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/actions/IDelegateAction.h"

namespace quell {

class AsyncProcessorManager;

// One delayed call of AsyncProcessorManager. It fires once (Process calls CallAction, then Remove)
// and runs its per-frame action on every processed frame on which it does not fire.
class AsyncProcessor {
public:
    using Action = std::unique_ptr<IDelegateAction<>>;

    AsyncProcessor(Action action, Action perFrame);
    virtual ~AsyncProcessor();

    AsyncProcessor(const AsyncProcessor&) = delete;
    AsyncProcessor& operator=(const AsyncProcessor&) = delete;

    std::uint32_t m_id() const { return id_; }
    bool IsActive() const { return isActive_; }
    int errorCount = 0;

    // The per-frame step; the base runs the per-frame action.
    virtual void Process();
    // Runs the action; what it throws is logged here.
    virtual void CallAction();
    // Deactivates the processor, releases its actions and schedules it to leave the table.
    virtual void Remove();

protected:
    // Runs `fn` so that the processor's own holders can be released or replaced from inside it:
    // holders dropped meanwhile are released only once the outermost run has returned.
    template <class Fn>
    void RunGuarded(Fn&& fn) {
        ++running_;
        try {
            fn();
        } catch (...) {
            EndRun();
            throw;
        }
        EndRun();
    }
    // Releases a holder and lets it go (later, while the processor is running one of its callbacks).
    template <class Holder>
    void ReleaseHolder(std::unique_ptr<Holder>& holder) {
        if (!holder) return;
        if (running_ > 0) {
            retired_.push_back(Retired::Of(std::move(holder)));
        } else {
            holder->Release();
            holder.reset();
        }
    }
    bool running() const { return running_ > 0; }

    Action m_action;
    Action m_perFrame;

private:
    friend class AsyncProcessorManager;

    // A dropped holder of any kind, released when the run that dropped it is over.
    struct Retired {
        std::shared_ptr<void> holder;
        void (*release)(void*);
        template <class Holder>
        static Retired Of(std::unique_ptr<Holder> h) {
            return {std::shared_ptr<void>(std::move(h)), [](void* p) { static_cast<Holder*>(p)->Release(); }};
        }
    };
    void EndRun();

    std::uint32_t id_ = 0;
    bool isActive_ = true;
    int running_ = 0;
    std::vector<Retired> retired_;
};

}  // namespace quell
