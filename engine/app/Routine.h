#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

class Component;
class WorkerTaskBase;
class RoutineScheduler;

namespace detail {
struct RoutineState {
    std::function<bool()> ready;  // the current wait; empty: run at the next routine phase
    bool done = false;
    bool stopped = false;
};
}  // namespace detail

// A frame-spanning routine written as a coroutine:
//   Routine Blink(Image* img) { for (;;) { img->SetEnabled(!img->enabled()); co_await WaitForSeconds(0.5f); }
//   }
// Started on a host component; it stops when the host is destroyed or its object deactivated.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<detail::RoutineState> state = std::make_shared<detail::RoutineState>();
        RoutineScheduler* scheduler = nullptr;
        Ref<Component> host;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

    // `co_await OtherRoutine()` runs the other routine on the same host and resumes when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Awaitables. Times are read from engine::Time. Each has a constructor on purpose: g++ 12 destroys
// a brace-initialised aggregate awaited in place twice, which frees what it holds twice.
struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition && condition(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

// Waits until an operation (a worker task) has completed or faulted.
struct WaitForTask {
    explicit WaitForTask(std::shared_ptr<WorkerTaskBase> t) : task(std::move(t)) {}
    std::shared_ptr<WorkerTaskBase> task;
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

using RoutineId = std::uint64_t;

// Owns the running routines and resumes them in the routine phase of the frame.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    static RoutineScheduler* Current();

    // Runs the routine up to its first wait at once, as a host would expect.
    RoutineId Start(Component& host, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& host);
    void StopEverything();
    void Tick();
    std::size_t runningCount() const;

private:
    struct Entry {
        RoutineId id;
        Routine::Handle handle;
        Ref<Component> host;
    };
    friend class Routine;
    RoutineId Adopt(Routine::Handle handle, Ref<Component> host);
    static bool HostAlive(const Ref<Component>& host);
    void Resume(Entry& e);

    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    RoutineScheduler* previous_ = nullptr;
};

template <class P>
void Routine::await_suspend(std::coroutine_handle<P> parent) {
    auto& pp = parent.promise();
    RoutineScheduler* scheduler = pp.scheduler ? pp.scheduler : RoutineScheduler::Current();
    std::shared_ptr<detail::RoutineState> child = handle_.promise().state;
    Handle h = Release();
    pp.state->ready = [child] { return child->done; };
    if (scheduler) scheduler->Adopt(h, pp.host);
}

// Shorthands on the current scheduler.
RoutineId StartRoutine(Component& host, Routine routine);
void StopRoutine(RoutineId id);
void StopAllRoutines(const Component& host);

}  // namespace engine
